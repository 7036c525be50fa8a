/*
 * Runs the ad presenters and their helper components in a booted scene and checks what reaches the
 * scene objects and the save. Each presenter event is wired in PresenterScene to switch on a
 * marker object, and the tests read those markers with IsOn. A show starts at a presenter, goes
 * through the service to the local ad service, and returns as a closed or failed event, which the
 * emitters narrow down to reward, no reward or click. Forced advertisements also depend on the
 * levels, seconds and disable flag kept in the save's ad module.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Ads/AdFixture.h"
#include "FW2/Ads/AdPresenter.h"
#include "FW2/Ads/ForcedAds.h"
#include "FW2/Ads/Max/ApplovinMaxConsent.h"
#include "FW2/Core/Config/GameAdModuleConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Save/Ledger/PlayerLedgerData.h"
#include "FW2/Core/Save/Ledger/PlayerTransactionData.h"
#include "FW2/Core/Save/Player/PlayerAdModuleSaveData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "Support/Hand.h"

namespace Quill::FW2 {
namespace {

using Platform::LocalAdOutcome;

/// A rewarded and a forced presenter, whose narrowed outcomes each switch on an object of their name.
constexpr const char* PresenterScene = R"json({
    "/Mana": {
        "RewardedAdPresenter": {
            "placement": "mana", "onAdWaiting": ["/Waited:SetActive(true)"], "onAdFailed": [".:OnAdFailedEvent.OnAdFailed"],
            "onAdClosed": [".:RewardedCloseAdEventEmitter.OnAdClosed"]
        },
        "RewardedCloseAdEventEmitter": {
            "onClosedWithReward": ["/Rewarded:SetActive(true)"], "onClosedNoReward": ["/NoReward:SetActive(true)"]
        },
        "OnAdFailedEvent": {"onAdFailed": ["/Failed:SetActive(true)"]}
    },
    "/Forced": {
        "InterstitialAdPresenter": {"placement": "forced", "onAdClosed": [".:RewardedCloseAdEventEmitter.OnAdClosed",
            ".:ClickedCloseAdEventEmitter.OnAdClosed", ".:ForcedAdResetter.ResetForcedAdTimer", "/Closed:SetActive(true)"]},
        "ClickedCloseAdEventEmitter": {"onClosedWithClick": ["/Clicked:SetActive(true)"]},
        "RewardedCloseAdEventEmitter": {"onClosedNoReward": ["/NoReward:SetActive(true)"]},
        "ForcedAdPresenter": {"evaluator": {"$type": "ForcedAdPresenter.ForcedAdEvaluator"}, "adPresenter": "."},
        "ForcedAdResetter": {},
        "ForcedAdDisabler": {},
        "ForcedAdCountdown": {}
    },
    "/Lazy": {"RewardedAdPresenter": {"placement": "mana", "onAdReady": ["/LazyReady:SetActive(true)"]}},
    "/Unknown": {"RewardedAdPresenter": {"placement": "nowhere", "onAdReady": ["/LazyReady:SetActive(true)"]}},
    "/LazyReady": {"active": false}, "/Clicked": {"active": false},
    "/Waited": {"active": false}, "/Rewarded": {"active": false}, "/NoReward": {"active": false},
    "/Failed": {"active": false}, "/Closed": {"active": false}
})json";

// Boots with PresenterScene in place of the plain boot of the base fixture and waits until a
// rewarded advertisement is ready, so that a first show of mana needs no load.
class AdPresenterTest : public AdFixture {
protected:
    void SetUp() override {
        BootGame(PresenterScene);
        ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }));
        Step(2);
    }

    bool IsOn(const std::string& name) { return Find(name)->IsActiveSelf(); }

    // The markers are only ever switched on by the scene's events, so a test with several shows
    // has to switch them off in between. Clicked and LazyReady are not covered.
    void ResetMarks() {
        for (const char* name : {"Waited", "Rewarded", "NoReward", "Failed", "Closed"}) {
            Find(name)->SetActive(false);
        }
    }

    /// Starts a show of the mana placement and taps the placeholder's button, if one comes.
    void WatchMana(const char* button) {
        Find<RewardedAdPresenter>("Mana")->InvokePresentAdPlacementAsync();
        // A null button is for outcomes that put nothing on the screen, where waiting for the
        // panel would fail.
        if (button) {
            ASSERT_TRUE(StepUntil([this] { return Sdk().IsShowing() && TryFind("Panel/Watch"); }));
            Testing::Hand(*this).Tap(button);
        }
        Step(6);
    }

    static Ref<IPlayerAdModuleData> AdModule() { return Save()->AdModule(); }
};

// Of Rewarded, NoReward and Failed exactly one must be on after each show. Cancel and Skip both
// end as NoReward, while a display failure and a lack of fill both end as Failed.
TEST_F(AdPresenterTest, EachOutcomeOfARewardedShowReachesItsHandler) {
    struct Case {
        LocalAdOutcome outcome;
        const char* button;
        const char* mark;
    };
    const Case cases[] = {
        {LocalAdOutcome::Reward, "Panel/Watch", "Rewarded"}, {LocalAdOutcome::Reward, "Panel/Skip", "NoReward"},
        {LocalAdOutcome::Cancel, "Panel/Watch", "NoReward"}, {LocalAdOutcome::DisplayFailure, nullptr, "Failed"},
        {LocalAdOutcome::NoFill, nullptr, "Failed"},
    };
    for (const Case& each : cases) {
        ResetMarks();
        Sdk().SetOutcome(each.outcome);
        // NoFill affects loads only, and an advertisement is still ready from the round before.
        // Showing it now would give a normal show, so it is used up first.
        if (each.outcome == LocalAdOutcome::NoFill) {
            // The advertisement that is ready goes first; then the show has to load, and finds none.
            Find<RewardedAdPresenter>("Mana")->InvokePresentAdPlacementAsync();
            ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
            Sdk().FinishShow(false);
            Step(6);
            // The show that used up the advertisement has switched on markers of its own.
            ResetMarks();
        }
        WatchMana(each.button);
        // The longer limit leaves room for a show that has to load and fails before it reports.
        ASSERT_TRUE(StepUntil([&] { return IsOn(each.mark); }, 900)) << each.mark;
        for (const char* other : {"Rewarded", "NoReward", "Failed"}) {
            EXPECT_EQ(IsOn(other), std::string(other) == each.mark) << each.mark << " and " << other;
        }
        EXPECT_TRUE(IsOn("Waited")) << "Every show says once that it waits.";
        EXPECT_FALSE(TryFind("Panel/Watch")) << "The placeholder is gone.";
        // NoFill is the last case, so no advertisement is needed after it. The other rounds go
        // back to Reward, so that the reload can fill before the next one.
        if (each.outcome != LocalAdOutcome::NoFill) {
            Sdk().SetOutcome(LocalAdOutcome::Reward);
            ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }, 1200));
            Step(2);
        }
    }
    // Each displayed advertisement pays 0.01: the three that were tapped, and the one used up
    // before the NoFill round. The display failure never appeared and pays nothing.
    EXPECT_NEAR(AdModule()->TotalRewardedAdRevenuePaid(), 0.04, 1e-9) << "Four of them were on the screen.";
}

// The panel's text is looked up for the placement, so the player reads a sentence and not "mana".
TEST_F(AdPresenterTest, ThePlaceholderSaysWhatTheAdvertisementIsForInThePlayersWords) {
    Find<RewardedAdPresenter>("Mana")->InvokePresentAdPlacementAsync();
    ASSERT_TRUE(StepUntil([this] { return Sdk().IsShowing() && TryFind("Panel/Placement"); }));
    EXPECT_EQ(Find<Text>("Panel/Placement")->GetText(), "Watch it to the end for a vial of mana")
        << "rather than the placement's name";
    EXPECT_EQ(Find<Text>("Panel/Watch/Label")->GetText(), "Watch to the end");
}

// Eager and Lazy share the placement mana, which is ready from the start. Eager reports it by
// itself because of readyOnStart; Lazy stays silent until a load is requested.
TEST_F(AdPresenterTest, APresenterSaysAnAdvertisementIsReadyOnlyWhenToldTo) {
    // A screen that opens once the service runs.
    LoadGameScene(GameScene::Market, R"json({"/Readied": {"active": false},
        "/Eager": {"RewardedAdPresenter": {"placement": "mana", "readyOnStart": true,
                                           "onAdReady": ["/Readied:SetActive(true)"]}}})json");
    ASSERT_TRUE(StepUntil([this] { return IsOn("Readied"); }));
    EXPECT_FALSE(IsOn("LazyReady"));
    Find<RewardedAdPresenter>("Unknown")->EmitIfAdReady();
    Find<RewardedAdPresenter>("Unknown")->InvokeLoadAdPlacementAsync();
    // An unknown placement ends as a logged error and does not throw out of the presenter, unlike
    // the same mistake made at the service.
    EXPECT_TRUE(TookError("Rewarded ad placement nowhere not found."));
    Step(2);
    EXPECT_FALSE(IsOn("LazyReady")) << "A placement the config lacks is never ready.";
    // The advertisement is already there, so the request is answered with the ready event within
    // two frames.
    Find<RewardedAdPresenter>("Lazy")->InvokeLoadAdPlacementAsync();
    Step(2);
    EXPECT_TRUE(IsOn("LazyReady"));
}

// The saver is called directly both times with the same answer waiting in the service, so its
// enabled flag alone decides whether the save changes.
TEST_F(AdPresenterTest, TheAudioToggleMutesTheServiceAndADisabledSaverSavesNothing) {
    Find<ApplovinMaxAudioToggle>("Ads")->MuteAudio(true);
    EXPECT_TRUE(Sdk().IsMuted());
    Find<ApplovinMaxAudioToggle>("Ads")->MuteAudio(false);
    EXPECT_FALSE(Sdk().IsMuted());

    const Handle<ApplovinMaxConsentChoicesSaver> saver = Find<ApplovinMaxConsentChoicesSaver>("Ads");
    Sdk().SetDoNotSell(true);
    saver->SetEnabled(false);
    saver->SaveConsentChoices();
    // An empty optional means that no answer was recorded, which is different from a recorded
    // false.
    EXPECT_EQ(AdModule()->DoNotSell(), std::nullopt);
    saver->SetEnabled(true);
    saver->SaveConsentChoices();
    EXPECT_EQ(AdModule()->DoNotSell(), std::optional(true));
    EXPECT_EQ(AdModule()->HasUserConsent(), std::nullopt);
}

// The two kinds of placement are looked up separately: forced is unknown as a rewarded one and
// mana as an interstitial. Asking for readiness answers false, while loading and showing throw
// from the call itself, before there is a task to await.
TEST_F(AdPresenterTest, APlacementTheConfigLacksIsAnErrorOfTheShowAndOfTheService) {
    EXPECT_FALSE(Service()->HasRewardedAdReady("forced"));
    EXPECT_THROW(Service()->LoadRewardedAdAsync("nowhere"), OutOfRangeError);
    EXPECT_THAT([] { Service()->ShowInterstitialAdAsync("mana", true, nullptr); },
                testing::ThrowsMessage<OutOfRangeError>("Interstitial ad placement mana not found."));
}

// Three conditions must hold together: forced advertisements are not disabled, no levels are left
// and no seconds are left. Each of the first three cases breaks one of them, and the fourth breaks
// none.
TEST_F(AdPresenterTest, AForcedAdShowsOnlyWhenTheSaveAllowsOneAndThenWaitsTheConfiguredDelay) {
    const Handle<ForcedAdPresenter> forced = Find<ForcedAdPresenter>("Forced");
    // The case that shows comes last because its advertisement stays on the screen and is closed
    // after the loop.
    const std::tuple<bool, int, double, bool> cases[] = {
        {true, 0, 0.0, false}, {false, 0, 0.5, false}, {false, 1, 0.0, false}, {false, 0, 0.0, true}};
    for (const auto& [disabled, levels, seconds, shows] : cases) {
        AdModule()->SetDisableForcedAds(disabled);
        AdModule()->SetLevelsUntilNextForcedAd(levels);
        AdModule()->SetSecondsUntilNextForcedAd(seconds);
        const int showCount = Sdk().ShowCount();
        forced->TryPresentForcedAd();
        Step(3);
        EXPECT_EQ(Sdk().ShowCount() > showCount, shows) << disabled << " " << levels << " " << seconds;
    }
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().ClickShownAd();
    Step(2);
    Sdk().FinishShow(true);
    // Closed stands last in the presenter's onAdClosed list, after both emitters and the resetter.
    ASSERT_TRUE(StepUntil([this] { return IsOn("Closed"); }));
    EXPECT_TRUE(IsOn("Clicked"));
    EXPECT_FALSE(IsOn("NoReward")) << "The rewarded emitter ignores an interstitial's close.";
    // The allowed case had set both counters to zero, so the configured values can only come from
    // the reset on close.
    EXPECT_EQ(AdModule()->LevelsUntilNextForcedAd(), Config()->AdModule()->ForcedAdDelayLevels());
    EXPECT_EQ(AdModule()->SecondsUntilNextForcedAd(), Config()->AdModule()->ForcedAdDelaySeconds());
}

// A disabled presenter ignores the request without touching the counters. Because they stay at
// zero, the same call shows an advertisement as soon as the presenter is enabled again.
TEST_F(AdPresenterTest, AForcedAdSwitchedOffWhileALessonWaitsShowsNothingAndIsStillDueAfterwards) {
    const Handle<ForcedAdPresenter> forced = Find<ForcedAdPresenter>("Forced");
    AdModule()->SetLevelsUntilNextForcedAd(0);
    AdModule()->SetSecondsUntilNextForcedAd(0.0);
    const int showCount = Sdk().ShowCount();
    forced->SetEnabled(false);
    forced->TryPresentForcedAd();
    Step(3);
    EXPECT_EQ(Sdk().ShowCount(), showCount) << "nothing covers the lesson";
    EXPECT_EQ(AdModule()->LevelsUntilNextForcedAd(), 0) << "the wait is not restarted by an ad that never showed";

    forced->SetEnabled(true);
    forced->TryPresentForcedAd();
    Step(3);
    EXPECT_GT(Sdk().ShowCount(), showCount);
}

// StartLevel opens a level and CountLevel closes it, taking one level and the time since the
// opening off the wait. CountLevel without an open level changes nothing, so calling it twice is
// harmless to the counters.
TEST_F(AdPresenterTest, EachLevelLeftUsesUpOneLevelAndItsTimeOfTheWaitUntilTheNextForcedAd) {
    const Handle<ForcedAdCountdown> countdown = Find<ForcedAdCountdown>("Forced");
    AdModule()->SetLevelsUntilNextForcedAd(2);
    AdModule()->SetSecondsUntilNextForcedAd(3.0);
    countdown->CountLevel();
    EXPECT_EQ(AdModule()->LevelsUntilNextForcedAd(), 2) << "a level never seen to open is not counted";

    countdown->StartLevel();
    // Sixty steps make one second, so 3.0 seconds of waiting become 2.0.
    Step(60);
    countdown->CountLevel();
    EXPECT_EQ(AdModule()->LevelsUntilNextForcedAd(), 1);
    EXPECT_NEAR(AdModule()->SecondsUntilNextForcedAd(), 2.0, 1e-3) << "less the second the level was open";
    countdown->CountLevel();
    EXPECT_EQ(AdModule()->LevelsUntilNextForcedAd(), 1) << "the same level is counted once";

    countdown->StartLevel();
    // Four seconds pass with only 2.0 left, so the remainder is held at zero and does not become
    // -2.0.
    Step(240);
    countdown->CountLevel();
    EXPECT_EQ(AdModule()->LevelsUntilNextForcedAd(), 0);
    EXPECT_EQ(AdModule()->SecondsUntilNextForcedAd(), 0.0) << "neither runs below zero";
    const int showCount = Sdk().ShowCount();
    Find<ForcedAdPresenter>("Forced")->TryPresentForcedAd();
    Step(3);
    EXPECT_GT(Sdk().ShowCount(), showCount) << "the next forced advertisement is due";
}

// Disabling works in one direction: a transaction in the ledger sets the flag, and a ledger
// without one leaves the flag as it is, whether set or not.
TEST_F(AdPresenterTest, APurchaseSwitchesForcedAdsOffForGood) {
    const Handle<ForcedAdDisabler> disabler = Find<ForcedAdDisabler>("Forced");
    disabler->TryDisableForcedAds();
    EXPECT_FALSE(AdModule()->DisableForcedAds());
    // The ledger hands out its transactions as const, so the test casts that away to add one. An
    // otherwise empty record is enough.
    const_cast<RecordList<PlayerTransactionData>&>(Save()->Ledger()->Transactions())
        .Append(New<PlayerTransactionData>());
    disabler->TryDisableForcedAds();
    EXPECT_TRUE(AdModule()->DisableForcedAds());

    const Ref<PlayerSaveData> other = New<PlayerSaveData>();
    // Given a save, the disabler judges that save's ledger, so the transaction in the game's own
    // save does not count here.
    disabler->TryDisableForcedAds(other);
    EXPECT_FALSE(other->AdModule()->DisableForcedAds());
    other->AdModule()->SetDisableForcedAds(true);
    disabler->TryDisableForcedAds(other);
    EXPECT_TRUE(other->AdModule()->DisableForcedAds()) << "Nothing turns it back on.";
}

TEST_F(AdPresenterTest, ThePlayersConsentIsKeptAcrossARestart) {
    // This asks whether an answer exists, not whether it is a refusal.
    EXPECT_FALSE(AdModule()->HasUserConsent());
    Sdk().SetHasUserConsent(true);
    Find<ApplovinMaxConsentChoicesSaver>("Ads")->SaveConsentChoices();
    EXPECT_EQ(AdModule()->HasUserConsent(), std::optional(true));
    EXPECT_EQ(AdModule()->DoNotSell(), std::nullopt) << "A choice the service lacks stays absent.";
    // The save must be on disk before the restart, since the second boot reads the consent from
    // there.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));

    // The service starts afresh with no answers; the saved one goes back to it, and is not cleared.
    Restart();
    BootGame(PresenterScene);
    ASSERT_TRUE(StepUntil([] { return Sdk().IsInitialized(); }));
    Step(2);
    // Both are checked because a value alone would not show that it had been handed over and not
    // just defaulted.
    EXPECT_TRUE(Sdk().IsUserConsentSet() && Sdk().HasUserConsent());
    EXPECT_FALSE(Sdk().IsDoNotSellSet());
    EXPECT_EQ(AdModule()->HasUserConsent(), std::optional(true));
}

} // namespace
} // namespace Quill::FW2
