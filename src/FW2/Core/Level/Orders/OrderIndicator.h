#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Items/Orders/OrderItemView.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Vellum/Core/Visitors/IVisitorSlot.h"

#include <optional>
#include <vector>

namespace Quill::Engine {
class Text;
}

namespace Quill::FW2 {

class VisitorSlotBehaviour;

/// The layout of a bubble for orders of one size.
struct OrderGroup {
    static void Describe(TypeBuilder<OrderGroup>& type);

    std::vector<Handle<OrderItemView>> Views;
};

/// The bubble over a visitor slot that shows what its visitor ordered, one entry per item, with a check mark for
/// each that has been served.
class OrderIndicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderIndicator>& type);

    const std::vector<OrderGroup>& OrderGroups() const { return _orderGroups; }

    void AttachToOrder(const Handle<IOrder>& order);
    void DetachFromOrder();
    /// Fills the entries of the layout that fits the order's size; the largest serves bigger orders.
    void OnOrderPlaced(const Handle<IOrder>& order);
    bool TryGetOrderItemView(const Handle<IItem>& item, Handle<OrderItemView>& orderItemView) const;
    void Show();
    /// Hides the entries of every layout, also of those not in use.
    void Hide();
    void OnHidden() { _onHidden.Raise(this); }
    void FadeOut();
    void FadeIn();

    Observable<Handle<OrderIndicator>> OnShowAsObservable() const { return _onShow; }
    Observable<Handle<OrderIndicator>> OnHideAsObservable() const { return _onHide; }
    Observable<Handle<OrderIndicator>> OnHiddenAsObservable() const { return _onHidden; }

private:
    friend class OrderIndicatorInvoker;

    void OnAwake() override;
    void OnDestroy() override { _orderDisposables.Clear(); }

    std::vector<OrderGroup> _orderGroups;
    Handle<Transform> _bubbleRoot;
    Handle<FeedbackPlayer> _bubbleFeedback;
    Handle<FeedbackPlayer> _fadeOutFeedback;
    Handle<FeedbackPlayer> _fadeInFeedback;
    Event<Handle<OrderIndicator>> _onShow;
    Event<Handle<OrderIndicator>> _onHide;
    Event<Handle<OrderIndicator>> _onHidden;
    Handle<IOrder> _order;
    Subscriptions _orderDisposables;
    std::optional<std::vector<Handle<OrderItemView>>> _currentViews;
};

/// The floating label of the coins that a serve combo earned.
class OrderCombo final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderCombo>& type);

    void SetEarned(int earned);

private:
    Handle<Text> _earnedText;
};

/// Fades a bubble from scene data.
class OrderIndicatorInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OrderIndicatorInvoker>& type);

    void FadeOut(const Handle<OrderIndicator>& indicator);
    void FadeIn(const Handle<OrderIndicator>& indicator);
};

/// Raises the order bubble of a visitor slot that an event hands it.
class GetOrderIndicatorFromVisitorSlot final : public ComponentGetter<OrderIndicator> {
public:
    static void Describe(TypeBuilder<GetOrderIndicatorFromVisitorSlot>& type);

    using ComponentGetter<OrderIndicator>::Get;
    using ComponentGetter<OrderIndicator>::GetAndCache;
    using ComponentGetter<OrderIndicator>::Cache;

    void Get(const Handle<IVisitorSlot>& slot);
    void GetAndCache(const Handle<IVisitorSlot>& slot);
    void Cache(const Handle<IVisitorSlot>& slot);

protected:
    bool TryFindTarget(const Handle<Component>& component, Handle<OrderIndicator>& target) const override;
};

} // namespace Quill::FW2
