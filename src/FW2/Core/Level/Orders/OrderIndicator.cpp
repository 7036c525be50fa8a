/*
 * Shows a placed order in a bubble by binding its items to the views of a layout chosen by order
 * size. Attaching only subscribes to the order; the views are filled when the order reports that
 * it was placed, and showing follows at once. _currentViews holds the layout in use from then
 * until detaching, and both item lookup and Show depend on it. Showing and hiding play feedback
 * and raise events, while fading plays feedback alone. The remaining types set a combo text, fade
 * a bubble by handle and find the bubble belonging to a visitor slot.
 */
#include "FW2/Core/Level/Orders/OrderIndicator.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Level/Orders/OrderBehaviourBridge.h"
#include "FW2/Core/Mechanics/Visitors/IGameVisitorSlot.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(OrderIndicator, BaseBehaviour);
QUILL_REGISTER(OrderCombo, BaseBehaviour);
QUILL_REGISTER(OrderIndicatorInvoker, BaseBehaviour);
QUILL_REGISTER(GetOrderIndicatorFromVisitorSlot, ComponentGetter<OrderIndicator>);

void OrderGroup::Describe(TypeBuilder<OrderGroup>& type) {
    type.Field<&OrderGroup::Views>("views");
}

void OrderIndicator::Describe(TypeBuilder<OrderIndicator>& type) {
    type.Field<&OrderIndicator::_orderGroups>("orderGroups")
        .Field<&OrderIndicator::_bubbleRoot>("bubbleRoot")
        .Field<&OrderIndicator::_bubbleFeedback>("bubbleFeedback")
        .Field<&OrderIndicator::_fadeOutFeedback>("fadeOutFeedback")
        .Field<&OrderIndicator::_fadeInFeedback>("fadeInFeedback")
        .Field<&OrderIndicator::_onShow>("onShow")
        .Field<&OrderIndicator::_onHide>("onHide")
        .Field<&OrderIndicator::_onHidden>("onHidden")
        .Method<&OrderIndicator::Show>("Show")
        .Method<&OrderIndicator::Hide>("Hide")
        .Method<&OrderIndicator::OnHidden>("OnHidden")
        .Method<&OrderIndicator::FadeOut>("FadeOut")
        .Method<&OrderIndicator::FadeIn>("FadeIn");
}

// An empty order is ignored and leaves the current one attached; use DetachFromOrder to let go.
// Detaching has to come before the new subscription, because it clears _orderDisposables.
void OrderIndicator::AttachToOrder(const Handle<IOrder>& order) {
    if (!order) {
        return;
    }
    DetachFromOrder();
    _order = order;
    if (const Handle<OrderBehaviourBridge> bridge = order.As<OrderBehaviourBridge>()) {
        bridge->AttachIndicator(this);
    }
    _orderDisposables += order->OnPlacedAsObservable().Subscribe(this, &OrderIndicator::OnOrderPlaced);
}

// Can be called with nothing attached, as AttachToOrder does the first time. It frees the views
// and the link from the order, but does not call Hide, so taking the bubble away is a separate
// step.
void OrderIndicator::DetachFromOrder() {
    if (_currentViews) {
        for (const Handle<OrderItemView>& view : *_currentViews) {
            if (view) {
                view->DetachItem();
            }
        }
    }
    if (const Handle<OrderBehaviourBridge> bridge = _order.As<OrderBehaviourBridge>()) {
        bridge->DetachIndicator();
    }
    _order = nullptr;
    _orderDisposables.Clear();
    _currentViews.reset();
}

void OrderIndicator::OnOrderPlaced(const Handle<IOrder>& /*order*/) {
    if (!_order || _orderGroups.empty()) {
        return;
    }
    const std::vector<Handle<IItem>> items = _order->Items();
    // Layouts are expected in order of size, the one for a single item first. With three layouts,
    // 1 item gives index 0, 3 items give 2, and 5 items give min(2, 4) = 2. An empty order gives
    // -1, which is raised to 0.
    const int groupIndex = std::max(0, std::min(Count(_orderGroups) - 1, Count(items) - 1));
    _currentViews = _orderGroups[static_cast<size_t>(groupIndex)].Views;
    // Stops at the shorter of the two lists: five items in a layout of three views show the first
    // three, and views beyond the last item get nothing attached.
    for (size_t index = 0; index < _currentViews->size() && index < items.size(); ++index) {
        if (const Handle<OrderItemView>& view = (*_currentViews)[index]) {
            view->AttachItem(items[index]);
        }
    }
    Show();
}

// Searches just the layout in use, so it fails before the order is placed, after detaching, and
// for an item that found no room in the largest layout. The output is cleared first and stays
// empty on failure.
bool OrderIndicator::TryGetOrderItemView(const Handle<IItem>& item, Handle<OrderItemView>& orderItemView) const {
    orderItemView = nullptr;
    if (!item || !_currentViews || _currentViews->empty()) {
        return false;
    }
    orderItemView = FirstOrDefault(*_currentViews,
                                   [&item](const Handle<OrderItemView>& view) { return view && view->Item() == item; });
    return static_cast<bool>(orderItemView);
}

