/*
 * Connects four virtual transition handlers to the view events that a derived trait asks for. On
 * enabling, each event type goes through one helper, which checks it against the trait's flags and
 * then subscribes either to the broadcast channel or to the trait's own view. The subscriptions
 * collect in one set, which disabling clears.
 */
#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIViewEvents.h"

#include "Trellis/GameSkeleton/UI/Signals/UIViewEventChannel.h"

namespace Quill::Trellis {

QUILL_REGISTER(InvokesOnUIViewEvents, UITrait);
QUILL_REGISTER(InvokesOnDirectUIViewEvents, InvokesOnUIViewEvents);
QUILL_REGISTER(InvokesOnBroadcastUIViewEvents, InvokesOnUIViewEvents);

void InvokesOnUIViewEvents::Describe(TypeBuilder<InvokesOnUIViewEvents>& type) {
    type.Method<&InvokesOnUIViewEvents::OnPresent>("OnPresent")
        .Method<&InvokesOnUIViewEvents::OnDismiss>("OnDismiss")
        .Method<&InvokesOnUIViewEvents::OnShow>("OnShow")
        .Method<&InvokesOnUIViewEvents::OnHide>("OnHide");
}

template <class Signal>
void InvokesOnUIViewEvents::Listen(UIViewEventTypes type, Source source, Handler handler) {
    // `Events()` is a mask: a trait that returns OnPresent and OnHide, 1 | 8 = 9, gets past this
    // for those two and stops here for OnDismiss (2) and OnShow (4).
    if (!HasFlag(Events(), type)) {
        return;
    }
    if (Scope() == UIViewEventScope::Broadcast) {
        _transitionSubscriptions += UIViewEventBroadcaster::Subscribe<Signal>(this, handler);
    } else if (HasView()) {
        // `source` points to a member of `IUIView`, so it needs a view to be called on. A direct
        // trait without one subscribes to nothing.
        _transitionSubscriptions += ((*View()).*source)().Subscribe(this, handler);
    }
}

void InvokesOnUIViewEvents::OnEnable() {
    if (!SubscribesOnEnable()) {
        return;
    }
    using Self = InvokesOnUIViewEvents;
    Listen<OnUIViewPresentEvent>(UIViewEventTypes::OnPresent, &IUIView::OnPresentAsObservable, &Self::OnPresent);
    Listen<OnUIViewDismissEvent>(UIViewEventTypes::OnDismiss, &IUIView::OnDismissAsObservable, &Self::OnDismiss);
    Listen<OnUIViewShowEvent>(UIViewEventTypes::OnShow, &IUIView::OnShowAsObservable, &Self::OnShow);
    Listen<OnUIViewHideEvent>(UIViewEventTypes::OnHide, &IUIView::OnHideAsObservable, &Self::OnHide);
}

void InvokesOnDirectUIViewEvents::Describe(TypeBuilder<InvokesOnDirectUIViewEvents>& type) {
    type.Field<&InvokesOnDirectUIViewEvents::_subscribesOnEnable>("subscribesOnEnable");
}

} // namespace Quill::Trellis
