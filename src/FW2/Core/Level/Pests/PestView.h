#pragma once

#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Level/Pests/Fwd.h"
#include "FW2/Core/Mechanics/ViewBehaviour.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Renderer;
class TrackEntry;
class WorldSkeleton;
} // namespace Quill::Engine

namespace Quill::SpineExtensions {
class SpineSkeletonAnimator;
class SpineSkeletonController;
} // namespace Quill::SpineExtensions

namespace Quill::FW2 {

/// Plays a pest's animations by key, and draws the parts of its figure before and behind the counter in their order.
class PestAnimator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PestAnimator>& type);

    /// Waits for the figure while it has not been built yet.
    void PerformAnimation(const std::string& key);
    Ref<TrackEntry> PlayAnimation(const std::string& name, bool loop);
    Ref<TrackEntry> AddAnimation(const std::string& name, bool loop);

    void SetFrontSortingOrder(int order);
    void SetBackSortingOrder(int order);
    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    Handle<WorldSkeleton> Skeleton() const;
    void ReplayDeferred();

    Handle<SpineExtensions::SpineSkeletonController> _skeletonController;
    Handle<SpineExtensions::SpineSkeletonAnimator> _animator;
    Handle<Renderer> _backRenderer;
    Handle<Renderer> _frontRenderer;
    std::optional<std::vector<std::string>> _deferredAnimations;
    Subscriptions _subscriptions;
};

/// What is seen of a pest: it goes behind or before the counter and turns to its slot as the pest walks, and passes
/// on taps and phase changes to content.
class PestView final : public ViewBehaviour {
public:
    static void Describe(TypeBuilder<PestView>& type);

    Handle<IPest> Pest() const { return _pest; }
    /// Its pest's, if that is a pest of the game's config.
    Ref<PestConfig> Config() const;
    Handle<WorldSkeleton> SkeletonAnimation() const { return _skeletonAnimation; }
    Handle<VisitorSlotBehaviour> VisitorSlot() const { return _visitorSlot; }

    /// Follows the pest, its taps and its walks from now on.
    void OnInstantiate(const Handle<IPest>& pest);
    void Show();
    void Hide();
    /// Puts on another of its skeleton's skins than the one named.
    void RandomizeSkin(const std::string& ignoreSkinName);
    void FaceSlot();
    int GetBackMovementSortOrder() const;
    int GetFrontMovementSortOrder() const;

    void OnMovingToSlot(const Handle<VisitorSlotMover>& mover);
    void OnMovedToSlot(const Handle<VisitorSlotMover>& mover);
    void OnExitingSlot(const Handle<VisitorSlotMover>& mover);

    void Dispose() { _pestDisposables.Clear(); }
    void OnAssetsLoaded() { _onLoaded.Raise(this); }
    void Reset() {}

private:
    void OnDestroy() override { Dispose(); }
    void SetSortingOrders(int back, int front);

    Handle<IPest> _pest;
    int _sortOrder = 0;
    Event<Handle<PestView>> _onInstantiate;
    Event<Handle<PestView>> _onLoaded;
    Event<Handle<PestView>> _onPhaseChanged;
    Event<Handle<PestView>> _onTap;
    Event<> _onRandomized;
    Handle<WorldSkeleton> _skeletonAnimation;
    Handle<PestAnimator> _pestAnimator;
    Handle<VisitorSlotBehaviour> _visitorSlot;
    Subscriptions _pestDisposables;
};

/// Spawns the view of its "owner" pest, and binds the two.
class PestViewInstantiator final : public DynamicRuntimeInstantiator<PestView> {
public:
    static void Describe(TypeBuilder<PestViewInstantiator>& type);

protected:
    void OnInstantiated(const Handle<PestView>& view) override;

private:
    Handle<PestBehaviour> _owner;
};

} // namespace Quill::FW2
