/*
 * Starts animations on one track of the bound figure as timeline clips become active. Each frame
 * the mixer compares the input weights with those of the frame before: a rise from zero starts a
 * clip, and the fall of the last one to zero ends the playing. Starting a clip also copies its end
 * and pause settings into the mixer, where the later pause, stop and clip-end calls read them. The
 * entry it started is remembered, so that pausing leaves alone an animation that something else
 * has put on the track.
 */
#include "SpineExtensions/Timeline/SpineSkeletonAnimationStateTrack.h"

#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationStateTrack, TimelineTrack);

void SpineSkeletonAnimationStateTrack::Describe(TypeBuilder<SpineSkeletonAnimationStateTrack>& type) {
    type.Field<&SpineSkeletonAnimationStateTrack::_trackIndex>("trackIndex")
        .Field<&SpineSkeletonAnimationStateTrack::_useUnscaledTime>("useUnscaledTime");
}

Ref<TrackMixer> SpineSkeletonAnimationStateTrack::CreateTrackMixer(TimelinePlayer& /*player*/) {
    for (const Ref<TimelineClip>& clip : Clips()) {
        if (const Ref<SpineSkeletonAnimationStateClip> own = clip.As<SpineSkeletonAnimationStateClip>()) {
            // Creating a playable reads both links, so they have to be set before that happens.
            own->SetClip(clip);
            own->SetParentTrack(this);
        }
    }
    return New<SpineSkeletonAnimationStateTrackMixer>(_trackIndex, _useUnscaledTime);
}

void SpineSkeletonAnimationStateTrackMixer::ProcessFrame(const Handle<SceneObject>& target) {
    const Handle<SpineSkeletonPlayableHandle> handle =
        target ? target->GetComponent<SpineSkeletonPlayableHandle>() : nullptr;
    if (!handle) {
        return;
    }
    _animationStateComponent = handle->AnimationStateComponent();
    // A figure whose data has not come yet has no tracks to start anything on.
    if (!HasFigure() || !handle->SkeletonData()) {
        // The weights have not been recorded yet, so a clip that became active during the wait
        // still counts as starting once the figure is ready.
        return;
    }
    handle->Skeleton();
    const float rootSpeed = GetRootPlayableSpeed();
    const std::vector<MixerInput>& inputs = Inputs();
    if (_lastInputWeights.size() < inputs.size()) {
        // Zeros make a clip that is already active on the first frame count as one that starts
        // now.
        _lastInputWeights.assign(inputs.size(), 0.0f);
    }

    int starting = 0;
    bool anyClipPlaying = false;
    for (std::size_t index = 0; index < inputs.size(); ++index) {
        // Weights of 0, 0.3 and 1 over three frames start the clip once, at 0.3. It can start
        // again only after its weight has been back at 0.
        const float previous = std::exchange(_lastInputWeights[index], inputs[index].weight);
        if (inputs[index].weight > 0.0f && previous == 0.0f && starting < MaxStartsPerFrame) {
            _startingClips[starting++] = &inputs[index];
        }
        anyClipPlaying = anyClipPlaying || inputs[index].weight > 0.0f;
    }
    // The longer one goes last, so that it is the one that stays on the track.
    if (starting == MaxStartsPerFrame && _startingClips[0]->clip->Duration() > _startingClips[1]->clip->Duration()) {
        // Both clips go to the same track index, so the second start replaces the first.
        std::swap(_startingClips[0], _startingClips[1]);
    }
    for (int index = 0; index < starting; ++index) {
        Start(*_startingClips[index], *handle, rootSpeed);
    }
    // The pointers lead into this frame's inputs and must not be kept for the next.
    _startingClips.fill(nullptr);

    // Passing straight from one clip to the next keeps this from running, since some weight stays
    // above zero.
    if (_lastAnyClipPlaying && !anyClipPlaying) {
        HandleClipEnd();
    }
    _lastAnyClipPlaying = anyClipPlaying;
}

void SpineSkeletonAnimationStateTrackMixer::Start(const MixerInput& input, const SpineSkeletonPlayableHandle& handle,
                                                  float rootSpeed) {
    const Ref<SpineSkeletonAnimationStateClipBehaviour> behaviour =
        input.playable.As<SpineSkeletonAnimationStateClipBehaviour>();
    if (!behaviour) {
        return;
    }
    // Stored because the clip's end, a pause or a stop comes later, without this playable. If two
    // clips start in one frame, the settings of the second remain.
    _endAtClipEnd = behaviour->EndWithClip;
    _pauseWithDirector = behaviour->PauseWithDirector;
    _clipEndMixOutDuration = behaviour->ClipEndMixOutDuration;
    if (const Ref<SkeletonClip> animation = behaviour->GetAnimation()) {
        StartAnimation(*behaviour, animation, input, rootSpeed);
    } else {
        // A clip without an animation fades the track out, over its own mix duration or else the
        // figure's default.
        const float mix = behaviour->OverrideMixDuration ? behaviour->GetMixDuration()
                                                         : _animationStateComponent->Data()->DefaultMix();
        _animationStateComponent->Tracks()->SetEmpty(TrackIndex, mix);
    }
    // The new pose shows in this very frame.
    handle.UpdateSkeletonComponent(0.0f);
    handle.LateUpdateSkeletonComponent();
}

