#pragma once

#include "Engine/Async/Task.h"
#include "Trellis/Fwd.h"

#include <vector>

// One untyped operation serves every record type; these give its results their type back.
namespace Quill::Trellis {

template <class Typed, class Untyped>
std::vector<Typed> AsTypedResults(const std::vector<Untyped>& results) {
    return std::vector<Typed>(results.begin(), results.end());
}

/// The work has begun, and is usually done. It is reported in the next frame all the same, so that no caller has to
/// cope with a task that sometimes ends inside the call.
template <class Typed, class Untyped>
Task<Typed> ReportNextFrame(Task<Untyped> work) {
    co_await NextFrame();
    co_return co_await work;
}

/// The same for a batch, which fails if one of its operations does.
template <class Typed, class Untyped>
Task<std::vector<Typed>> ReportNextFrame(std::vector<Task<Untyped>> work) {
    co_await NextFrame();
    co_return AsTypedResults<Typed>(co_await WhenAll(work));
}

} // namespace Quill::Trellis
