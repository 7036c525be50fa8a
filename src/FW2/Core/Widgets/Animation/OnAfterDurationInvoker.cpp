/*
 * Counts down in one-second ticks, then reveals a canvas group and raises a callback. The trigger
 * setting decides which lifecycle step starts the countdown, or leaves it to an outside call. Each
 * start hides the group, resets the label and replaces the running interval.
 */
#include "FW2/Core/Widgets/Animation/OnAfterDurationInvoker.h"

#include "Engine/Scene/Streams.h"

#include <string>

namespace Quill::FW2 {

QUILL_REGISTER(OnAfterDurationInvoker, BaseBehaviour);

void OnAfterDurationInvoker::Describe(TypeBuilder<OnAfterDurationInvoker>& type) {
    type.Field<&OnAfterDurationInvoker::_trigger>("trigger")
        .Field<&OnAfterDurationInvoker::_countdown>("countdown")
        .Field<&OnAfterDurationInvoker::_countdownTextReference>("countdownTextReference")
        .Field<&OnAfterDurationInvoker::_countdownText>("countdownText")
        .Field<&OnAfterDurationInvoker::_canvasGroupToReveal>("canvasGroupToReveal")
        .Field<&OnAfterDurationInvoker::_onAfterDurationCallback>("onAfterDurationCallback")
        .Method<&OnAfterDurationInvoker::OnTrigger>("OnTrigger");
}

void OnAfterDurationInvoker::HideCanvasGroup(CanvasGroup& group) {
    group.SetAlpha(0.0f);
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
}

void OnAfterDurationInvoker::ShowCanvasGroup(CanvasGroup& group) {
    group.SetAlpha(1.0f);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
}

void OnAfterDurationInvoker::OnAwake() {
    if (_trigger == Trigger::Created) {
        OnTrigger();
    }
}

void OnAfterDurationInvoker::OnEnable() {
    HideAndResetLabel();
    if (_trigger == Trigger::Enabled) {
        OnTrigger();
    }
}

void OnAfterDurationInvoker::OnFirstFrame() {
    if (_trigger == Trigger::FirstFrame) {
        OnTrigger();
    }
}

void OnAfterDurationInvoker::OnTrigger() {
    HideAndResetLabel();
    // The old interval must end before the new one starts, or two would advance the same tick
    // count.
    _disposable.Dispose();
    _ticks = 0;
    _disposable = Interval(1.0f).Subscribe(this, [this] { OnTick(); });
}

void OnAfterDurationInvoker::HideAndResetLabel() {
    if (_canvasGroupToReveal) {
        HideCanvasGroup(*_canvasGroupToReveal);
    }
    if (_countdownText) {
        ShowLabel(_countdown);
    }
}

void OnAfterDurationInvoker::ShowLabel(int seconds) {
    if (_countdownText) {
        _countdownText->SetText(_countdownTextReference.GetLocalizedString() + "(" + std::to_string(seconds) + ")");
    }
}

void OnAfterDurationInvoker::OnTick() {
    // With a countdown of 3, the ticks leave 2, 1 and 0, and the third reveals the group.
    // Countdowns of 0 and 1 both reveal on the first tick, since anything not above 0 ends the
    // wait.
    const int remaining = _countdown - _ticks - 1;
    ++_ticks;
    if (remaining > 0) {
        ShowLabel(remaining);
        return;
    }
    // Disposed before the callback, so a callback that calls OnTrigger starts a fresh interval
    // that is not cut off here.
    _disposable.Dispose();
    if (_canvasGroupToReveal) {
        ShowCanvasGroup(*_canvasGroupToReveal);
    }
    _onAfterDurationCallback.Raise();
}

} // namespace Quill::FW2
