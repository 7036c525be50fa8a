#pragma once

#include "Engine/Animation/Animator/KeyframeClip.h"
#include "Engine/Animation/Timeline/TimelineTrack.h"

namespace Quill::Engine {

/// Keeps its target active during its clips, and inactive between them.
class ActivationTrack final : public TimelineTrack {
public:
    Ref<TrackMixer> CreateTrackMixer(TimelinePlayer& player) override;
};

/// Keyframed motion, placed on an `AnimationTrack`.
class MotionClip final : public TimelineClip {
public:
    static void Describe(TypeBuilder<MotionClip>& type);

    const Ref<KeyframeClip>& Motion() const { return _motion; }

    ClipCapabilities Capabilities() const override;
    double ContentDuration() const override { return _motion ? _motion->Length() : 0.0; }

private:
    Ref<KeyframeClip> _motion;
};

/// Poses its target by its `MotionClip`s. The first one's first pose shows until it starts, and a clip's last pose
/// stays after its end, unless it eases in or out.
class AnimationTrack final : public TimelineTrack {
public:
    Ref<TrackMixer> CreateTrackMixer(TimelinePlayer& player) override;
};

} // namespace Quill::Engine
