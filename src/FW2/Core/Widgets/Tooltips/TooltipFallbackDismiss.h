#pragma once

#include "Engine/Scene/Component.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

struct TooltipShownEventData;

/// Keeps at most one of the tooltips that carry it on screen: showing one asks every other to hide.
class TooltipFallbackDismiss final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TooltipFallbackDismiss>& type);

    bool IsVisible() const { return _isVisible; }
    int InstanceId() const { return _instanceId; }

    void Show();
    /// Only marks it hidden.
    void Hide() { _isVisible = false; }
    void RequestHide();
    /// Restarts the touch watch, which then observes touches anew.
    void ReinforceTouchEventDispatcher();

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override { _tooltipShown.Clear(); }
    void OnTooltipShown(const TooltipShownEventData& data);

    /// Whatever watches the touches that should close the tooltip.
    Handle<Component> _touchEventDispatcher;
    int _reminderCount = 3;
    Event<> _onHideRequested;
    bool _isVisible = false;
    int _instanceId = 0;
    Subscriptions _tooltipShown;
};

} // namespace Quill::FW2
