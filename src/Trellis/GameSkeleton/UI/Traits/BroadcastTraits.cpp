#include "Trellis/GameSkeleton/UI/Traits/BroadcastTraits.h"

#include "Trellis/GameSkeleton/UI/Signals/UIViewEventChannel.h"

namespace Quill::Trellis {

namespace {

bool DoViewsSharePanels(const Handle<IUIView>& first, const Handle<IUIView>& second) {
    return first && second && first->SharesPanelsWith(*second);
}

} // namespace

QUILL_REGISTER(BroadcastsOnUIViewEvents, InvokesOnDirectUIViewEvents);
QUILL_REGISTER(HidesWhenSharingPanelsOnBroadcastShow, InvokesOnBroadcastUIViewEvents);
QUILL_REGISTER(ShowsWhenSharingPanelsOnBroadcastHide, InvokesOnBroadcastUIViewEvents);

void BroadcastsOnUIViewEvents::Describe(TypeBuilder<BroadcastsOnUIViewEvents>& type) {
    type.Field<&BroadcastsOnUIViewEvents::_events>("events");
}

void BroadcastsOnUIViewEvents::OnPresent(const UIViewTransitionEvent& event) {
    UIViewEventBroadcaster::Publish(OnUIViewPresentEvent{event});
}

void BroadcastsOnUIViewEvents::OnDismiss(const UIViewTransitionEvent& event) {
    UIViewEventBroadcaster::Publish(OnUIViewDismissEvent{event});
}

void BroadcastsOnUIViewEvents::OnShow(const UIViewTransitionEvent& event) {
    UIViewEventBroadcaster::Publish(OnUIViewShowEvent{event});
}

void BroadcastsOnUIViewEvents::OnHide(const UIViewTransitionEvent& event) {
    UIViewEventBroadcaster::Publish(OnUIViewHideEvent{event});
}

void HidesWhenSharingPanelsOnBroadcastShow::OnShow(const UIViewTransitionEvent& event) {
    // A view that has both panel traits and publishes both transitions would otherwise hide and show without end.
    if (_isHiding || !DoViewsSharePanels(View(), event.view)) {
        return;
    }
    _isHiding = true;
    const Finally reset([this] { _isHiding = false; });
    View()->Hide(View());
}

void ShowsWhenSharingPanelsOnBroadcastHide::OnHide(const UIViewTransitionEvent& event) {
    if (DoViewsSharePanels(View(), event.view)) {
        View()->Show(View());
    }
}

} // namespace Quill::Trellis
