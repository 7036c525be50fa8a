/*
 * Presents a hearts timer's times and events as those of a patience, so listeners receive the
 * patience instead of the timer.
 */
#pragma once

#include "FW2/Core/Mechanics/Timers/ITimer.h"

namespace Quill::FW2 {

/// A patron's patience, read as hearts.
class IPatience : public virtual IHeartsTimer {
public:
    float LostTime() const { return ElapsedTime(); }
    float CurrentTime() const { return RemainingTime(); }

    Observable<Handle<IPatience>> OnDepletedAsObservable() { return AsThisPatience(OnCompleteAsObservable()); }
    /// Every tick.
    Observable<Handle<IPatience>> OnWaitedAsObservable() { return AsThisPatience(OnTickAsObservable()); }

private:
    template <class TTimer>
    Observable<Handle<IPatience>> AsThisPatience(const Observable<Handle<TTimer>>& timerEvent) {
        // The lambda takes no timer and returns the handle captured when the observable was
        // requested.
        return timerEvent.Select([patience = Handle<IPatience>(this)] { return patience; });
    }
};

} // namespace Quill::FW2
