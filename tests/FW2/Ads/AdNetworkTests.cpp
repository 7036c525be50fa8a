/*
 * Drives the game's ad network against the local ad service, covering loads, retries, shows,
 * cancellation, revenue and the placement config. A test sets the outcome the service is to give,
 * starts a load or show, steps frames until the service answers, and closes the show with
 * FinishShow. Network() retries, loads again after a show and turns failures into results with a
 * code, while MaxSdkAsync makes a single attempt and faults its task. The service's outcome,
 * counters and ready units last through a test, so outcomes are set before the call they are meant
 * for and counts are compared with an earlier reading.
 */
#include "Engine/Core/Time/Time.h"
#include "Engine/Input/InputFeed.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Ads/AdFixture.h"
#include "FW2/Ads/Max/ApplovinMaxAdNetwork.h"
#include "FW2/Ads/Max/MaxSdkAsync.h"

namespace Quill::FW2 {
namespace {

using Platform::LocalAdOutcome;

// Each test begins with rewarded_main ready, so a first rewarded show needs no load. A failed
// assertion in SetUp keeps the test body from running at all.
class AdNetworkTest : public AdFixture {
protected:
    void SetUp() override {
        AdFixture::SetUp();
        ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }))
            << "The network preloads what it lists.";
        Step(2);
    }

    // Calls made here name the ad unit directly and bypass the config's placement lookup, which is
    // why units such as "other" and "spare" can be used.
    static ApplovinMaxAdNetwork& Network() { return *Service()->AdNetwork().Cast<ApplovinMaxAdNetwork>(); }
};

// The shared task is recognised by comparing the returned handles: equal while the first load
// runs, different once it has completed. The second caller's attempt count of 5 does not matter,
// because it joins a load that was started with 1.
TEST_F(AdNetworkTest, LoadsOfOneUnitAreSharedWhileTheyRunAndStartAfreshAfterwards) {
    // The preload in SetUp has already been counted, so only the growth from here on means
    // anything.
    const int loads = Sdk().LoadCount();
    const auto ready = Network().LoadRewardedAdAsync("rewarded_main", 0, {});
    EXPECT_TRUE(ready.IsCompleted()) << "A unit with an advertisement ready needs no load, nor a valid attempt count.";
    EXPECT_FALSE(Await(ready)->Error());

    const auto first = Network().LoadInterstitialAdAsync("other", 1, {});
    const auto second = Network().LoadInterstitialAdAsync("other", 5, {});
    EXPECT_EQ(first, second);
    Await(first);
    const auto third = Network().LoadInterstitialAdAsync("other", 1, {});
    EXPECT_NE(third, first);
    Await(third);
    EXPECT_EQ(Sdk().LoadCount(), loads + 1) << "The third found the advertisement of the first ready.";

    // A blank unit throws from the call itself, whereas an attempt count of zero comes back as a
    // faulted task. Callers have to be ready for both.
    EXPECT_THROW(Network().LoadRewardedAdAsync(" ", 1, {}), ArgumentError);
    const auto noAttempts = Network().LoadRewardedAdAsync("unlisted", 0, {});
    EXPECT_TRUE(StepUntil([&] { return noAttempts.IsCompleted(); }));
    EXPECT_TRUE(noAttempts.IsFaulted() && noAttempts.Error());
}

