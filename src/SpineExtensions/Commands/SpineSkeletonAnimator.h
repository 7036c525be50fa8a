#pragma once

#include "SpineExtensions/Commands/SpineAnimationCommandGroup.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quill::SpineExtensions {

/// Plays a figure's command groups by key. What is asked for before the figure exists is played, in order, once it
/// does.
class SpineSkeletonAnimator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SpineSkeletonAnimator>& type);

    /// The one that it names, or else the one on its own object.
    Handle<SpineSkeletonController> SkeletonController() const;

    /// A key that it has no group for does nothing.
    void PerformAnimation(const std::string& commandGroupKey);

    /// So does an index past the end.
    void PerformAnimation(int commandGroupIndex);
    void PerformAnimation(const Ref<SpineAnimationCommandGroup>& commandGroup);

    /// Finds nothing before the component is awake.
    bool TryGetAnimationCommandGroup(const std::string& commandGroupKey, Ref<SpineAnimationCommandGroup>& group) const;

    /// Holds a request back until the figure is next rebuilt.
    void DeferAnimation(Action<> request);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRebuild(const Handle<AnimatedSkeleton>& skeletonComponent);
    void OnRebuildAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation);

    /// Answers whether the request has to wait.
    template <class Request>
    bool DeferUnlessReady(const Request& request);

    Handle<SpineSkeletonController> _spineSkeletonController;
    std::vector<Ref<SpineAnimationCommandGroup>> _animationCommands;
    Event<Handle<AnimatedSkeleton>> _onRebuild;
    Event<Handle<AnimatedSkeleton>> _onRebuildAnimation;
    std::unordered_map<std::string, Ref<SpineAnimationCommandGroup>> _animationCommandLUT;
    Subscription _onSkeletonRebuild;
    Subscription _onSkeletonAnimationRebuild;
    std::vector<Action<>> _deferredAnimations;
};

} // namespace Quill::SpineExtensions
