/*
 * Counts coins from a popup's number over to the coin card's number. `Initialize` must come first,
 * as it stores the card's text, the amounts and the closing callback; `StartAnimating` then runs
 * the count as a routine, and `OnPopupClosing` hands control back through the callback. Disabling
 * the popup drops the callback and stops the count.
 */
#include "FW2/Core/Hub/Results/ResultsCoinPopup.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsCoinPopup, BaseBehaviour);

void ResultsCoinPopup::Describe(TypeBuilder<ResultsCoinPopup>& type) {
    type.Field<&ResultsCoinPopup::_coinToAddText>("coinToAddText")
        .Field<&ResultsCoinPopup::_delayAnimateDuration>("delayAnimateDuration")
        .Field<&ResultsCoinPopup::_addAnimateDuration>("addAnimateDuration")
        .Field<&ResultsCoinPopup::_onTextAnimationStart>("onTextAnimationStart")
        .Field<&ResultsCoinPopup::_onTextAnimationFinish>("onTextAnimationFinish")
        .Method<&ResultsCoinPopup::StartAnimating>("StartAnimating")
        .Method<&ResultsCoinPopup::OnPopupClosing>("OnPopupClosing");
}

void ResultsCoinPopup::Initialize(const Handle<Engine::Text>& coinContainerText, int currentCoins, int coinsToAdd,
                                  Action<> onPopupClosing) {
    _coinContainerText = coinContainerText;
    _currentCoins = currentCoins;
    _coinsToAdd = coinsToAdd;
    _onPopupClosingCallback = std::move(onPopupClosing);
    SetPopupText(AmountText::Figure(coinsToAdd, AmountText::AmountForm::Gain));
}

void ResultsCoinPopup::StartAnimating() {
    // Stopping the old routine first keeps two counts from writing to the same texts.
    StopCount();
    _textCoroutine = StartRoutine(AnimateTextCoroutine());
}

void ResultsCoinPopup::OnPopupClosing() {
    // The callback is taken out before it runs, so a second closing does nothing, and the callback
    // may call `Initialize` again without its new callback being wiped.
    std::exchange(_onPopupClosingCallback, nullptr).InvokeIfSet();
}

void ResultsCoinPopup::OnDisable() {
    // Content's own bindings stay; what code added goes.
    _onTextAnimationFinish.RemoveSubscribers();
    _onPopupClosingCallback = nullptr;
    StopCount();
}

void ResultsCoinPopup::StopCount() {
    _textCoroutine.Stop();
    _textCoroutine = {};
}

Routine ResultsCoinPopup::AnimateTextCoroutine() {
    const int target = _currentCoins + _coinsToAdd;
    co_await WaitSeconds(_delayAnimateDuration);
    float elapsed = 0.0f;
    // With a duration of 0 the loop is skipped, which also avoids dividing by 0, and the final
    // figures are set straight away.
    while (elapsed < _addAnimateDuration) {
        elapsed += Time::Delta();
        // From 100 coins with 50 to add, halfway through gives 125 on the card and 25 on the
        // popup. The clamp keeps a last long frame from overshooting 150.
        const double fraction = Clamp01(elapsed / _addAnimateDuration);
        const int cardValue = RoundToInt(_currentCoins + (target - _currentCoins) * fraction);
        const int popupValue = RoundToInt(_coinsToAdd * (1.0 - fraction));
        _onTextAnimationStart.Raise();
        SetCardText(cardValue);
        SetPopupText(AmountText::Figure(popupValue));
        co_await NextFrame();
    }
    // Sets the exact end figures, whatever rounding the last frame had.
    SetCardText(target);
    SetPopupText("0");
    _onTextAnimationFinish.Raise();
    _textCoroutine = {};
}

void ResultsCoinPopup::SetPopupText(const std::string& text) const {
    if (_coinToAddText) {
        _coinToAddText->SetText(text);
    }
}

void ResultsCoinPopup::SetCardText(int coins) const {
    if (_coinContainerText) {
        _coinContainerText->SetText(AmountText::Figure(coins));
    }
}

} // namespace Quill::FW2
