/*
 * Lets tooltips displace one another through a broadcast. Showing one publishes its instance
 * number, and an enabled instance that is visible and has another number marks itself hidden and
 * raises its hide event. What takes the tooltip off the screen is bound to that event; here only
 * the visible flag is kept.
 */
#include "FW2/Core/Widgets/Tooltips/TooltipFallbackDismiss.h"

#include "Engine/Core/Global.h"
#include "FW2/Core/Events/ScreenSignals.h"

namespace Quill::FW2 {

QUILL_REGISTER(TooltipFallbackDismiss, BaseBehaviour);

namespace {

/// Numbers the tooltips of a run, so that each knows its own signal.
struct TooltipInstanceCounter {
    int last = 0;
};

} // namespace

void TooltipFallbackDismiss::Describe(TypeBuilder<TooltipFallbackDismiss>& type) {
    using Self = TooltipFallbackDismiss;
    type.Field<&Self::_touchEventDispatcher>("touchEventDispatcher")
        .Field<&Self::_reminderCount>("reminderCount")
        .Field<&Self::_onHideRequested>("onHideRequested")
        .Method<&Self::Show>("Show")
        .Method<&Self::Hide>("Hide")
        .Method<&Self::RequestHide>("RequestHide")
        .Method<&Self::ReinforceTouchEventDispatcher>("ReinforceTouchEventDispatcher");
}

void TooltipFallbackDismiss::OnAwake() {
    // Counts before it assigns, so the first tooltip gets 1 and 0 remains the number of one that
    // has not woken.
    _instanceId = ++Global<TooltipInstanceCounter>().last;
}

void TooltipFallbackDismiss::OnEnable() {
    _tooltipShown += GameSessionEventBroadcaster::Subscribe<TooltipShownEventData>(
        this, [this](const TooltipShownEventData& data) { OnTooltipShown(data); });
}

void TooltipFallbackDismiss::Show() {
    if (_isVisible) {
        return;
    }
    _isVisible = true;
    GameSessionEventBroadcaster::Publish(TooltipShownEventData{.sourceInstanceId = _instanceId});
}

void TooltipFallbackDismiss::OnTooltipShown(const TooltipShownEventData& data) {
    // The sender is subscribed too, so it has to know its own signal: when 2 is shown while 1 is
    // visible, 1 hides and 2 ignores the number 2.
    if (_isVisible && data.sourceInstanceId != _instanceId) {
        _isVisible = false;
        _onHideRequested.Raise();
    }
}

void TooltipFallbackDismiss::RequestHide() {
    if (_isVisible) {
        // Cleared before the event, so a listener that calls `RequestHide` again raises nothing
        // more.
        _isVisible = false;
        _onHideRequested.Raise();
    }
}

void TooltipFallbackDismiss::ReinforceTouchEventDispatcher() {
    if (!_touchEventDispatcher) {
        return;
    }
    // A count of zero or less leaves the dispatcher untouched; otherwise it ends enabled, whatever
    // it was before.
    for (int reminder = 0; reminder < _reminderCount; ++reminder) {
        _touchEventDispatcher->SetEnabled(false);
        _touchEventDispatcher->SetEnabled(true);
    }
}

} // namespace Quill::FW2
