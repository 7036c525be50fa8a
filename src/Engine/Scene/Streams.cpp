/*
 * Turns the frame loop's update phase into repeating timers, with a deadline held by each
 * subscription rather than by the stream.
 */
#include "Engine/Scene/Streams.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/FrameLoop.h"

namespace Quill::Engine {

namespace {

Observable<> RepeatWait(const Wait& period) {
    return Observable<>(ObservableBase([period](const Handle<Object>& owner, EventSink sink) {
        return EveryFrame().Connect(owner, [period, sink, next = Deadline(period)](EventArguments arguments) mutable {
            if (next.IsDue(false)) {
                // The new wait starts in the frame that emits, so one long frame brings a single
                // emission, not a burst to catch up.
                next = Deadline(period);
                sink(arguments);
            }
        });
    }));
}

} // namespace

Observable<> EveryFrame() {
    return Global<FrameLoop>().On(FramePhase::Update);
}

Observable<> Interval(float seconds) {
    return RepeatWait(WaitSeconds(seconds));
}

Observable<> RealInterval(float seconds) {
    return RepeatWait(WaitRealSeconds(seconds));
}

} // namespace Quill::Engine