// The pause after attempt n is 2 to the power n seconds. Attempt 1 goes out at about 0 s, attempt
// 2 after a pause of 2 s, and attempt 3 after a further 4 s, at about 6 s. No fourth attempt
// follows, and the task then completes with a result that carries the code.
TEST_F(AdNetworkTest, AFailedLoadIsTriedAgainAfterAGrowingPauseAndEndsWithTheLastCode) {
    Sdk().SetOutcome(LocalAdOutcome::NoFill);
    const int loads = Sdk().LoadCount();
    const double start = Time::PreciseUnscaled();
    std::vector<double> attempts;
    const auto load = Network().LoadRewardedAdAsync("spare", 3, {});
    // Starts from the count before the load was requested, so that the first attempt is noted as
    // well and the list holds three times instead of two.
    int seen = loads;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Sdk().LoadCount() != seen) {
                seen = Sdk().LoadCount();
                attempts.push_back(Time::PreciseUnscaled() - start);
            }
            return load.IsCompleted();
        },
        1000));
    EXPECT_EQ(Sdk().LoadCount(), loads + 3);
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_NEAR(attempts[1], 2.0, 0.1);
    EXPECT_NEAR(attempts[2], 6.0, 0.1);
    EXPECT_EQ(load.Result()->Error()->Code(), AdErrorCode::NoFill);

    // Doubling stops at the sixth attempt: 2 to the 5th is 32 and 2 to the 6th is 64, but attempt
    // 9 also waits 64 seconds instead of 512.
    const std::pair<double, double> delays[] = {{1, 2}, {5, 32}, {6, 64}, {9, 64}};
    for (const auto& [attempt, delay] : delays) {
        EXPECT_EQ(ApplovinMaxAdNetwork::GetRetryDelay(static_cast<int>(attempt)), delay);
    }
}

// Both callers hold the same load, so the token of the one who started it decides for both. The
// second passed no token and still sees its task cancelled.
TEST_F(AdNetworkTest, CancellingWhileALoadWaitsToTryAgainFaultsItForEveryoneWhoJoined) {
    Sdk().SetOutcome(LocalAdOutcome::NoFill);
    const CancellationSource cancel;
    const auto load = Network().LoadRewardedAdAsync("spare", 3, cancel.Token());
    const auto joined = Network().LoadRewardedAdAsync("spare", 1, {});
    // Half a second falls inside the two-second pause after the first failed attempt, so the
    // cancellation meets a waiting load and not a running one.
    StepSeconds(0.5f);
    cancel.Cancel();
    ASSERT_TRUE(StepUntil([&] { return joined.IsCompleted(); }));
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_TRUE(joined.IsCanceled());
}

// The sink is compared with the full list of steps, so a missing, repeated or reordered step fails
// the test.
TEST_F(AdNetworkTest, AShowReportsItsStepsAndTheRewardAndLoadsAgainAfterwards) {
    std::vector<ShowRewardedAdStep> steps;
    const RewardedAdProgressSink progress = [&steps](const Ref<IShowRewardedAdProgress>& step) {
        steps.push_back(step->Step());
    };
    // The flag after the custom data lets the show load first when nothing is ready, and the
    // number after it is the attempt count for that load.
    const auto show = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, progress, {});
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(true);
    const Ref<IShowRewardedAdResult> result = Await(show);
    EXPECT_TRUE(result->IsRewarded());
    EXPECT_FALSE(result->Error());
    EXPECT_EQ(result->AdPlacement(), "mana");
    // Gives steps still on their way time to reach the sink before the list is compared.
    Step(2);
    EXPECT_EQ(steps, (std::vector{ShowRewardedAdStep::AttemptingToShow, ShowRewardedAdStep::AdDisplayed,
                                  ShowRewardedAdStep::AdRewarded, ShowRewardedAdStep::AdHidden}));
    // The show used up the ready advertisement. No load is requested here, so readiness can only
    // come from the network's own reload.
    EXPECT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }));

    // Without a sink, and skipped: no reward, no error.
    const auto skipped = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, false, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(false);
    EXPECT_FALSE(Await(skipped)->IsRewarded());
    EXPECT_FALSE(Await(skipped)->Error());
}

