#pragma once

#include "Engine/Animation/Timeline/TimelineClip.h"

#include <vector>

namespace Quill::Engine {

class SceneObject;

/// One clip of a track, as its mixer sees it in this frame.
struct MixerInput {
    Ref<TimelineClip> clip;
    /// What the clip's `CreatePlayable` gave.
    Ref<Object> playable;
    float weight = 0.0f;
    double localTime = 0.0;
};

/// Carries out one track for one play of its timeline. What a hook throws is logged.
class TrackMixer : public virtual Object {
public:
    /// One for each clip of the track, in the order of their starts.
    const std::vector<MixerInput>& Inputs() const { return _inputs; }
    /// The timeline's time and speed in this frame.
    double Time() const { return _time; }
    double RootSpeed() const { return _rootSpeed; }

    /// Each frame that the timeline plays, with the track's target. That is empty if it is missing or destroyed.
    virtual void ProcessFrame(const Handle<SceneObject>& target) = 0;
    /// The timeline starts, or goes on after a pause.
    virtual void OnPlay() {}
    virtual void OnPause() {}
    /// The timeline has ended or was stopped; the mixer is dropped afterwards.
    virtual void OnGraphStop() {}

private:
    friend class TimelinePlayer;

    std::vector<MixerInput> _inputs;
    double _time = 0.0;
    double _rootSpeed = 1.0;
};

} // namespace Quill::Engine
