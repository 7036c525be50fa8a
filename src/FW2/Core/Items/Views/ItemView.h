#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/ViewBehaviour.h"
#include "Vellum/Core/Fwd.h"

namespace Quill::Engine {
class SortingGroup;
}

namespace Quill::FW2 {

/// Carries an item's visual from the floor into the bubble of the order it was served to: an arc that shrinks it.
class ItemAnimator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ItemAnimator>& type);

    bool IsAnimating() const { return _isAnimating; }
    void SetIsAnimating(bool animating) { _isAnimating = animating; }

    /// A request while a flight runs is announced, but neither restarts nor redirects it.
    void AnimateToPosition(const Handle<Transform>& source, const Handle<Transform>& target);

    Observable<> OnCompletedAsObservable() const { return _onCompleted; }
    Observable<> OnFlyStartedAsObservable() const { return _onFlyStarted; }

private:
    Routine Fly(Handle<Transform> source, Handle<Transform> target);

    Vec3 _orderPosition{};
    float _animationDuration = 0.3f;
    float _arcHeight = 1.0f;
    Event<> _onCompleted;
    bool _isAnimating = false;
    Handle<SortingGroup> _sortingGroup;
    Event<> _onFlyStarted;
};

/// The visual of an item, on the floor, in an order bubble or in the recipe book, each with its own placement. On the
/// floor it passes its item's touches on as its own events.
class ItemView final : public ViewBehaviour {
public:
    static void Describe(TypeBuilder<ItemView>& type);

    Handle<ItemAnimator> Animator() const { return _animator; }
    Handle<FW2::OrderItemView> OrderItemView() const { return _orderItemView; }
    void SetOrderItemView(const Handle<FW2::OrderItemView>& view) { _orderItemView = view; }
    Handle<FW2::RecipeListItemView> RecipeListItemView() const { return _recipeListItemView; }
    void SetRecipeListItemView(const Handle<FW2::RecipeListItemView>& view) { _recipeListItemView = view; }
    Handle<IItem> Item() const { return _item; }
    void SetItem(const Handle<IItem>& item) { _item = item; }

    // Each first lets go of the host before.
    void OnInstantiate(const Handle<FW2::OrderItemView>& orderItemView);
    void OnInstantiate(const Handle<FW2::RecipeListItemView>& recipeListItemView);
    void OnInstantiate(const Handle<IItem>& item);
    void Dispose();

    /// Shows the item's visual flying to `target`, then hides it and calls back. Only a game item flies; without an
    /// animator it lands at once.
    void FlyTo(const Handle<Transform>& target, Action<> onEndCallback = nullptr);

    Observable<Handle<ItemView>> OnInstantiated() const { return _onInstantiate; }
    Observable<Handle<ItemView>> OnTapAsObservable() const { return _onTap; }
    Observable<Handle<ItemView>> OnDragStartAsObservable() const { return _onDragStart; }
    Observable<Handle<ItemView>> OnDragReleaseAsObservable() const { return _onDragRelease; }
    Observable<Handle<ItemView>> OnPickupAsObservable() const { return _onPickup; }
    Observable<Handle<ItemView>> OnReturnAsObservable() const { return _onReturn; }
    Observable<Handle<ItemView>> OnEnterAsObservable() const { return _onEnter; }
    Observable<Handle<ItemView>> OnExitAsObservable() const { return _onExit; }
    Observable<Handle<ItemView>> OnReceiveAsDropZoneAsObservable() const { return _onReceiveAsDropZone; }
    Observable<Handle<ItemView>> OnReceiveAsPlaceTargetAsObservable() const { return _onReceiveAsPlaceTarget; }

private:
    void OnDestroy() override { Dispose(); }
    void Place(Vec2 position, Vec3 rotation, float scale);
    void Relay(const ObservableBase& source, const Event<Handle<ItemView>>& target);
    void Land(Action<> onEndCallback);

    Handle<ItemAnimator> _animator;
    Vec2 _orderPositionOffset{};
    Vec3 _orderRotationOffset{};
    float _orderScaleOffset = 1.0f;
    Vec2 _recipePositionOffset{};
    Vec3 _recipeRotationOffset{};
    float _recipeScaleOffset = 1.0f;
    Event<Handle<ItemView>> _onInstantiate;
    Event<Handle<ItemView>> _onTap;
    Event<Handle<ItemView>> _onDragStart;
    Event<Handle<ItemView>> _onDragRelease;
    Event<Handle<ItemView>> _onPickup;
    Event<Handle<ItemView>> _onReturn;
    Event<Handle<ItemView>> _onEnter;
    Event<Handle<ItemView>> _onExit;
    Event<Handle<ItemView>> _onReceiveAsDropZone;
    Event<Handle<ItemView>> _onReceiveAsPlaceTarget;

    Subscriptions _disposables;
    Subscription _animatorDisposable;
    Handle<FW2::OrderItemView> _orderItemView;
    Handle<FW2::RecipeListItemView> _recipeListItemView;
    Handle<IItem> _item;
};

/// A part of an item's visual that sits otherwise in a bubble or the recipe book than on the floor.
class SubItemView final : public ViewBehaviour {
public:
    static void Describe(TypeBuilder<SubItemView>& type);

    /// Only for a view in a bubble or the recipe book.
    void OnInstantiate(const Handle<ItemView>& view);
    void Dispose() {}

private:
    Vec2 _positionOffset{};
    Vec3 _rotationOffset{};
    float _scaleOffset = 1.0f;
};

} // namespace Quill::FW2
