/*
 * Compares the longest wait of a file job with `_bound` on each update and keeps at most one
 * notice up, held in `_shown`.
 */
#include "FW2/Core/Widgets/Popups/SlowDiskNotice.h"

#include "Engine/IO/FileJobs.h"

namespace Quill::FW2 {

QUILL_REGISTER(SlowDiskNotice, BaseBehaviour);

void SlowDiskNotice::Describe(TypeBuilder<SlowDiskNotice>& type) {
    type.Field<&SlowDiskNotice::_notice>("notice").Field<&SlowDiskNotice::_bound>("bound");
}

void SlowDiskNotice::Update() {
    const bool isWaiting = LongestFileJobWait() > _bound;
    // With a bound of 2 seconds, a wait of exactly 2 shows nothing and one of 2.1 creates the
    // notice; `_shown` then keeps later updates from adding another.
    if (isWaiting && !_shown && _notice) {
        _shown = Instantiate(_notice, {.parent = GetObject()});
    } else if (!isWaiting && _shown) {
        Destroy(_shown);
        _shown = nullptr;
    }
}

void SlowDiskNotice::OnDisable() {
    if (_shown) {
        Destroy(_shown);
        _shown = nullptr;
    }
}

} // namespace Quill::FW2
