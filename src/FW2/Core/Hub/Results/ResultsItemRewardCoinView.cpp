/*
 * Runs the coin card's count-up as a chain of popups. SetCoins shows the starting amount and
 * queues the sources, StartAnimatingCoinTally waits out the delay, and AnimateCoinTally then takes
 * one source per call. It hands itself to the popup as the callback, so the queue is walked until
 * it is empty and the tally's callback runs. SetCoins has to come first, because a tally started
 * on an empty queue ends at once.
 */
#include "FW2/Core/Hub/Results/ResultsItemRewardCoinView.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Hub/Results/ResultsCoinPopup.h"
#include "FW2/Core/Hub/Results/ResultsTooltipContentView.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultsItemRewardCoinView, ResultsItemRewardView);

void ResultsItemRewardCoinView::Describe(TypeBuilder<ResultsItemRewardCoinView>& type) {
    type.Field<&ResultsItemRewardCoinView::_coinPopupPayments>("coinPopupPayments")
        .Field<&ResultsItemRewardCoinView::_coinPopupCombos>("coinPopupCombos")
        .Field<&ResultsItemRewardCoinView::_coinPopupTips>("coinPopupTips")
        .Field<&ResultsItemRewardCoinView::_tooltipContentRewards>("tooltipContentRewards")
        .Field<&ResultsItemRewardCoinView::_tooltipContentPayment>("tooltipContentPayment")
        .Field<&ResultsItemRewardCoinView::_tooltipContentCombos>("tooltipContentCombos")
        .Field<&ResultsItemRewardCoinView::_tooltipContentTips>("tooltipContentTips")
        .Field<&ResultsItemRewardCoinView::_tallyInitialDelay>("tallyInitialDelay")
        .Method<&ResultsItemRewardCoinView::StartAnimatingCoinTally>("StartAnimatingCoinTally");
}

void ResultsItemRewardCoinView::SetCoins(int paymentCoins, int comboCoins, int tipCoins, int rewardCoins,
                                         Action<> callbackTally) {
    // With rewards 50, payments 120, combos 0 and tips 30, the card opens at 50, the queue holds
    // 120 and 30, and the running total goes 50, 170, 200.
    _currentCoins = rewardCoins;
    SetText(AmountText::Figure(rewardCoins));
    if (rewardCoins >= 1 && _tooltipContentRewards) {
        _tooltipContentRewards->SetCountAndEnable(rewardCoins);
    }
    // The order here is the order in which the popups play.
    const CoinPopupDetails sources[] = {
        {_coinPopupPayments, paymentCoins}, {_coinPopupCombos, comboCoins}, {_coinPopupTips, tipCoins}};
    for (const CoinPopupDetails& source : sources) {
        // A source of zero gets no popup. If all three are zero, the first AnimateCoinTally call
        // goes straight to OnTallyDone.
        if (source.AmountToAdd >= 1) {
            _coinPopupDetailsQueue.push_back(source);
        }
    }
    if (_tooltipContentPayment) {
        _tooltipContentPayment->SetCount(paymentCoins);
    }
    if (_tooltipContentCombos) {
        _tooltipContentCombos->SetCount(comboCoins);
    }
    if (_tooltipContentTips) {
        _tooltipContentTips->SetCount(tipCoins);
    }
    _onTallyDone = std::move(callbackTally);
}

void ResultsItemRewardCoinView::StartAnimatingCoinTally() {
    StartRoutine(AnimateAfterDelay());
}

Routine ResultsItemRewardCoinView::AnimateAfterDelay() {
    co_await WaitSeconds(_tallyInitialDelay);
    AnimateCoinTally();
}

void ResultsItemRewardCoinView::AnimateCoinTally() {
    if (_coinPopupDetailsQueue.empty()) {
        OnTallyDone();
        return;
    }
    // Copied, not referenced, because pop_front destroys the element.
    const CoinPopupDetails next = _coinPopupDetailsQueue.front();
    _coinPopupDetailsQueue.pop_front();
    if (next.CoinPopup) {
        next.CoinPopup->Initialize(Text(), _currentCoins, next.AmountToAdd,
                                   WhileAlive(this, [this] { AnimateCoinTally(); }));
        next.CoinPopup->GetObject()->SetActive(true);
    }
    // Added after Initialize, which needs the total before this source; the next popup starts from
    // the new sum.
    _currentCoins += next.AmountToAdd;
}

void ResultsItemRewardCoinView::OnTallyDone() {
    // The member is emptied before the call, so a second or nested OnTallyDone finds nothing to
    // run.
    std::exchange(_onTallyDone, nullptr).InvokeIfSet();
}

} // namespace Quill::FW2
