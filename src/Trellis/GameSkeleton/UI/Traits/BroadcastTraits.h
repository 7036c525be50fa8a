#pragma once

#include "Trellis/GameSkeleton/UI/Traits/InvokesOnUIViewEvents.h"

namespace Quill::Trellis {

/// Publishes the chosen transitions of its view on the channel.
class BroadcastsOnUIViewEvents final : public InvokesOnDirectUIViewEvents {
public:
    static void Describe(TypeBuilder<BroadcastsOnUIViewEvents>& type);

    UIViewEventTypes Events() const override { return _events; }

    void OnPresent(const UIViewTransitionEvent& event) override;
    void OnDismiss(const UIViewTransitionEvent& event) override;
    void OnShow(const UIViewTransitionEvent& event) override;
    void OnHide(const UIViewTransitionEvent& event) override;

private:
    UIViewEventTypes _events = UIViewEventTypes::None;
};

/// Hides its view when one on the same panels is shown, even if that is the view itself.
class HidesWhenSharingPanelsOnBroadcastShow final : public InvokesOnBroadcastUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnShow; }
    void OnShow(const UIViewTransitionEvent& event) override;

private:
    bool _isHiding = false;
};

/// Shows its view when one on the same panels is hidden, even if that is the view itself.
class ShowsWhenSharingPanelsOnBroadcastHide final : public InvokesOnBroadcastUIViewEvents {
public:
    UIViewEventTypes Events() const override { return UIViewEventTypes::OnHide; }
    void OnHide(const UIViewTransitionEvent& event) override;
};

} // namespace Quill::Trellis
