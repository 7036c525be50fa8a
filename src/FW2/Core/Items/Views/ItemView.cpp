/*
 * Places an item's visual for its host, passes the item's touches on, and flies the visual to an
 * order. Each OnInstantiate overload ends the old subscriptions, sets up the new host and raises
 * its event last, when the view is ready to be read. FlyTo hands this view's transform to the
 * ItemAnimator, whose completion event leads to Land, which hides the item and calls back.
 * SubItemView adjusts single parts of a visual according to the host its ItemView has.
 */
#include "FW2/Core/Items/Views/ItemView.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/SortingGroup.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "Vellum/Core/Touch/Drag/DraggableBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Touch/Place/PickableBehaviour.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

#include <numbers>

namespace Quill::FW2 {

QUILL_REGISTER(ItemAnimator, BaseBehaviour);
QUILL_REGISTER(ItemView, ViewBehaviour);
QUILL_REGISTER(SubItemView, ViewBehaviour);

namespace {

/// How far a flying item shrinks by the time it lands.
constexpr float FlightShrink = 0.28f;
/// The recipe book lays its entries out in units this much larger than the floor's.
constexpr float RecipeScale = 240.0f;

} // namespace

void ItemAnimator::Describe(TypeBuilder<ItemAnimator>& type) {
    type.Field<&ItemAnimator::_orderPosition>("orderPosition")
        .Field<&ItemAnimator::_animationDuration>("animationDuration")
        .Field<&ItemAnimator::_arcHeight>("arcHeight")
        .Field<&ItemAnimator::_onCompleted>("onCompleted")
        .Field<&ItemAnimator::_sortingGroup>("sortingGroup")
        .Field<&ItemAnimator::_onFlyStarted>("onFlyStarted");
}

void ItemAnimator::AnimateToPosition(const Handle<Transform>& source, const Handle<Transform>& target) {
    if (_sortingGroup) {
        _sortingGroup->SetSortingOrder(999);
        _sortingGroup->SetSortAtRoot(true);
    }
    // Fly switches the object off when it ends, so it must be on again before the next flight
    // starts.
    GetObject()->SetActive(true);
    if (!_isAnimating) {
        StartRoutine(Fly(source, target));
    }
    _onFlyStarted.Raise();
}

Routine ItemAnimator::Fly(Handle<Transform> source, Handle<Transform> target) {
    _isAnimating = true;
    // Both ends are read once, so a target that moves during the flight is not followed.
    const Vec3 start = source->Position();
    const Vec3 end = target->Position();
    float elapsed = 0.0f;
    // A duration of zero skips the loop, and with it the division by the duration, and the item
    // lands at once.
    while (elapsed < _animationDuration) {
        const float t = elapsed / _animationDuration;
        Vec3 position = start + (end - start) * t;
        // The sine is 0 at both ends and 1 in the middle, so the arc leaves start and end where
        // they are. With the default 0.3 seconds and height 1, an elapsed time of 0.15 gives t =
        // 0.5: halfway along, lifted by 1 and scaled to 0.86.
        position.y += _arcHeight * std::sin(t * std::numbers::pi_v<float>);
        source->SetPosition(position);
        source->SetLocalScale(Vec3(1.0f - FlightShrink * t));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    // The loop stops before t = 1 is drawn, so the exact end position and the final scale of 0.72
    // are set here.
    source->SetPosition(end);
    source->SetLocalScale(Vec3(1.0f - FlightShrink));
    // The flag is cleared and the object hidden before the event, so a listener can start another
    // flight from it without that flight being refused or hidden.
    _isAnimating = false;
    GetObject()->SetActive(false);
    _onCompleted.Raise();
}

void ItemView::Describe(TypeBuilder<ItemView>& type) {
    type.Field<&ItemView::_animator>("animator")
        .Field<&ItemView::_orderPositionOffset>("orderPositionOffset")
        .Field<&ItemView::_orderRotationOffset>("orderRotationOffset")
        .Field<&ItemView::_orderScaleOffset>("orderScaleOffset")
        .Field<&ItemView::_recipePositionOffset>("recipePositionOffset")
        .Field<&ItemView::_recipeRotationOffset>("recipeRotationOffset")
        .Field<&ItemView::_recipeScaleOffset>("recipeScaleOffset")
        .Field<&ItemView::_onInstantiate>("onInstantiate")
        .Field<&ItemView::_onTap>("onTap")
        .Field<&ItemView::_onDragStart>("onDragStart")
        .Field<&ItemView::_onDragRelease>("onDragRelease")
        .Field<&ItemView::_onPickup>("onPickup")
        .Field<&ItemView::_onReturn>("onReturn")
        .Field<&ItemView::_onEnter>("onEnter")
        .Field<&ItemView::_onExit>("onExit")
        .Field<&ItemView::_onReceiveAsDropZone>("onReceiveAsDropZone")
        .Field<&ItemView::_onReceiveAsPlaceTarget>("onReceiveAsPlaceTarget");
}

void ItemView::OnInstantiate(const Handle<FW2::OrderItemView>& orderItemView) {
    Dispose();
    _orderItemView = orderItemView;
    Place(_orderPositionOffset, _orderRotationOffset, _orderScaleOffset);
    _onInstantiate.Raise(this);
}

void ItemView::OnInstantiate(const Handle<FW2::RecipeListItemView>& recipeListItemView) {
    Dispose();
    _recipeListItemView = recipeListItemView;
    // The offset scale is multiplied up to the book's units: 0.5 becomes a local scale of 120.
    Place(_recipePositionOffset, _recipeRotationOffset, RecipeScale * _recipeScaleOffset);
    _onInstantiate.Raise(this);
}

// Unlike the other two hosts, an item does not move the view, which keeps the transform it has on
// the floor. An empty item relays nothing but is still announced.
void ItemView::OnInstantiate(const Handle<IItem>& item) {
    Dispose();
    _item = item;
    if (item) {
        if (const Handle<TappableBehaviour> tappable = item->GetComponent<TappableBehaviour>()) {
            Relay(tappable->OnTapEndAsObservable(), _onTap);
        }
        if (const Handle<DraggableBehaviour> draggable = item->GetComponentInChildren<DraggableBehaviour>()) {
            Relay(draggable->OnHoldAsObservable(), _onDragStart);
            Relay(draggable->OnReleaseAsObservable(), _onDragRelease);
        }
        if (const Handle<PickableBehaviour> pickable = item->GetComponent<PickableBehaviour>()) {
            Relay(pickable->OnPickUpAsObservable(), _onPickup);
            Relay(pickable->OnReturnAsObservable(), _onReturn);
        }
        if (const Handle<DropZoneBehaviour> zone = item->GetComponent<DropZoneBehaviour>()) {
            Relay(zone->OnEnterAsObservable(), _onEnter);
            Relay(zone->OnExitAsObservable(), _onExit);
            Relay(zone->OnReceiveAsDropZoneAsObservable(), _onReceiveAsDropZone);
            Relay(zone->OnReceiveAsPlaceTargetAsObservable(), _onReceiveAsPlaceTarget);
        }
    }
    _onInstantiate.Raise(this);
}

// Ends the relays and the wait for a landing. A flight under way is not stopped, but its FlyTo
// callback will no longer be called.
void ItemView::Dispose() {
    _disposables.Clear();
    _animatorDisposable.Dispose();
}

void ItemView::FlyTo(const Handle<Transform>& target, Action<> onEndCallback) {
    const Handle<ItemBehaviourBridge> item = _item.As<ItemBehaviourBridge>();
    // The callback is not called in this case, so a caller must not count on it for an item of
    // another kind.
    if (!item) {
        return;
    }
    if (!_animator) {
        Land(onEndCallback);
        return;
    }
    item->SetActive(true);
    _animator->AnimateToPosition(GetTransform(), target);
    // A second FlyTo during a flight replaces the callback of the first; when the running flight
    // lands, only the latest one is called.
    _animatorDisposable.Dispose();
    _animatorDisposable =
        _animator->OnCompletedAsObservable().First().Subscribe(this, [this, onEndCallback] { Land(onEndCallback); });
}

void ItemView::Place(Vec2 position, Vec3 rotation, float scale) {
    GetTransform()->SetLocalPosition(Vec3(position, 0.0f));
    GetTransform()->SetLocalRotation(rotation);
    GetTransform()->SetLocalScale(Vec3(scale));
}

// The source's own value is dropped and the listener gets this view instead. The target is
// captured by reference, so it must be a member of this view and not a temporary.
void ItemView::Relay(const ObservableBase& source, const Event<Handle<ItemView>>& target) {
    _disposables += Observable<>(source).Subscribe(this, [this, &target] { target.Raise(this); });
}

void ItemView::Land(Action<> onEndCallback) {
    // The item is looked up again because it may have changed since the flight began; the callback
    // runs either way.
    if (const Handle<ItemBehaviourBridge> item = _item.As<ItemBehaviourBridge>()) {
        item->SetActive(false);
    }
    if (onEndCallback) {
        onEndCallback();
    }
    _animatorDisposable.Dispose();
}

void SubItemView::Describe(TypeBuilder<SubItemView>& type) {
    type.Field<&SubItemView::_positionOffset>("positionOffset")
        .Field<&SubItemView::_rotationOffset>("rotationOffset")
        .Field<&SubItemView::_scaleOffset>("scaleOffset");
}

void SubItemView::OnInstantiate(const Handle<ItemView>& view) {
    // A view with neither host is on the floor, where the part keeps its own transform. The bubble
    // and the recipe book share one set of offsets.
    if (!view || (!view->OrderItemView() && !view->RecipeListItemView())) {
        return;
    }
    GetTransform()->SetLocalPosition(Vec3(_positionOffset, 0.0f));
    GetTransform()->SetLocalRotation(_rotationOffset);
    GetTransform()->SetLocalScale(Vec3(_scaleOffset));
}

} // namespace Quill::FW2
