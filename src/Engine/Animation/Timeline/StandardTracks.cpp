/*
 * Supplies the mixers for two kinds of track, which work on the target once a frame. One switches
 * the target on and off by the weights of its clips; the other layers keyframed motions in the
 * order of the inputs and applies the result.
 */
#include "Engine/Animation/Timeline/StandardTracks.h"

#include "Engine/Animation/Animator/PoseMixer.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"

#include <optional>

namespace Quill::Engine {

namespace {

class ActivationMixer final : public TrackMixer {
public:
    void ProcessFrame(const Handle<SceneObject>& target) override {
        if (target) {
            // Without inputs nothing has a weight, so the target is switched off.
            target->SetActive(Any(Inputs(), [](const MixerInput& input) { return input.weight > 0.0f; }));
        }
    }
};

class MotionMixer final : public TrackMixer {
public:
    void ProcessFrame(const Handle<SceneObject>& target) override {
        // The target is first known here, not when the mixer is created. The pose made for it is
        // kept for later frames.
        if (!_pose) {
            _pose.emplace(target);
        }
        for (const MixerInput& input : Inputs()) {
            const Ref<KeyframeClip> motion = input.clip.Cast<MotionClip>()->Motion();
            const bool isFirst = &input == &Inputs().front();
            // The first clip counts even before its start, which shows its first pose early. There
            // is no check for the end, so a finished clip still takes part.
            if (motion && (isFirst || Time() >= input.clip->Start())) {
                _pose->Mix(*motion, static_cast<float>(input.localTime), CoverOf(input, isFirst));
            }
        }
        _pose->Apply();
    }

private:
    /// Each clip is laid over those before it, so only an ease, and not a hand-over, lets one fade out.
    float CoverOf(const MixerInput& input, bool isFirst) const {
        const TimelineClip& clip = *input.clip;
        if (clip.EaseOutDuration() > 0.0) {
            return input.weight;
        }
        // Without an ease-in the first clip covers fully at any time, even before it starts. Later
        // clips rise over what lies below them.
        return isFirst && clip.EaseInDuration() == 0.0 ? 1.0f : clip.RiseAt(Time());
    }

    std::optional<PoseMixer> _pose;
};

} // namespace

QUILL_REGISTER(ActivationTrack, TimelineTrack);
QUILL_REGISTER(MotionClip, TimelineClip);
QUILL_REGISTER(AnimationTrack, TimelineTrack);

Ref<TrackMixer> ActivationTrack::CreateTrackMixer(TimelinePlayer& /*player*/) {
    return New<ActivationMixer>();
}

void MotionClip::Describe(TypeBuilder<MotionClip>& type) {
    type.Field<&MotionClip::_motion>("motion");
}

ClipCapabilities MotionClip::Capabilities() const {
    return _motion && _motion->IsLooping() ? ClipCapabilities::All : ClipCapabilities::All & ~ClipCapabilities::Looping;
}

Ref<TrackMixer> AnimationTrack::CreateTrackMixer(TimelinePlayer& /*player*/) {
    // The mixer casts its clips to MotionClip without a check, so other types are turned away
    // here.
    if (!All(Clips(), [](const Ref<TimelineClip>& clip) { return clip.Is<MotionClip>(); })) {
        throw FormatError("An animation track takes only clips of the type MotionClip.");
    }
    return New<MotionMixer>();
}

} // namespace Quill::Engine