// A show reports failure through its result and does not fault its task. That includes
// cancellation, which ends a load as a cancelled task but ends a show with UserCancelled.
TEST_F(AdNetworkTest, FailuresOfAShowEndAsResultsWithTheirCodes) {
    // Not ready, and not to be loaded: the service's own failure.
    Sdk().SetOutcome(LocalAdOutcome::NoFill);
    // With loading forbidden the show gives up at once, and the code says the advertisement was
    // not ready. The same unit with loading allowed, below, gets as far as the service and returns
    // its NoFill.
    const auto unready = Network().ShowInterstitialAdAsync("nothing", "forced", {}, false, 1, nullptr, {});
    EXPECT_EQ(Await(unready)->Error()->Code(), AdErrorCode::FullscreenAdNotReady);
    const auto unfilled = Network().ShowInterstitialAdAsync("nothing", "forced", {}, true, 1, nullptr, {});
    EXPECT_EQ(Await(unfilled)->Error()->Code(), AdErrorCode::NoFill);

    // The advertisement preloaded in SetUp is still ready, so this show gets past loading and
    // fails at the display.
    Sdk().SetOutcome(LocalAdOutcome::DisplayFailure);
    const auto failed = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, {});
    EXPECT_EQ(Await(failed)->Error()->Code(), AdErrorCode::AdShowFailed);
    EXPECT_FALSE(failed.Result()->IsRewarded());

    // The reload needs an outcome that fills, and so does the show that is cancelled next.
    Sdk().SetOutcome(LocalAdOutcome::Reward);
    ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }))
        << "A display failure loads again.";
    const CancellationSource cancel;
    const auto cancelled = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, cancel.Token());
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    cancel.Cancel();
    EXPECT_EQ(Await(cancelled)->Error()->Code(), AdErrorCode::UserCancelled);
    // The result was already delivered while the advertisement was still up. It is closed only
    // now, to see whether its closing would set off a reload.
    Sdk().FinishShow(true);
    Step(3);
    EXPECT_FALSE(Sdk().IsReady(AdFormat::Rewarded, "rewarded_main")) << "A cancelled show does not load again.";
}

// Several service codes may share one game code, as -1000, -1001 and -1009 all become
// NetworkError. The last two pairs show codes that come out as Unknown.
TEST_F(AdNetworkTest, TheServicesCodesMapToTheGames) {
    const std::pair<int, AdErrorCode> cases[] = {
        {204, AdErrorCode::NoFill},
        {-5001, AdErrorCode::AdLoadFailed},
        {-4205, AdErrorCode::AdShowFailed},
        {-5602, AdErrorCode::AdShowFailed},
        {-1000, AdErrorCode::NetworkError},
        {-1001, AdErrorCode::NetworkError},
        {-1009, AdErrorCode::NetworkError},
        {-23, AdErrorCode::FullscreenAdAlreadyShowing},
        {-24, AdErrorCode::FullscreenAdNotReady},
        {-26, AdErrorCode::FullscreenAdAlreadyLoading},
        {-27, AdErrorCode::FullscreenAdLoadWhileShowing},
        {-5603, AdErrorCode::InvalidAdUnitId},
        {-25, AdErrorCode::Unknown},
        {-1, AdErrorCode::Unknown},
    };
    for (const auto& [sdkCode, code] : cases) {
        EXPECT_EQ(MaxSdkTypeBridgeExtensions::ToAdErrorCode(sdkCode), code) << sdkCode;
    }
    // The exception's text is built from the code and the message; the unit is not part of it.
    const MaxSdkErrorException error =
        MaxSdkErrorException::ToException("unit", {.code = 204, .message = "No fill"}, {});
    EXPECT_STREQ(error.what(), "(204): No fill");
}

// Loads of one unit pass through a gate one at a time. The first call holds the gate of unit_a,
// the second waits at it without reaching the service, and unit_b has a gate of its own, which
// makes two loads. The cancelled waiter must not release a gate it never held.
TEST_F(AdNetworkTest, ABridgeLoadOfOneUnitWaitsForTheLastAndACancelledWaiterLeavesTheGateToItsHolder) {
    Sdk().SetOutcome(LocalAdOutcome::NoFill);
    const int loads = Sdk().LoadCount();
    const auto first = MaxSdkAsync::LoadRewardedAdAsync("unit_a");
    const CancellationSource cancel;
    const auto waiting = MaxSdkAsync::LoadRewardedAdAsync("unit_a", cancel.Token());
    const auto other = MaxSdkAsync::LoadRewardedAdAsync("unit_b");
    EXPECT_EQ(Sdk().LoadCount(), loads + 2) << "Another unit goes to the service at once.";
    cancel.Cancel();
    EXPECT_TRUE(StepUntil([&] { return first.IsCompleted() && other.IsCompleted() && waiting.IsCompleted(); }));
    EXPECT_TRUE(waiting.IsCanceled());
    // The bridge faults its task on NoFill and does not retry, so the load count below stays at
    // two.
    EXPECT_TRUE(first.IsFaulted() && first.Error() && other.Error());
    EXPECT_EQ(Sdk().LoadCount(), loads + 2);
}

} // namespace
} // namespace Quill::FW2

