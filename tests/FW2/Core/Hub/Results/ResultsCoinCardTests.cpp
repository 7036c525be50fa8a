/*
 * Checks the coin card's tally by playing the parts around it: the fixture builds a card with
 * three inactive popups, and the tests step time and run each popup by hand. SetCoins writes the
 * starting amount and takes a hand-over callback, StartAnimatingCoinTally starts the wait, and
 * closing one popup brings up the next until the callback runs. The hand-over has to come once,
 * also when a source is zero or when the card has no popups to play.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Hub/Results/ResultsCoinPopup.h"
#include "FW2/Core/Hub/Results/ResultsItemRewardCoinView.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// A coin card whose popups count at once; the test plays the content that shows and closes them.
class ResultsCoinCardTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"json({"/Card": {"ResultsItemRewardCoinView": {"text": "Amount", "tallyInitialDelay": 0.5,
              "coinPopupPayments": "Payments", "coinPopupCombos": "Combos", "coinPopupTips": "Tips",
              "tooltipContentRewards": "Rewards"},
            "/Amount": {"Text": {}},
            "/Payments": {"active": false, "ResultsCoinPopup": {}},
            "/Combos": {"active": false, "ResultsCoinPopup": {}},
            "/Tips": {"active": false, "ResultsCoinPopup": {}},
            "/Rewards": {"active": false, "ResultsTooltipContentView": {}}}})json");
        _card = Find<ResultsItemRewardCoinView>("Card");
    }

    /// Counts and closes whichever popup is up, and says which it was.
    std::string PlayShownPopup() {
        // The names are tried in the order of the tally and the first active popup is taken, so a
        // result of "Combos" also shows that Payments is no longer up.
        for (const char* name : {"Payments", "Combos", "Tips"}) {
            const Handle<SceneObject> popup = Find(Format("Card/{0}", name));
            if (popup->IsActiveSelf()) {
                popup->GetComponent<ResultsCoinPopup>()->StartAnimating();
                Step(2);
                // The close effect ends, then takes the popup away.
                popup->GetComponent<ResultsCoinPopup>()->OnPopupClosing();
                // If it stayed active, the next call would find this popup again instead of the
                // one after it.
                popup->SetActive(false);
                return name;
            }
        }
        return "none";
    }

    std::string Amount() { return Find<Text>("Card/Amount")->GetText(); }

    Handle<ResultsItemRewardCoinView> _card;
};

TEST_F(ResultsCoinCardTest, AddsPaymentsCombosAndTipsInTurnAndHandsOverOnce) {
    int done = 0;
    // The payments are 10 and the other two sources 5 and 3, on a base of 100: the card reads 110
    // after the first popup and 118 after the last.
    _card->SetCoins(10, 5, 3, 100, [&] { ++done; });
    EXPECT_EQ(Amount(), "100");
    EXPECT_TRUE(Find("Card/Rewards")->IsActiveSelf());
    _card->StartAnimatingCoinTally();
    // 0.4 s is short of the 0.5 s tallyInitialDelay, and the 0.2 s added later passes it, so the
    // two checks bracket the wait.
    StepSeconds(0.4f);
    EXPECT_FALSE(Find("Card/Payments")->IsActiveSelf()) << "The tally waits before the first popup.";
    StepSeconds(0.2f);
    EXPECT_EQ(PlayShownPopup(), "Payments");
    EXPECT_EQ(Amount(), "110");
    EXPECT_EQ(PlayShownPopup(), "Combos");
    EXPECT_EQ(PlayShownPopup(), "Tips");
    EXPECT_EQ(Amount(), "118");
    EXPECT_EQ(done, 1);
    // A second report of the end must not hand over again.
    _card->OnTallyDone();
    EXPECT_EQ(done, 1);
}

TEST_F(ResultsCoinCardTest, SourcesOfNothingAreSkipped) {
    int done = 0;
    // Only the payments are above zero, so a single popup takes the card from 0 to 40 and its
    // closing hands over.
    _card->SetCoins(40, 0, 0, 0, [&] { ++done; });
    EXPECT_EQ(Amount(), "0");
    EXPECT_FALSE(Find("Card/Rewards")->IsActiveSelf());
    _card->StartAnimatingCoinTally();
    StepSeconds(0.6f);
    EXPECT_EQ(PlayShownPopup(), "Payments");
    EXPECT_EQ(Amount(), "40");
    EXPECT_EQ(done, 1);

    // With nothing to add, the hand-over comes after the delay alone.
    LoadScene(R"json({"/Empty": {"ResultsItemRewardCoinView": {"tallyInitialDelay": 0.5}}})json");
    int emptyDone = 0;
    const Handle<ResultsItemRewardCoinView> empty = Find<ResultsItemRewardCoinView>("Empty");
    empty->SetCoins(0, 0, 0, 0, [&] { ++emptyDone; });
    empty->StartAnimatingCoinTally();
    StepSeconds(0.4f);
    EXPECT_EQ(emptyDone, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(emptyDone, 1);
}

} // namespace

} // namespace Quill::FW2
