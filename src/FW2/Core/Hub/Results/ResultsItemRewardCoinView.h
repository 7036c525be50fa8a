#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Hub/Results/ResultsItemRewardView.h"

#include <deque>

namespace Quill::FW2 {

class ResultsCoinPopup;
class ResultsTooltipContentView;

/// One source still to add to the coin card, and the popup that adds it.
struct CoinPopupDetails {
    Handle<ResultsCoinPopup> CoinPopup;
    int AmountToAdd = 0;
};

/// The coin card of a win: it starts at the level's coin reward and adds payments, combos and tips one after another,
/// then hands over to the win panel.
class ResultsItemRewardCoinView final : public ResultsItemRewardView {
public:
    static void Describe(TypeBuilder<ResultsItemRewardCoinView>& type);

    /// `callbackTally` runs once, when the last source has been added.
    void SetCoins(int paymentCoins, int comboCoins, int tipCoins, int rewardCoins, Action<> callbackTally);
    /// Called by content, typically at the end of the card's show effect.
    void StartAnimatingCoinTally();
    /// Shows the next source's popup, or ends the tally when none is left.
    void AnimateCoinTally();
    void OnTallyDone();

private:
    void OnDestroy() override { _onTallyDone = nullptr; }
    Routine AnimateAfterDelay();

    Handle<ResultsCoinPopup> _coinPopupPayments;
    Handle<ResultsCoinPopup> _coinPopupCombos;
    Handle<ResultsCoinPopup> _coinPopupTips;
    Handle<ResultsTooltipContentView> _tooltipContentRewards;
    Handle<ResultsTooltipContentView> _tooltipContentPayment;
    Handle<ResultsTooltipContentView> _tooltipContentCombos;
    Handle<ResultsTooltipContentView> _tooltipContentTips;
    float _tallyInitialDelay = 0.5f;
    int _currentCoins = 0;
    std::deque<CoinPopupDetails> _coinPopupDetailsQueue;
    Action<> _onTallyDone;
};

} // namespace Quill::FW2
