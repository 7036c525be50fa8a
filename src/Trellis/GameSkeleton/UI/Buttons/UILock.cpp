/*
 * Counts retains, and raises its events only as the count leaves 0 and returns to it.
 */
#include "Trellis/GameSkeleton/UI/Buttons/UILock.h"

namespace Quill::Trellis {

void UILock::Retain() {
    if (++_referenceCount == 1) {
        _onLock.Raise(this);
    }
}

void UILock::Release() {
    if (IsLocked() && --_referenceCount == 0) {
        _onUnlock.Raise(this);
    }
}

} // namespace Quill::Trellis
