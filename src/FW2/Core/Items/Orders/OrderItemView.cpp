/*
 * Takes an order bubble's entry from its item to its check mark. An attached item is watched for a
 * fulfilled state; when one comes, the served item's view flies to the entry's root, and its
 * landing swaps that root for the check, which a routine reveals frame by frame through material
 * properties. Showing an entry asks by event for a view of its item, so the item has to be
 * attached first. Hiding detaches the item at once, but on an active entry the visuals stay for a
 * short delay.
 */
#include "FW2/Core/Items/Orders/OrderItemView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "FW2/Core/Items/Views/ItemBehaviourBridge.h"
#include "Vellum/Core/Items/ItemStates.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(OrderCheckView, BaseBehaviour);
QUILL_REGISTER(OrderItemView, BaseBehaviour);
QUILL_REGISTER(OrderItemViewInstantiator, DynamicRuntimeInstantiatorCore);

namespace {

constexpr std::string_view RevealProgress = "_RevealProgress";
constexpr std::string_view OutlineSize = "_OutlineSize";
/// A revealed check stays fully drawn, past the curve's end.
constexpr float RevealedProgress = 1.1f;
constexpr float HideDelay = 0.5f;

} // namespace

void OrderCheckView::Describe(TypeBuilder<OrderCheckView>& type) {
    type.Field<&OrderCheckView::_checkSprite>("checkSprite")
        .Field<&OrderCheckView::_duration>("duration")
        .Field<&OrderCheckView::_animationCurve>("animationCurve")
        .Field<&OrderCheckView::_revealData>("revealData")
        .Field<&OrderCheckView::_exitFeedback>("exitFeedback")
        .Field<&OrderCheckView::_onStartReveal>("onStartReveal")
        .Field<&OrderCheckView::_onFinishReveal>("onFinishReveal")
        .Method<&OrderCheckView::Play>("Play")
        .Method<&OrderCheckView::ResetMaterial>("ResetMaterial")
        .Method<&OrderCheckView::AnimateExit>("AnimateExit");
}

void OrderCheckView::Play() {
    // Two reveals at once would both write the same material, so the earlier one ends first.
    _playRoutine.Stop();
    _playRoutine = StartRoutine(Reveal());
}

// Does nothing until OnEnable has made the property block, or when no sprite is set.
void OrderCheckView::UpdateMaterial(float progress) {
    if (!_propertyBlock || !_checkSprite) {
        return;
    }
    *_propertyBlock = _checkSprite->Properties();
    // The block starts as a copy of the sprite's current properties, so writing it back changes
    // these two values and keeps the others.
    _propertyBlock->SetFloat(RevealProgress, progress);
    _propertyBlock->SetFloat(OutlineSize, _revealData.y);
    _checkSprite->Properties() = *_propertyBlock;
}

void OrderCheckView::AnimateExit() {
    if (!_playRoutine) {
        PlayExit();
        return;
    }
    // The running reveal reads this at its next loop test, leaves the loop and plays the exit
    // itself.
    _hideOnEnd = true;
}

void OrderCheckView::OnEnable() {
    if (!_propertyBlock) {
        _propertyBlock.emplace();
    }
    UpdateMaterial(0.0f);
}

