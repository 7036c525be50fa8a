#pragma once

#include "Engine/Animation/Animator/Animator.h"
#include "Engine/Animation/Animator/StateBehaviour.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/Component.h"
#include "SpineExtensions/Commands/SpineAnimationCommandGroup.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

#include <type_traits>

namespace Quill::SpineExtensions {

/// Sits on a state of an animator and plays command groups on the figure of the animator's object: one when the
/// state is entered, one when it is left. It finds the figure's controller at its first call and keeps it.
class SpineSkeletonAnimationStateMachineBehaviour : public StateBehaviour {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimationStateMachineBehaviour>& type);

    /// On every layer, at every entry; a group without commands is not performed at all.
    void OnStateEnter(const Handle<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(const Handle<Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;

    const Ref<SpineAnimationCommandGroup>& OnStateEnterCommandGroup() const { return _onStateEnterCommandGroup; }
    const Ref<SpineAnimationCommandGroup>& OnStateExitCommandGroup() const { return _onStateExitCommandGroup; }

    const Handle<SpineSkeletonController>& SkeletonAnimator() const { return _skeletonAnimator; }
    const Handle<SpineSkeletonAnimationDelegate>& AnimationDelegate() const { return _animationDelegate; }
    // As of the last call of the animator.
    const Handle<Engine::Animator>& Animator() const { return _animator; }
    const AnimatorStateInfo& StateInfo() const { return _stateInfo; }
    int LayerIndex() const { return _layerIndex; }

protected:
    virtual void OnAssignedSkeletonAnimator(const Handle<SpineSkeletonController>& /*skeletonAnimator*/) {}
    virtual void OnRebuildSkeleton(const Handle<AnimatedSkeleton>& /*skeleton*/) {}
    virtual void OnRebuildSkeletonAnimation(const Handle<AnimatedSkeleton>& /*skeletonAnimation*/) {}

    void OnDestroy() override;

private:
    void Remember(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    void AssignSkeletonAnimatorIfNull(const Handle<Engine::Animator>& animator);
    void Perform(const Ref<SpineAnimationCommandGroup>& group) const;

    Ref<SpineAnimationCommandGroup> _onStateEnterCommandGroup;
    Ref<SpineAnimationCommandGroup> _onStateExitCommandGroup;
    Handle<SpineSkeletonController> _skeletonAnimator;
    Handle<SpineSkeletonAnimationDelegate> _animationDelegate;
    Handle<Engine::Animator> _animator;
    AnimatorStateInfo _stateInfo;
    int _layerIndex = 0;
    Subscription _onRebuild;
    Subscription _onRebuildSkeletonAnimation;
};

/// The behaviour of a state that a figure on a canvas has. It does nothing.
class SpineSkeletonGraphicStateMachineBehaviour final : public Component {};

namespace SpineSkeletonAnimationStateBehaviourUtilities {

/// The animator's first `T` that last heard of the same state. Throws `InvalidOperationError` when there is none.
template <class T>
Handle<T> GetBehaviour(const Handle<Animator>& animator, const AnimatorStateInfo& stateInfo) {
    static_assert(std::is_base_of_v<SpineSkeletonAnimationStateMachineBehaviour, T>);
    for (const Handle<T>& behaviour : animator->GetBehaviours<T>()) {
        if (behaviour->StateInfo().fullPathHash == stateInfo.fullPathHash) {
            return behaviour;
        }
    }
    throw InvalidOperationError("The animator has no behaviour that heard of that state.");
}

} // namespace SpineSkeletonAnimationStateBehaviourUtilities

} // namespace Quill::SpineExtensions