namespace Quill::FW2 {
namespace {

// The interstitial is requested while the rewarded show is up and starts without another call once
// that one closes. The click must stay with the show that received it.
TEST_F(AdNetworkTest, ClicksAreCountedWithoutAProgressSinkAndOneShowWaitsForTheOther) {
    const auto rewarded = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    // Read once the rewarded advertisement is up, so that its own show is already counted.
    const int shows = Sdk().ShowCount();
    const auto interstitial =
        Network().ShowInterstitialAdAsync("interstitial_main", "forced", {}, true, 1, nullptr, {});
    Step(3);
    EXPECT_EQ(Sdk().ShowCount(), shows) << "An interstitial waits while the rewarded advertisement is on the screen.";

    Sdk().ClickShownAd();
    Step(2);
    Sdk().FinishShow(true);
    EXPECT_TRUE(Await(rewarded)->IsClicked());
    EXPECT_TRUE(rewarded.Result()->IsRewarded());
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(true);
    EXPECT_FALSE(Await(interstitial)->IsClicked());
    EXPECT_FALSE(interstitial.Result()->Error());
}

// Destroying the placeholder stands for a scene change during a show. Without an ending the caller
// would wait forever; it gets a result with neither reward nor error.
TEST_F(AdNetworkTest, APlaceholderThatGoesWithItsSceneStillEndsTheShow) {
    const auto show = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([this] { return Sdk().IsShowing() && TryFind("AdPlaceholder(Clone)"); }));
    Destroy(TryFind("AdPlaceholder(Clone)"));
    const Ref<IShowRewardedAdResult> result = Await(show);
    EXPECT_FALSE(result->Error());
    EXPECT_FALSE(result->IsRewarded());
    EXPECT_FALSE(Sdk().IsShowing());
}

// In a window the back key is Escape, which skips what is shown in place of an advertisement, as a phone's back key
// closes one: the forced one between shifts, and a rewarded one, which then pays nothing. Enter watches nothing.
TEST_F(AdNetworkTest, TheBackKeySkipsTheShownAdvertisement) {
    const auto forced = Network().ShowInterstitialAdAsync("interstitial_main", "forced", {}, true, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([this] { return Sdk().IsShowing() && TryFind("AdPlaceholder(Clone)"); }));
    StepSeconds(0.5f);
    InputFeed::PressKey(Key::Enter);
    Step(3);
    EXPECT_TRUE(Sdk().IsShowing()) << "Enter is no key of the advertisement's";
    InputFeed::PressKey(Key::Back);
    const Ref<IShowInterstitialAdResult> skipped = Await(forced);
    EXPECT_FALSE(skipped->Error());
    EXPECT_FALSE(skipped->IsClicked());

    ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }));
    const auto rewarded = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([this] { return Sdk().IsShowing() && TryFind("AdPlaceholder(Clone)"); }));
    StepSeconds(0.5f);
    InputFeed::PressKey(Key::Back);
    EXPECT_FALSE(Await(rewarded)->IsRewarded()) << "the back key skips; it does not watch to the end";
}

