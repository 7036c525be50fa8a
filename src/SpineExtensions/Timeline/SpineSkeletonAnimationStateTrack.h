#pragma once

#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Animation/Timeline/TimelineTrack.h"
#include "SpineExtensions/Timeline/SpineSkeletonAnimationStateClip.h"

#include <array>
#include <vector>

namespace Quill::SpineExtensions {

/// A timeline track that starts the animations of its clips on one track of the bound figure. Its target carries a
/// `SpineSkeletonPlayableHandle`.
class SpineSkeletonAnimationStateTrack final : public TimelineTrack {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationStateTrack>& type);

    int TrackIndex() const { return _trackIndex; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }

    Ref<TrackMixer> CreateTrackMixer(TimelinePlayer& player) override;

private:
    int _trackIndex = 0;
    bool _useUnscaledTime = false;
};

/// Starts each clip's animation in the frame its weight rises from nothing; the figure's own mixing does the
/// cross-fade. It holds the animation that it started while the timeline is paused.
class SpineSkeletonAnimationStateTrackMixer final : public TrackMixer {
public:
    SpineSkeletonAnimationStateTrackMixer(int trackIndex, bool useUnscaledTime)
        : TrackIndex(trackIndex), UseUnscaledTime(useUnscaledTime) {}

    void ProcessFrame(const Handle<SceneObject>& target) override;
    void OnPlay() override;
    void OnPause() override;
    void OnGraphStop() override;

    /// The timeline's speed: the one root of its graph.
    float GetRootPlayableSpeed() const { return static_cast<float>(RootSpeed()); }
    void HandlePause();
    void HandleResume();
    /// Gives back the speed of an entry that a pause held, if it is still the track's.
    void HandleClipEnd() { HandleResume(); }

    const int TrackIndex;
    const bool UseUnscaledTime;

private:
    static constexpr int MaxStartsPerFrame = 2;

    bool HasFigure() const { return static_cast<bool>(_animationStateComponent); }
    void Start(const MixerInput& input, const SpineSkeletonPlayableHandle& handle, float rootSpeed);
    void StartAnimation(const SpineSkeletonAnimationStateClipBehaviour& behaviour, const Ref<SkeletonClip>& animation,
                        const MixerInput& input, float rootSpeed);

    Handle<AnimatedSkeleton> _animationStateComponent;
    std::vector<float> _lastInputWeights;
    std::array<const MixerInput*, MaxStartsPerFrame> _startingClips{};
    bool _pauseWithDirector = true;
    bool _endAtClipEnd = true;
    float _clipEndMixOutDuration = 0.1f;
    bool _lastAnyClipPlaying = false;
    bool _isPaused = false;
    float _previousTimeScale = 1.0f;
    Ref<TrackEntry> _pausedTrackEntry;
    Ref<TrackEntry> _timelineStartedTrackEntry;
};

} // namespace Quill::SpineExtensions
