/*
 * Turns a time of the timeline into a clip's weight and its position within its content. Both
 * depend on `Duration` for where the clip ends.
 */
#include "Engine/Animation/Timeline/TimelineClip.h"

#include <algorithm>
#include <cmath>

namespace Quill::Engine {

namespace {

float RampOver(double elapsed, double length) {
    // Callers pass no negative time, so a zero length gives 1 without dividing.
    return elapsed >= length ? 1.0f : static_cast<float>(std::max(0.0, elapsed / length));
}

} // namespace

QUILL_REGISTER(TimelineClip, Object);

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
    type.Field<&TimelineClip::_start>("start")
        .Field<&TimelineClip::_duration>("duration")
        .Field<&TimelineClip::_clipIn>("clipIn")
        .Field<&TimelineClip::_speed>("speed")
        .Field<&TimelineClip::_easeIn>("easeIn")
        .Field<&TimelineClip::_easeOut>("easeOut");
}

double TimelineClip::Duration() const {
    return std::max(0.0, _duration ? *_duration : (ContentDuration() - _clipIn) / Speed());
}

double TimelineClip::Speed() const {
    return Can(ClipCapabilities::SpeedMultiplier) && _speed > 0.0 ? _speed : 1.0;
}

float TimelineClip::WeightAt(double time) const {
    if (time < _start || time >= End()) {
        return 0.0f;
    }
    // The longer of ease and blend counts on each side: with 0.5 s left and ramps of 1 and 2, the
    // fall is 0.25.
    return RiseAt(time) * RampOver(End() - time, std::max(EaseOutDuration(), BlendOutDuration()));
}

float TimelineClip::RiseAt(double time) const {
    return time < _start ? 0.0f : RampOver(time - _start, std::max(EaseInDuration(), BlendInDuration()));
}

double TimelineClip::LocalTimeAt(double time) const {
    const double skipped = Can(ClipCapabilities::ClipIn) ? _clipIn : 0.0;
    const double local = skipped + std::clamp(time - _start, 0.0, Duration()) * Speed();
    const double length = ContentDuration();
    // A clip that starts at 3 with clipIn 1 and speed 2 is at 5 when the time is 5; looping over 4
    // s wraps that to 1.
    return Can(ClipCapabilities::Looping) && length > 0.0 ? std::fmod(local, length) : local;
}

} // namespace Quill::Engine
