/*
 * Performs command groups on a figure, asked for by key, by index or as the group itself. Each
 * request first checks that the controller has a skeleton; without one it is stored as a closure
 * and run again when the controller reports an animation rebuild. Keys are resolved through a
 * table filled on awake, indices through the list of groups. Rebuilds are heard only between
 * enable and disable, and are passed on through the component's own events.
 */
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <utility>

namespace Quill::SpineExtensions {

QUILL_REGISTER(SpineSkeletonAnimator, BaseBehaviour);

void SpineSkeletonAnimator::Describe(TypeBuilder<SpineSkeletonAnimator>& type) {
    using Self = SpineSkeletonAnimator;
    using Group = Ref<SpineAnimationCommandGroup>;
    // The three PerformAnimation overloads share one name, so each lambda picks its overload by
    // argument type; a bare member pointer would be ambiguous.
    type.Field<&Self::_spineSkeletonController>("spineSkeletonController")
        .Field<&Self::_animationCommands>("animationCommands")
        .Field<&Self::_onRebuild>("onRebuild")
        .Field<&Self::_onRebuildAnimation>("onRebuildAnimation")
        .Method<[](Self& self, const std::string& key) { self.PerformAnimation(key); }>("PerformAnimation")
        .Method<[](Self& self, int index) { self.PerformAnimation(index); }>("PerformAnimation")
        .Method<[](Self& self, const Group& group) { self.PerformAnimation(group); }>("PerformAnimation");
}

Handle<SpineSkeletonController> SpineSkeletonAnimator::SkeletonController() const {
    return _spineSkeletonController ? _spineSkeletonController : RequireComponent<SpineSkeletonController>();
}

void SpineSkeletonAnimator::OnAwake() {
    for (const Ref<SpineAnimationCommandGroup>& group : _animationCommands) {
        // The emplace call keeps an existing entry and reports false, so of the keys "idle",
        // "walk", "idle" the third throws. The empty test comes first, so an empty key never
        // enters the table.
        if (group->Key().empty() || !_animationCommandLUT.emplace(group->Key(), group).second) {
            throw ArgumentError(
                Format("Each command group needs a key of its own, and \"{0}\" is none.", group->Key()));
        }
    }
}

void SpineSkeletonAnimator::OnEnable() {
    const Handle<SpineSkeletonController> controller = SkeletonController();
    _onSkeletonRebuild = controller->OnRebuildAsObservable().Subscribe(this, &SpineSkeletonAnimator::OnRebuild);
    _onSkeletonAnimationRebuild = controller->OnRebuildSkeletonAnimationAsObservable().Subscribe(
        this, &SpineSkeletonAnimator::OnRebuildAnimation);
}

void SpineSkeletonAnimator::OnDisable() {
    // Only the subscriptions end here. Deferred requests stay in the list and wait for a rebuild
    // heard after the next enable.
    _onSkeletonRebuild.Dispose();
    _onSkeletonAnimationRebuild.Dispose();
}

template <class Request>
bool SpineSkeletonAnimator::DeferUnlessReady(const Request& request) {
    if (SkeletonController()->HasSkeleton()) {
        return false;
    }
    // The request is captured by value, since the caller's argument may be gone by the time of the
    // rebuild. The closure goes through the public overload again, so a key or index is resolved
    // when it runs, and is deferred once more if there is still no skeleton.
    DeferAnimation([this, request] { PerformAnimation(request); });
    return true;
}

void SpineSkeletonAnimator::PerformAnimation(const std::string& commandGroupKey) {
    Ref<SpineAnimationCommandGroup> group;
    // Readiness is tested before the lookup, so an unknown key is also deferred, and dropped only
    // when it is replayed.
    if (!DeferUnlessReady(commandGroupKey) && TryGetAnimationCommandGroup(commandGroupKey, group)) {
        PerformAnimation(group);
    }
}

void SpineSkeletonAnimator::PerformAnimation(int commandGroupIndex) {
    // With three groups, index 2 performs the last and index 3 does nothing.
    if (!DeferUnlessReady(commandGroupIndex) && commandGroupIndex < Count(_animationCommands)) {
        PerformAnimation(At(_animationCommands, commandGroupIndex));
    }
}

void SpineSkeletonAnimator::PerformAnimation(const Ref<SpineAnimationCommandGroup>& commandGroup) {
    if (!DeferUnlessReady(commandGroup)) {
        commandGroup->PerformCommands(SkeletonController()->GetAnimationStateComponent());
    }
}

bool SpineSkeletonAnimator::TryGetAnimationCommandGroup(const std::string& commandGroupKey,
                                                        Ref<SpineAnimationCommandGroup>& group) const {
    const auto found = _animationCommandLUT.find(commandGroupKey);
    // The output is overwritten on a miss too, so a caller's earlier group does not linger in it.
    group = found != _animationCommandLUT.end() ? found->second : nullptr;
    return static_cast<bool>(group);
}

void SpineSkeletonAnimator::DeferAnimation(Action<> request) {
    _deferredAnimations.push_back(std::move(request));
}

void SpineSkeletonAnimator::OnRebuild(const Handle<AnimatedSkeleton>& skeletonComponent) {
    _onRebuild.Raise(skeletonComponent);
}

void SpineSkeletonAnimator::OnRebuildAnimation(const Handle<AnimatedSkeleton>& skeletonAnimation) {
    // Taken out first, since a request may defer another. After a failure they all wait for the next rebuild.
    const std::vector<Action<>> requests = std::exchange(_deferredAnimations, {});
    try {
        for (const Action<>& request : requests) {
            request();
        }
    } catch (...) {
        // The whole batch goes back in front of whatever was deferred meanwhile. If A ran and
        // deferred D, and B then threw, the list becomes A, B, C, D, and A runs again next time.
        _deferredAnimations.insert(_deferredAnimations.begin(), requests.begin(), requests.end());
        throw;
    }
    // Raised last, so listeners find the waiting groups already performed; a throw above skips it.
    _onRebuildAnimation.Raise(skeletonAnimation);
}

} // namespace Quill::SpineExtensions
