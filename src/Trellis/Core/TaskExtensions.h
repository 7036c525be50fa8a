#pragma once

#include "Engine/Async/Routine.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis::TaskExtensions {

/// A routine that ends when the task has. It throws the task's failure; a cancelled task ends it quietly.
Routine AsIEnumerator(Task<> task);

/// The same, handing the result over one step before it ends. A cancelled task has no result, so that throws too.
template <class T>
Routine AsIEnumerator(Task<T> task, std::type_identity_t<Action<T>> onResult) {
    onResult(co_await task);
    co_await NextFrame();
}

/// Lets a task run on unawaited, and logs its failure the moment it comes, as one of `source`.
void Continue(const Task<>& task, const Handle<Object>& source = nullptr);

} // namespace Quill::Trellis::TaskExtensions
