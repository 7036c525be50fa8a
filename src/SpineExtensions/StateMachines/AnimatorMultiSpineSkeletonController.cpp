/*
 * Turns state changes of one animator into commands for several skeletons. The state behaviour
 * receives the enter or exit, finds the controller on the animator's object and passes the state
 * on. The controller goes through its machines and performs each command whose state name matches,
 * and the command hands its enter or exit group to its skeleton's animation state.
 */
#include "SpineExtensions/StateMachines/AnimatorMultiSpineSkeletonController.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonStateMachine, Component);
QUILL_REGISTER(AnimatorMultiSpineSkeletonController, BaseBehaviour);
QUILL_REGISTER(AnimatorMultiSpineSkeletoniStateMachineBehaviour, StateBehaviour);

void SkeletonStateCommand::Describe(TypeBuilder<SkeletonStateCommand>& type) {
    type.Field<&SkeletonStateCommand::Animator>("animator")
        .Field<&SkeletonStateCommand::SpineSkeletonController>("spineSkeletonController")
        .Field<&SkeletonStateCommand::AnimationState>("animationState")
        .Field<&SkeletonStateCommand::OnStateEnterCommandGroup>("onStateEnterCommandGroup")
        .Field<&SkeletonStateCommand::OnStateExitCommandGroup>("onStateExitCommandGroup");
}

void SkeletonStateCommand::PerformOnStateEnter() const {
    Perform(OnStateEnterCommandGroup);
}

void SkeletonStateCommand::PerformOnStateExit() const {
    Perform(OnStateExitCommandGroup);
}

// A missing or empty group is normal and means that nothing happens on that side of the state. The
// check comes first, so such a command doesn't touch its skeleton controller.
void SkeletonStateCommand::Perform(const Ref<SpineAnimationCommandGroup>& group) const {
    if (!group || !group->HasCommands()) {
        return;
    }
    // The animator is optional: without one, the group is performed with a null delegate.
    const Handle<SpineSkeletonAnimationDelegate> animationDelegate =
        Animator ? Animator->GetComponent<SpineSkeletonAnimationDelegate>() : nullptr;
    group->PerformCommands(SpineSkeletonController->GetAnimationStateComponent(), animationDelegate);
}

void SpineSkeletonStateMachine::Describe(TypeBuilder<SpineSkeletonStateMachine>& type) {
    type.Field<&SpineSkeletonStateMachine::_stateCommands>("stateCommands");
}

void AnimatorMultiSpineSkeletonController::Describe(TypeBuilder<AnimatorMultiSpineSkeletonController>& type) {
    type.Field<&AnimatorMultiSpineSkeletonController::_skeletonStateMachines>("skeletonStateMachines");
}

void AnimatorMultiSpineSkeletonController::OnStateEnter(const AnimatorStateInfo& stateInfo, int /*layerIndex*/) const {
    // Loops over a copy, so a command that leads to a change in the list of machines doesn't
    // disturb the loop.
    for (const Handle<SpineSkeletonStateMachine>& machine : std::vector(_skeletonStateMachines)) {
        for (const SkeletonStateCommand& command : machine->StateCommands()) {
            // The search goes on after a match, so several commands, in one machine or in many,
            // can answer the same state. The layer plays no part: a state of the same name on
            // another layer sets them off too.
            if (stateInfo.IsName(command.AnimationState)) {
                command.PerformOnStateEnter();
            }
        }
    }
}

void AnimatorMultiSpineSkeletonController::OnStateExit(const AnimatorStateInfo& stateInfo, int /*layerIndex*/) const {
    // Copied for the same reason as in OnStateEnter.
    for (const Handle<SpineSkeletonStateMachine>& machine : std::vector(_skeletonStateMachines)) {
        for (const SkeletonStateCommand& command : machine->StateCommands()) {
            if (stateInfo.IsName(command.AnimationState)) {
                command.PerformOnStateExit();
            }
        }
    }
}

void AnimatorMultiSpineSkeletoniStateMachineBehaviour::OnStateEnter(const Handle<Engine::Animator>& animator,
                                                                    const AnimatorStateInfo& stateInfo,
                                                                    int layerIndex) {
    if (Prepare(animator, stateInfo, layerIndex)) {
        _skeletonAnimator->OnStateEnter(stateInfo, layerIndex);
    }
}

void AnimatorMultiSpineSkeletoniStateMachineBehaviour::OnStateExit(const Handle<Engine::Animator>& animator,
                                                                   const AnimatorStateInfo& stateInfo, int layerIndex) {
    if (Prepare(animator, stateInfo, layerIndex)) {
        _skeletonAnimator->OnStateExit(stateInfo, layerIndex);
    }
}

// Records the arguments of the latest call and reports whether there is a controller to pass the
// state to. An animator without one is no error: the state change is then ignored.
bool AnimatorMultiSpineSkeletoniStateMachineBehaviour::Prepare(const Handle<Engine::Animator>& animator,
                                                               const AnimatorStateInfo& stateInfo, int layerIndex) {
    _animator = animator;
    _stateInfo = stateInfo;
    _layerIndex = layerIndex;
    // Once found, the controller is kept and not looked up again. After a failed search the next
    // state change tries anew, so a controller added later is still picked up.
    if (!_skeletonAnimator) {
        _skeletonAnimator = animator->GetComponent<AnimatorMultiSpineSkeletonController>();
    }
    return static_cast<bool>(_skeletonAnimator);
}

} // namespace Quill::SpineExtensions
