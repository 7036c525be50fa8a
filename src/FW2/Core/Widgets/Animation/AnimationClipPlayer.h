#pragma once

#include "Engine/Animation/Animator/Animator.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Protocols/IUIView.h"

namespace Quill::FW2 {

/// Plays one clip on the animator beside it, without its state machine, typically when a view is shown; and can say
/// when the clip has ended.
class AnimationClipPlayer final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AnimationClipPlayer>& type);

    /// From the start, stopping a play that is under way without a report.
    void PlayAnimation();
    void AnimateOnShow(const UIViewTransitionEvent& event);
    /// Stops the clip. A running end monitor goes on, and so reports the end at its next look.
    void DestroyAndInterruptIfNeeded();
    void StartMonitoring();
    void StopMonitoring();

    Observable<Handle<AnimationClipPlayer>> OnEndAsObservable() const { return _onEnd; }

private:
    void OnDisable() override;
    Routine MonitorStatus();
    bool IsGraphPlaying() const { return _playableGraph && _playableGraph->IsPlaying(); }

    Handle<KeyframeClip> _animationClip;
    Ref<ClipPlayback> _playableGraph;
    RoutineHandle _statusMonitoringRoutine;
    bool _reportStatus = false;
    Event<Handle<AnimationClipPlayer>> _onEnd;
};

} // namespace Quill::FW2
