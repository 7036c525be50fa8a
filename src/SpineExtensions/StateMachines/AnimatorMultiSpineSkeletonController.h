#pragma once

#include "Engine/Animation/Animator/Animator.h"
#include "Engine/Animation/Animator/StateBehaviour.h"
#include "SpineExtensions/Commands/SpineAnimationCommandGroup.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

#include <string>
#include <vector>

namespace Quill::SpineExtensions {

/// Command groups for one figure, played when an animator enters or leaves the state of that name.
struct SkeletonStateCommand {
    static void Describe(TypeBuilder<SkeletonStateCommand>& type);

    /// Both look the override delegate up on the animator's object, each time.
    void PerformOnStateEnter() const;
    void PerformOnStateExit() const;

    /// Its object lends the override delegate.
    Handle<Engine::Animator> Animator;
    Handle<SpineExtensions::SpineSkeletonController> SpineSkeletonController;
    /// Its name, its path or its full path.
    std::string AnimationState;
    Ref<SpineAnimationCommandGroup> OnStateEnterCommandGroup;
    Ref<SpineAnimationCommandGroup> OnStateExitCommandGroup;

private:
    void Perform(const Ref<SpineAnimationCommandGroup>& group) const;
};

/// The state commands of some figures.
class SpineSkeletonStateMachine final : public Component {
public:
    static void Describe(TypeBuilder<SpineSkeletonStateMachine>& type);

    const std::vector<SkeletonStateCommand>& StateCommands() const { return _stateCommands; }

private:
    std::vector<SkeletonStateCommand> _stateCommands;
};

/// Lets one animator drive several figures: at each state it enters or leaves, the commands named for that state run.
class AnimatorMultiSpineSkeletonController final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<AnimatorMultiSpineSkeletonController>& type);

    const std::vector<Handle<SpineSkeletonStateMachine>>& SkeletonStateMachines() const {
        return _skeletonStateMachines;
    }

    /// On every layer alike.
    void OnStateEnter(const AnimatorStateInfo& stateInfo, int layerIndex) const;
    void OnStateExit(const AnimatorStateInfo& stateInfo, int layerIndex) const;

private:
    std::vector<Handle<SpineSkeletonStateMachine>> _skeletonStateMachines;
};

/// Sits on states of an animator whose object has an `AnimatorMultiSpineSkeletonController`, and tells it of them.
class AnimatorMultiSpineSkeletoniStateMachineBehaviour final : public StateBehaviour {
public:
    void OnStateEnter(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    const Handle<AnimatorMultiSpineSkeletonController>& SkeletonAnimator() const { return _skeletonAnimator; }
    // As of the last call of the animator.
    const Handle<Engine::Animator>& Animator() const { return _animator; }
    const AnimatorStateInfo& StateInfo() const { return _stateInfo; }
    int LayerIndex() const { return _layerIndex; }

private:
    /// Remembers the call, and finds the controller if it has none yet.
    bool Prepare(const Handle<Engine::Animator>& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

    Handle<AnimatorMultiSpineSkeletonController> _skeletonAnimator;
    Handle<Engine::Animator> _animator;
    AnimatorStateInfo _stateInfo;
    int _layerIndex = 0;
};

} // namespace Quill::SpineExtensions
