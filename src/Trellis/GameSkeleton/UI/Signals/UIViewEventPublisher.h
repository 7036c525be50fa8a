#pragma once

#include "Trellis/GameSkeleton/UI/Signals/UIViewEventChannel.h"
#include "Trellis/Signals/SignalPublisher.h"

namespace Quill::Trellis {

/// Puts on the channel the transitions that content binds to it.
class UIViewEventPublisher : public ScopedSignalPublisher<UIViewEventBroadcaster> {
public:
    static void Describe(TypeBuilder<UIViewEventPublisher>& type);

    void OnPresent(const UIViewTransitionEvent& event) { Publish(OnUIViewPresentEvent{event}); }
    void OnDismiss(const UIViewTransitionEvent& event) { Publish(OnUIViewDismissEvent{event}); }
    void OnShow(const UIViewTransitionEvent& event) { Publish(OnUIViewShowEvent{event}); }
    void OnHide(const UIViewTransitionEvent& event) { Publish(OnUIViewHideEvent{event}); }
};

} // namespace Quill::Trellis
