/*
 * Plays a clip directly on the neighbouring animator and, if asked to, watches it from a routine
 * to report its end. The playback and the monitor are separate, so replacing or disabling a play
 * has to stop both.
 */
#include "FW2/Core/Widgets/Animation/AnimationClipPlayer.h"

#include "Engine/Animation/Animator/KeyframeClip.h"

namespace Quill::FW2 {

QUILL_REGISTER(AnimationClipPlayer, BaseBehaviour);

void AnimationClipPlayer::Describe(TypeBuilder<AnimationClipPlayer>& type) {
    type.Field<&AnimationClipPlayer::_animationClip>("animationClip")
        .Field<&AnimationClipPlayer::_reportStatus>("reportStatus")
        .Field<&AnimationClipPlayer::_onEnd>("onEnd")
        .Method<&AnimationClipPlayer::PlayAnimation>("PlayAnimation")
        .Method<&AnimationClipPlayer::AnimateOnShow>("AnimateOnShow")
        .Method<&AnimationClipPlayer::DestroyAndInterruptIfNeeded>("DestroyAndInterruptIfNeeded")
        .Method<&AnimationClipPlayer::StartMonitoring>("StartMonitoring")
        .Method<&AnimationClipPlayer::StopMonitoring>("StopMonitoring");
}

void AnimationClipPlayer::PlayAnimation() {
    // Old playback and monitor both go before the clip is checked, so a call without a clip still
    // ends the previous play.
    DestroyAndInterruptIfNeeded();
    StopMonitoring();
    if (!_animationClip) {
        return;
    }
    _playableGraph = RequireComponent<Animator>()->PlayClip(_animationClip);
    if (_reportStatus) {
        StartMonitoring();
    }
}

void AnimationClipPlayer::AnimateOnShow(const UIViewTransitionEvent&) {
    PlayAnimation();
}

void AnimationClipPlayer::DestroyAndInterruptIfNeeded() {
    // The member is emptied before Stop is called, so it no longer refers to a playback that is
    // being stopped.
    if (const Ref<ClipPlayback> graph = std::exchange(_playableGraph, nullptr)) {
        graph->Stop();
    }
}

void AnimationClipPlayer::StartMonitoring() {
    StopMonitoring();
    _statusMonitoringRoutine = StartRoutine(MonitorStatus());
}

void AnimationClipPlayer::StopMonitoring() {
    _statusMonitoringRoutine.Stop();
    _statusMonitoringRoutine = {};
}

void AnimationClipPlayer::OnDisable() {
    DestroyAndInterruptIfNeeded();
    StopMonitoring();
}

Routine AnimationClipPlayer::MonitorStatus() {
    // Monitoring that begins with nothing playing ends without a report.
    if (!IsGraphPlaying()) {
        co_return;
    }
    while (IsGraphPlaying() && _playableGraph->Time() < _animationClip->Length()) {
        co_await NextFrame();
    }
    // Read again at the end, so clearing the flag during play suppresses the report.
    if (_reportStatus) {
        _onEnd.Raise(this);
    }
}

} // namespace Quill::FW2
