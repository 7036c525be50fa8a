/*
 * Follows one playing of a clip and poses a skeleton by it. Laps and completions are worked out
 * from the track time, while Undo, Blend and Switch also work through the chain of entries that
 * are still mixing out.
 */
#include "Engine/Animation/Skeleton/TrackEntry.h"

#include "Engine/Core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quill::Engine {

namespace {

// Sixty steps of 1/60 s fall a hair short of a second in single precision.
constexpr float TrackTimeTolerance = 1e-4f;

} // namespace

TrackEntry::TrackEntry(int trackIndex, Ref<SkeletonClip> clip, bool loop)
    : _trackIndex(trackIndex), _clip(std::move(clip)), _loop(loop) {}

void TrackEntry::SetTrackTime(float seconds) {
    _trackTime = std::max(seconds, 0.0f);
    // Staying just short of the new time leaves an event at exactly that time unreported.
    _reportedTime = _trackTime - TrackTimeTolerance;
    // A jump back takes laps off the count; a jump ahead adds none.
    _reportedLaps = std::min(_reportedLaps, LapsAt(_trackTime));
}

float TrackEntry::AnimationTime() const {
    const float duration = _clip->Duration();
    return _loop && duration > 0.0f ? std::fmod(_trackTime, duration) : std::min(_trackTime, duration);
}

bool TrackEntry::IsComplete() const {
    return LapsAt(_trackTime) > 0;
}

int TrackEntry::LapsAt(float time) const {
    const float duration = _clip->Duration();
    if (_loop && duration > 0.0f) {
        // At 3.99995 s a looping clip of 2 s already counts two laps.
        return FloorToInt((time + TrackTimeTolerance) / duration);
    }
    return time + TrackTimeTolerance >= duration ? 1 : 0;
}

float TrackEntry::NextCompletion() const {
    const float duration = _clip->Duration();
    if (_loop && duration > 0.0f) {
        // At 3 s a clip of 2 s has one lap behind it and completes next at 4 s.
        return duration * (static_cast<float>(LapsAt(_trackTime)) + 1.0f);
    }
    return std::max(duration, _trackTime);
}

float TrackEntry::Mix() const {
    return _mixDuration > 0.0f ? std::min(_mixTime / _mixDuration, 1.0f) : 1.0f;
}

void TrackEntry::Undo(SkeletonPose& pose, const SkeletonPose& setup) const {
    for (const TrackEntry* entry = this; entry; entry = entry->_mixingFrom.Get()) {
        entry->_clip->Undo(pose, setup);
    }
}

void TrackEntry::Blend(SkeletonPose& pose) {
    const float mix = Mix();
    // Once the mix is full the earlier entry no longer contributes, unless it is held.
    if (!_mixingFrom || (mix >= 1.0f && !_holdPrevious)) {
        _clip->Blend(pose, AnimationTime(), _alpha);
    } else if (_holdPrevious) {
        _mixingFrom->Blend(pose);
        _clip->Blend(pose, AnimationTime(), _alpha * mix);
    } else {
        // Each is posed over the lower tracks by itself, so that a value which both key does not dip halfway.
        _mixedOutPose = pose;
        _mixingFrom->Blend(_mixedOutPose);
        _clip->Blend(pose, AnimationTime(), _alpha);
        // At a mix of 0.25 the pose goes 75% of the way to the outgoing one.
        pose.BlendTowards(_mixedOutPose, 1.0f - mix);
    }
}

void TrackEntry::Switch(SkeletonPose& pose, bool attachments, bool order) const {
    if (_mixingFrom) {
        // The older entry switches first, so the newer one wins. With a threshold of 0 the older
        // one drops out at once, and so do those behind it.
        _mixingFrom->Switch(pose, attachments && Mix() < _mixingFrom->_attachmentThreshold,
                            order && Mix() < _mixingFrom->_drawOrderThreshold);
    }
    if (attachments) {
        _clip->SwitchAttachments(pose, AnimationTime());
    }
    if (order) {
        _clip->SwitchOrder(pose, AnimationTime());
    }
}

} // namespace Quill::Engine