Routine OrderCheckView::Reveal() {
    _onStartReveal.Raise();
    float elapsed = 0.0f;
    // With a duration of 1 and frames of 0.25, the curve is read at 0, 0.25, 0.5 and 0.75, and the
    // end value follows. A duration of 0 skips the loop, so the division is not reached.
    while (elapsed < _duration && !_hideOnEnd) {
        UpdateMaterial(_animationCurve.Evaluate(std::clamp(elapsed / _duration, 0.0f, 1.0f)));
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    _onFinishReveal.Raise();
    UpdateMaterial(RevealedProgress);
    // Cleared before the exit, so that a later AnimateExit finds no reveal running and plays at
    // once instead of setting a flag that nothing would read.
    _playRoutine = {};
    if (_hideOnEnd) {
        PlayExit();
    }
    // Left set, it would cut the next reveal short at its first test.
    _hideOnEnd = false;
}

void OrderCheckView::PlayExit() {
    if (_exitFeedback) {
        _exitFeedback->Play();
    }
}

void OrderItemView::Describe(TypeBuilder<OrderItemView>& type) {
    type.Field<&OrderItemView::_orderCheckObject>("orderCheckObject")
        .Field<&OrderItemView::_orderCheckView>("orderCheckView")
        .Field<&OrderItemView::_viewRoot>("viewRoot")
        .Field<&OrderItemView::_onInstantiateItemView>("onInstantiateItemView")
        .Field<&OrderItemView::_onAssignedView>("onAssignedView")
        .Field<&OrderItemView::_onShow>("onShow")
        .Field<&OrderItemView::_onHide>("onHide")
        .Field<&OrderItemView::_onFulfilled>("onFulfilled")
        .Field<&OrderItemView::_onItemAssigned>("onItemAssigned")
        .Field<&OrderItemView::_onItemUnassigned>("onItemUnassigned")
        .Method<&OrderItemView::AssignItemView>("AssignItemView")
        .Method<&OrderItemView::DoCheckAnimation>("DoCheckAnimation")
        .Method<&OrderItemView::HideViewRoot>("HideViewRoot");
}

void OrderItemView::AttachItem(const Handle<IItem>& item) {
    // Drops the subscription to the item before, so that its states no longer reach this entry.
    // The unassigned event is raised even if there was no item.
    DetachItem();
    _item = item;
    if (_orderCheckObject) {
        _orderCheckObject->SetActive(false);
    }
    if (item) {
        _stateDisposable += item->OnStateAddedAsObservable()
                                .Where([](const Ref<IItemState>& state) { return state.Is<IFulfilledItemState>(); })
                                .Subscribe(this, &OrderItemView::OnAddedFulfilledState);
    }
    _onItemAssigned.Raise(this);
}

void OrderItemView::DetachItem() {
    _item = nullptr;
    _stateDisposable.Clear();
    _onItemUnassigned.Raise(this);
}

void OrderItemView::AssignItemView(const Handle<FW2::ItemView>& view) {
    // Assigning the same view again keeps it, and only raises the event.
    if (_itemView && _itemView != view) {
        Destroy(_itemView->GetObject());
    }
    _itemView = view;
    _onAssignedView.Raise(this);
}

void OrderItemView::OnAddedFulfilledState(const Ref<IItemState>& state) {
    const Ref<IFulfilledItemState> fulfilled = state.As<IFulfilledItemState>();
    // Null when the served item is not an ItemBehaviourBridge; there is then no flight and no
    // check, but the fulfilled event is still raised.
    const Handle<ItemBehaviourBridge> served = fulfilled ? fulfilled->ServedItem().As<ItemBehaviourBridge>() : nullptr;
    if (served && served->View() && _viewRoot) {
        served->View()->FlyTo(_viewRoot->GetTransform(), WhileAlive(this, [this] { DoCheckAnimation(); }));
    }
    _onFulfilled.Raise(this);
}

void OrderItemView::DoCheckAnimation() {
    if (_orderCheckObject) {
        // Comes before Play: if the check view lies in this object, enabling it sets its progress
        // back to 0.
        _orderCheckObject->SetActive(true);
    }
    if (_orderCheckView) {
        _orderCheckView->Play();
    }
    if (_viewRoot) {
        _viewRoot->SetActive(false);
    }
}

// Does not load the view itself: it raises the asset to load, and a finished view is taken in by
// AssignItemView. Without an item the reference stays unset and no event is raised.
void OrderItemView::InstantiateItemView() {
    const Ref<IItemDefinition> definition = _item ? _item->Definition() : nullptr;
    const AssetReference view =
        definition ? DefaultItemAsset(definition->Config(), Constants::ItemAssetType::View) : AssetReference();
    if (view.IsSet()) {
        _onInstantiateItemView.Raise(view);
    }
}

void OrderItemView::OnShow() {
    InstantiateItemView();
    if (_viewRoot) {
        _viewRoot->SetActive(true);
    }
    _onShow.Raise(this);
}

void OrderItemView::OnHide() {
    DetachItem();
    _onHide.Raise(this);
    // The delayed form needs a routine, which is started only on an active entry.
    if (IsActiveAndEnabled()) {
        StartRoutine(HideViewRootLater());
    } else {
        HideViewRoot();
    }
}

void OrderItemView::HideViewRoot() {
    if (_orderCheckView) {
        _orderCheckView->AnimateExit();
    }
    if (_viewRoot) {
        _viewRoot->SetActive(false);
    }
}

Routine OrderItemView::HideViewRootLater() {
    co_await WaitSeconds(HideDelay);
    HideViewRoot();
}

void OrderItemViewInstantiator::Describe(TypeBuilder<OrderItemViewInstantiator>& type) {
    type.Base<DynamicRuntimeInstantiator<FW2::ItemView>>().Field<&OrderItemViewInstantiator::_orderItemView>(
        "orderItemView");
}

void OrderItemViewInstantiator::OnInstantiated(const Handle<FW2::ItemView>& instance) {
    if (instance) {
        // The view learns its entry before the base class handles the new instance.
        instance->OnInstantiate(_orderItemView);
    }
    DynamicRuntimeInstantiator::OnInstantiated(instance);
}

} // namespace Quill::FW2