// Called before an order is placed, it has no views to show but still plays the bubble's feedback
// and raises the event.
void OrderIndicator::Show() {
    if (_currentViews) {
        for (const Handle<OrderItemView>& view : *_currentViews) {
            if (view) {
                view->OnShow();
            }
        }
    }
    if (_bubbleFeedback) {
        _bubbleFeedback->Play();
    }
    _onShow.Raise(this);
}

// Goes through the configured layouts instead of _currentViews, so it also works after
// DetachFromOrder has reset them. The event raised here marks the start of hiding; _onHidden is
// raised separately through OnHidden, which is registered so that it can be called by name.
void OrderIndicator::Hide() {
    for (const OrderGroup& group : _orderGroups) {
        for (const Handle<OrderItemView>& view : group.Views) {
            if (view) {
                view->OnHide();
            }
        }
    }
    if (_bubbleFeedback) {
        // Continues the same feedback player that Show started, so the feedback set up for the
        // bubble has to cover both directions.
        _bubbleFeedback->Resume();
    }
    _onHide.Raise(this);
}

// Unlike Hide, this neither touches the views nor raises an event, and it does nothing when no
// feedback is set.
void OrderIndicator::FadeOut() {
    if (_fadeOutFeedback) {
        _fadeOutFeedback->Play();
    }
}

void OrderIndicator::FadeIn() {
    if (_fadeInFeedback) {
        _fadeInFeedback->Play();
    }
}

// Scaling to zero keeps the object active, unlike deactivating it.
void OrderIndicator::OnAwake() {
    // The bubble's feedback brings it in when there is something to show.
    if (_bubbleRoot) {
        _bubbleRoot->SetLocalScale(Vec3(0.0f));
    }
}

void OrderCombo::Describe(TypeBuilder<OrderCombo>& type) {
    type.Field<&OrderCombo::_earnedText>("earnedText").Method<&OrderCombo::SetEarned>("SetEarned");
}

// Writes the bare number, so 25 becomes "25"; any sign or currency mark has to come from elsewhere
// in the label.
void OrderCombo::SetEarned(int earned) {
    if (_earnedText) {
        _earnedText->SetText(std::to_string(earned));
    }
}

void OrderIndicatorInvoker::Describe(TypeBuilder<OrderIndicatorInvoker>& type) {
    type.Method<&OrderIndicatorInvoker::FadeOut>("FadeOut").Method<&OrderIndicatorInvoker::FadeIn>("FadeIn");
}

// Plays the indicator's private feedback directly, as a friend, instead of calling its FadeOut. A
// step added to OrderIndicator::FadeOut would therefore not run from here; the same holds for
// FadeIn.
void OrderIndicatorInvoker::FadeOut(const Handle<OrderIndicator>& indicator) {
    if (indicator && indicator->_fadeOutFeedback) {
        indicator->_fadeOutFeedback->Play();
    }
}

void OrderIndicatorInvoker::FadeIn(const Handle<OrderIndicator>& indicator) {
    if (indicator && indicator->_fadeInFeedback) {
        indicator->_fadeInFeedback->Play();
    }
}

// The lambdas pick the slot overloads, since the using-declarations also bring in the base's
// versions under the same names and a bare member pointer would be ambiguous.
void GetOrderIndicatorFromVisitorSlot::Describe(TypeBuilder<GetOrderIndicatorFromVisitorSlot>& type) {
    type.Base<ComponentGetter<OrderIndicator>>()
        .Method<[](GetOrderIndicatorFromVisitorSlot& self, const Handle<IVisitorSlot>& slot) { self.Get(slot); }>("Get")
        .Method<[](GetOrderIndicatorFromVisitorSlot& self, const Handle<IVisitorSlot>& slot) {
            self.GetAndCache(slot);
        }>("GetAndCache")
        .Method<[](GetOrderIndicatorFromVisitorSlot& self, const Handle<IVisitorSlot>& slot) { self.Cache(slot); }>(
            "Cache");
}

// The cast to Component selects the base's overload, so this does not call itself. A slot that is
// not a component is skipped silently; GetAndCache and Cache work the same way.
void GetOrderIndicatorFromVisitorSlot::Get(const Handle<IVisitorSlot>& slot) {
    if (const Handle<Component> component = slot.As<Component>()) {
        Get(component);
    }
}

void GetOrderIndicatorFromVisitorSlot::GetAndCache(const Handle<IVisitorSlot>& slot) {
    if (const Handle<Component> component = slot.As<Component>()) {
        GetAndCache(component);
    }
}

void GetOrderIndicatorFromVisitorSlot::Cache(const Handle<IVisitorSlot>& slot) {
    if (const Handle<Component> component = slot.As<Component>()) {
        Cache(component);
    }
}

// Accepts only a component that is an IGameVisitorSlot, which is narrower than the IVisitorSlot
// taken by the public methods. For anything else the target is set to empty and the result is
// false.
bool GetOrderIndicatorFromVisitorSlot::TryFindTarget(const Handle<Component>& component,
                                                     Handle<OrderIndicator>& target) const {
    // The slot carries its bubble on its own object or below it.
    const Handle<Component> slot = component.Is<IGameVisitorSlot>() ? component : nullptr;
    // Inactive objects are included so that a bubble that is switched off at the moment is still
    // found.
    target = slot ? slot->GetComponentInChildren<OrderIndicator>(Inactive::Include) : nullptr;
    return static_cast<bool>(target);
}

} // namespace Quill::FW2
