/*
 * Plays one command group when the animator enters a state and another when it leaves it. Both
 * calls take the same path: store the arguments, find the figure's controller if there is none
 * yet, then perform the group on its animation state component. Finding the controller also
 * subscribes to its rebuilds and tells subclasses through a hook.
 */
#include "SpineExtensions/StateMachines/SpineSkeletonAnimationStateMachineBehaviour.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimationStateMachineBehaviour, StateBehaviour);
QUILL_REGISTER(SpineSkeletonGraphicStateMachineBehaviour, Component);

void SpineSkeletonAnimationStateMachineBehaviour::Describe(
    TypeBuilder<SpineSkeletonAnimationStateMachineBehaviour>& type) {
    using Self = SpineSkeletonAnimationStateMachineBehaviour;
    type.Field<&Self::_onStateEnterCommandGroup>("onStateEnterCommandGroup")
        .Field<&Self::_onStateExitCommandGroup>("onStateExitCommandGroup");
}

void SpineSkeletonAnimationStateMachineBehaviour::OnStateEnter(const Handle<Engine::Animator>& animator,
                                                               const AnimatorStateInfo& stateInfo, int layerIndex) {
    // Comes first, so that hooks and handlers that run during this call already read the current
    // state and layer.
    Remember(animator, stateInfo, layerIndex);
    AssignSkeletonAnimatorIfNull(animator);
    Perform(_onStateEnterCommandGroup);
}

void SpineSkeletonAnimationStateMachineBehaviour::OnStateExit(const Handle<Engine::Animator>& animator,
                                                              const AnimatorStateInfo& stateInfo, int layerIndex) {
    Remember(animator, stateInfo, layerIndex);
    // An exit may be the first call that arrives, and performing the group needs the controller.
    AssignSkeletonAnimatorIfNull(animator);
    Perform(_onStateExitCommandGroup);
}

void SpineSkeletonAnimationStateMachineBehaviour::OnDestroy() {
    if (!_skeletonAnimator) {
        return;
    }
    _onRebuild.Dispose();
    _onRebuildSkeletonAnimation.Dispose();
}

void SpineSkeletonAnimationStateMachineBehaviour::Remember(const Handle<Engine::Animator>& animator,
                                                           const AnimatorStateInfo& stateInfo, int layerIndex) {
    _animator = animator;
    _stateInfo = stateInfo;
    _layerIndex = layerIndex;
}

void SpineSkeletonAnimationStateMachineBehaviour::AssignSkeletonAnimatorIfNull(
    const Handle<Engine::Animator>& animator) {
    if (_skeletonAnimator) {
        return;
    }
    _skeletonAnimator = animator->RequireComponent<SpineSkeletonController>();
    if (!_onRebuild.IsActive()) {
        // The pointer names a virtual method, so an override in a subclass is what gets called.
        _onRebuild = _skeletonAnimator->OnRebuildAsObservable().Subscribe(
            this, &SpineSkeletonAnimationStateMachineBehaviour::OnRebuildSkeleton);
    }
    if (!_onRebuildSkeletonAnimation.IsActive()) {
        _onRebuildSkeletonAnimation = _skeletonAnimator->OnRebuildSkeletonAnimationAsObservable().Subscribe(
            this, &SpineSkeletonAnimationStateMachineBehaviour::OnRebuildSkeletonAnimation);
    }
    // Runs with the controller set and the rebuilds subscribed to, but before the delegate lookup
    // below.
    OnAssignedSkeletonAnimator(_skeletonAnimator);
    if (!_animationDelegate) {
        _animationDelegate = animator->GetComponent<SpineSkeletonAnimationDelegate>();
    }
}

void SpineSkeletonAnimationStateMachineBehaviour::Perform(const Ref<SpineAnimationCommandGroup>& group) const {
    // A null or empty group stops here, before the controller is used.
    if (group && group->HasCommands()) {
        group->PerformCommands(_skeletonAnimator->GetAnimationStateComponent(), _animationDelegate);
    }
}

} // namespace Quill::SpineExtensions
