#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Routine.h"
#include "Engine/Core/Curve.h"
#include "Engine/Graphics/Materials/MaterialProperties.h"
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "FW2/Core/Items/Views/ItemView.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <optional>

namespace Quill::Engine {
class FeedbackPlayer;
class SpriteRenderer;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// The check mark of a bubble entry, revealed by its material once the item has been served.
class OrderCheckView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderCheckView>& type);

    void Play();
    void ResetMaterial() { UpdateMaterial(0.0f); }
    void UpdateMaterial(float progress);
    /// At once, or when a running reveal ends, which it then cuts short.
    void AnimateExit();

    Observable<> OnFinishRevealAsObservable() const { return _onFinishReveal; }

private:
    void OnEnable() override;
    Routine Reveal();
    void PlayExit();

    Handle<SpriteRenderer> _checkSprite;
    float _duration = 1.0f;
    Curve _animationCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Vec2 _revealData{0.0f, 0.08f};
    Handle<FeedbackPlayer> _exitFeedback;
    Event<> _onStartReveal;
    Event<> _onFinishReveal;
    std::optional<MaterialProperties> _propertyBlock;
    RoutineHandle _playRoutine;
    bool _hideOnEnd = false;
};

/// One entry of an order bubble: the item ordered, its visual, and a check mark once it is served.
class OrderItemView final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderItemView>& type);

    Handle<IItem> Item() const { return _item; }
    Handle<FW2::ItemView> ItemView() const { return _itemView; }
    Handle<SceneObject> ViewRoot() const { return _viewRoot; }

    void AttachItem(const Handle<IItem>& item);
    void DetachItem();
    /// Takes the place of the view before, which is destroyed.
    void AssignItemView(const Handle<FW2::ItemView>& view);
    /// Flies the served item's visual in, and shows the check at the end.
    void OnAddedFulfilledState(const Ref<IItemState>& state);
    void DoCheckAnimation();
    void InstantiateItemView();
    void OnShow();
    /// Hides the entry's visual half a second later, or at once when the entry is not shown.
    void OnHide();
    void HideViewRoot();

    Observable<Handle<OrderItemView>> OnShowAsObservable() const { return _onShow; }
    Observable<Handle<OrderItemView>> OnHideAsObservable() const { return _onHide; }
    Observable<Handle<OrderItemView>> OnFulfilledAsObservable() const { return _onFulfilled; }
    Observable<Handle<OrderItemView>> OnItemAssignedAsObservable() const { return _onItemAssigned; }
    Observable<Handle<OrderItemView>> OnItemUnassignedAsObservable() const { return _onItemUnassigned; }
    Observable<Handle<OrderItemView>> OnAssignedViewAsObservable() const { return _onAssignedView; }
    Observable<AssetReference> OnInstantiateItemViewAsObservable() const { return _onInstantiateItemView; }

private:
    void OnDestroy() override { DetachItem(); }
    Routine HideViewRootLater();

    Handle<SceneObject> _orderCheckObject;
    Handle<OrderCheckView> _orderCheckView;
    Handle<SceneObject> _viewRoot;
    Event<AssetReference> _onInstantiateItemView;
    Event<Handle<OrderItemView>> _onAssignedView;
    Event<Handle<OrderItemView>> _onShow;
    Event<Handle<OrderItemView>> _onHide;
    Event<Handle<OrderItemView>> _onFulfilled;
    Event<Handle<OrderItemView>> _onItemAssigned;
    Event<Handle<OrderItemView>> _onItemUnassigned;
    Subscriptions _stateDisposable;
    Handle<IItem> _item;
    Handle<FW2::ItemView> _itemView;
};

/// Makes the visual of a bubble entry's item, placed as a bubble wants it.
class OrderItemViewInstantiator final : public DynamicRuntimeInstantiator<FW2::ItemView> {
public:
    static void Describe(TypeBuilder<OrderItemViewInstantiator>& type);

private:
    void OnInstantiated(const Handle<FW2::ItemView>& instance) override;

    Handle<OrderItemView> _orderItemView;
};

} // namespace Quill::FW2
