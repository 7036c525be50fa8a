#include "Trellis/Core/TaskExtensions.h"

#include "Engine/Core/Log.h"

namespace Quill::Trellis::TaskExtensions {

namespace {

Task<> LogFailure(Task<> task, Handle<Object> source) {
    co_await task.IgnoringErrors();
    if (task.IsFaulted()) {
        Log::Exception(task.Error(), source.Get());
    }
}

} // namespace

Routine AsIEnumerator(Task<> task) {
    co_await task.IgnoringErrors();
    if (task.IsFaulted()) {
        task.Result();
    }
}

void Continue(const Task<>& task, const Handle<Object>& source) {
    LogFailure(task, source);
}

} // namespace Quill::Trellis::TaskExtensions