void SpineSkeletonAnimationStateTrackMixer::StartAnimation(const SpineSkeletonAnimationStateClipBehaviour& behaviour,
                                                           const Ref<SkeletonClip>& animation, const MixerInput& input,
                                                           float rootSpeed) {
    _animationStateComponent->SetUsesUnscaledTime(UseUnscaledTime);
    const Ref<AnimationTracks> tracks = _animationStateComponent->Tracks();
    const Ref<TrackEntry> current = tracks->Current(TrackIndex);
    // Without an override the zero is never set on the entry, which keeps the mix duration that
    // the tracks gave it.
    const float mix = behaviour.OverrideMixDuration ? behaviour.GetMixDuration() : 0.0f;
    Ref<TrackEntry> entry;
    if (behaviour.OverrideMixDuration && !current && mix > 0.0f) {
        // From the setup pose, so that the first clip mixes in too.
        tracks->SetEmpty(TrackIndex, 0.0f);
        entry = tracks->QueueAnimation(TrackIndex, animation, behaviour.Loop, 0.0f);
    } else {
        entry = tracks->SetAnimation(TrackIndex, animation, behaviour.Loop);
    }
    const float speed = rootSpeed * static_cast<float>(input.clip->Speed());
    entry->SetHoldPrevious(behaviour.HoldPrevious);
    entry->SetTimeScale(speed);
    // Enters the animation where the timeline stands and not at its beginning: with a root speed
    // of 1, a clip speed of 2 and a local time of 0.5, the entry begins at 1.0.
    entry->SetTrackTime(speed * static_cast<float>(input.localTime));
    entry->SetEventThreshold(behaviour.EventThreshold);
    entry->SetDrawOrderThreshold(behaviour.DrawOrderThreshold);
    entry->SetAttachmentThreshold(behaviour.AttachmentThreshold);
    entry->SetAlpha(behaviour.Alpha);
    // A timeline that stands still would otherwise make a mix that never ends.
    if (behaviour.OverrideMixDuration) {
        // A mix of 0.4 at root speed 2 becomes 0.2; at root speed 0 it stays 0.4 and nothing is
        // divided by zero.
        entry->SetMixDuration(rootSpeed > 0.0f ? mix / rootSpeed : mix);
    }
    _timelineStartedTrackEntry = entry;
}

void SpineSkeletonAnimationStateTrackMixer::OnPlay() {
    if (_isPaused) {
        HandleResume();
    }
    _isPaused = false;
}

void SpineSkeletonAnimationStateTrackMixer::OnPause() {
    // Returning before the flag is set means that a later play has nothing to resume, and that a
    // stop can still end the clip.
    if (!_pauseWithDirector) {
        return;
    }
    // A second pause in a row must not save the time scale again: it would store the 0 that the
    // first one set, and resuming would leave the figure frozen.
    if (!_isPaused) {
        HandlePause();
    }
    _isPaused = true;
}

void SpineSkeletonAnimationStateTrackMixer::OnGraphStop() {
    // A stop that follows a pause leaves the held entry on the track.
    if (!_isPaused && _endAtClipEnd) {
        HandleClipEnd();
    }
}

void SpineSkeletonAnimationStateTrackMixer::HandlePause() {
    if (!HasFigure()) {
        return;
    }
    const Ref<TrackEntry> current = _animationStateComponent->Tracks()->Current(TrackIndex);
    // Only the entry that this mixer started last is stopped; any other keeps its speed.
    if (current && current == _timelineStartedTrackEntry) {
        _pausedTrackEntry = current;
        _previousTimeScale = current->TimeScale();
        current->SetTimeScale(0.0f);
    }
}

void SpineSkeletonAnimationStateTrackMixer::HandleResume() {
    if (!HasFigure()) {
        return;
    }
    const Ref<TrackEntry> current = _animationStateComponent->Tracks()->Current(TrackIndex);
    // If another entry has taken the track since the pause, the saved time scale is not its own
    // and is not applied.
    if (current && current == _pausedTrackEntry) {
        current->SetTimeScale(_previousTimeScale);
    }
}

} // namespace Quill::SpineExtensions