// The service is told to report "elsewhere" for its shows. A bridge show that named "mana"
// therefore ignores its own hidden notification and ends only by its token, while one with a blank
// placement accepts any.
TEST_F(AdNetworkTest, ABridgeShowHearsOnlyItsPlacementUnlessItNamesNone) {
    Sdk().SetReportedPlacement("elsewhere");
    const CancellationSource cancel;
    const auto named = MaxSdkAsync::ShowRewardedAdAsync("rewarded_main", "mana", {}, nullptr, nullptr, nullptr, nullptr,
                                                        cancel.Token());
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(true);
    Step(5);
    EXPECT_FALSE(named.IsCompleted()) << "Its hidden notification named another placement.";
    cancel.Cancel();
    EXPECT_TRUE(StepUntil([&] { return named.IsCompleted(); }));
    EXPECT_TRUE(named.IsCanceled());

    // The bridge loads nothing again by itself.
    Sdk().Load(AdFormat::Rewarded, "rewarded_main");
    ASSERT_TRUE(StepUntil([] { return Sdk().IsReady(AdFormat::Rewarded, "rewarded_main"); }));
    // A placement of spaces counts as none.
    const auto unnamed =
        MaxSdkAsync::ShowRewardedAdAsync("rewarded_main", " ", {}, nullptr, nullptr, nullptr, nullptr, {});
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(true);
    const MaxSdkRewardedAd shown = Await(unnamed);
    EXPECT_EQ(shown.adInfo.placement, "elsewhere");
    EXPECT_EQ(shown.reward.label, std::optional<std::string>("coins"));
    EXPECT_EQ(shown.reward.amount, 1);
}

// Disabling the network silences the revenue event but does not stop shows: the second one still
// runs to its end, and the list stays at one entry.
TEST_F(AdNetworkTest, RevenueIsToldOnlyWhileTheNetworkIsEnabled) {
    std::vector<double> revenues;
    Network().OnRewardedAdRevenuePaidAsObservable().Subscribe(
        this, [&revenues](double revenue) { revenues.push_back(revenue); });
    Sdk().SetRevenue(0.25);
    const auto watched = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(true);
    Await(watched);
    EXPECT_EQ(revenues, std::vector{0.25});

    Network().SetEnabled(false);
    const auto unheard = Network().ShowRewardedAdAsync("rewarded_main", "mana", {}, true, 1, nullptr, {});
    ASSERT_TRUE(StepUntil([] { return Sdk().IsShowing(); }));
    Sdk().FinishShow(true);
    Await(unheard);
    EXPECT_EQ(revenues.size(), 1u);
}

// Interstitial and rewarded placements have separate tables, so "both" gives unit i in one and
// unit r in the other. Lookup depends on upper and lower case.
TEST_F(AdNetworkTest, AConfigTellsItsTwoListsApartAndRefusesANameTwiceInOne) {
    const auto config = ReadJson<Ref<AdConfig>>(Json::Parse(R"({
        "interstitialAdPlacements": [{"placement": "both", "adUnit": "i"}],
        "rewardedAdPlacements": [{"placement": "both", "adUnit": "r"}]})"));
    Ref<IAdPlacement> found;
    EXPECT_FALSE(config->TryGetRewardedAdPlacement("both", found)) << "Nothing is found before the tables are built.";
    config->Initialize();
    ASSERT_TRUE(config->TryGetInterstitialAdPlacement("both", found));
    EXPECT_EQ(found->AdUnit(), "i");
    ASSERT_TRUE(config->TryGetRewardedAdPlacement("both", found));
    EXPECT_EQ(found->AdUnit(), "r");
    EXPECT_FALSE(config->TryGetRewardedAdPlacement("Both", found));

    const auto twice = ReadJson<Ref<AdConfig>>(Json::Parse(R"({
        "rewardedAdPlacements": [{"placement": "a", "adUnit": "r"}, {"placement": "a", "adUnit": "s"}]})"));
    EXPECT_THROW(twice->Initialize(), ArgumentError);
    // A failed Initialize leaves the config unmarked.
    EXPECT_FALSE(twice->IsInitialized());
}

/// The game booted with an ad service that fails to start.
class AdServiceStartTest : public AdFixture {
protected:
    void SetUp() override {
        Platform::InstallStandIns();
        Sdk().SetInitializationSucceeds(false);
        BootGame();
    }
};

// The ad service counts as initialized although its network is still not after five frames, so
// callers cannot infer one from the other.
TEST_F(AdServiceStartTest, TheServiceNeedNotWaitForItsNetwork) {
    EXPECT_TRUE(Service()->IsInitialized());
    Step(5);
    EXPECT_FALSE(Service()->AdNetwork()->IsInitialized());
}

} // namespace
} // namespace Quill::FW2
