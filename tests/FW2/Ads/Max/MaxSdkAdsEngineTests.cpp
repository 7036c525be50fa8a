/*
 * Plays advertisements through AdsService and its MaxSdkAdsEngine and compares what they report
 * with an expected transcript. A play request goes from the service to the engine, which loads the
 * unit from the local mediation service and shows a rewarded one once it has loaded; the reward
 * and the close then travel back to the service, which returns to Stopped. Start must run before
 * anything is played, since it provides the port, boots the kernel and subscribes the transcript.
 */
#include "FW2/Ads/Max/MaxSdkAdsEngine.h"

#include "Platform/LocalAdMediationSdk.h"
#include "Trellis/Support/KernelTest.h"

namespace Quill::FW2 {

namespace {

using Platform::LocalAdMediationSdk;
using Platform::LocalAdOutcome;

/// An ads service over the engine, both on one object, with the local mediation service behind them. What the
/// service and the engine report is written down as a transcript.
class MaxSdkAdsEngineTest : public Testing::KernelTest {
protected:
    // The success flag and the port are set before the boot, because the engine starts together
    // with the kernel.
    void Start(bool initializes = true) {
        sdk->SetInitializationSucceeds(initializes);
        ProvidePort<IAdMediationSdk>(sdk);
        BootKernel({.services = {R"({"AdsService": {"adsEngine": "."}, "MaxSdkAdsEngine": {}})"}});
        service = AdsService::Instance();
        engine = service->AdsEngine().Cast<MaxSdkAdsEngine>();
        service->OnRewardedAdReceivedAsObservable().Subscribe(
            this, [this](const std::string& reward) { transcript += "[reward '" + reward + "']"; });
        service->OnAdClosedAsObservable().Subscribe(
            this, [this](const std::string& adId) { transcript += "[closed " + adId + "]"; });
        engine->OnRewardedAdPlayedAsObservable().Subscribe(
            this, [this](const std::string& adId) { transcript += "[played " + adId + "]"; });
        // These two events are not expected in any test that compares the transcript, so an
        // unexpected one leaves "[never]" in it and breaks the comparison.
        for (const Observable<std::string>& never :
             {engine->OnAdSkippedAsObservable(), engine->OnRewardedAdReceivedRewardAsObservable()}) {
            never.Subscribe(this, [this](const std::string&) { transcript += "[never]"; });
        }
        StepSeconds(0.2f);
    }

    // Made with the fixture and not by the kernel, so a test can set its outcome and read its
    // counters.
    Ref<LocalAdMediationSdk> sdk = New<LocalAdMediationSdk>();
    Handle<AdsService> service;
    Handle<MaxSdkAdsEngine> engine;
    std::string transcript;
};

// The engine shows the advertisement by itself when the load completes; the test makes no call for
// it. The order of the transcript matters: played, then reward, then closed.
TEST_F(MaxSdkAdsEngineTest, ARewardedAdIsShownWhenLoadedAndItsRewardAndCloseReachTheService) {
    Start();
    service->PlayRewardedAd("unit_a");
    EXPECT_EQ(sdk->LoadCount(), 1);
    StepSeconds(0.2f);
    ASSERT_TRUE(sdk->IsShowing()) << "shown as soon as it loaded";
    sdk->FinishShow(true);
    StepSeconds(0.2f);
    EXPECT_EQ(transcript, "[played unit_a][reward ''][closed unit_a]") << "the reward goes on as nothing";
    EXPECT_EQ(service->State(), AdsServiceState::Stopped);
}

// The load and show go straight to the mediation service, as other code would do it. The engine
// hears of them but did not ask for the unit, so it neither shows it nor reports its reward or
// close.
TEST_F(MaxSdkAdsEngineTest, AnAdUnitThatOthersLoadedIsLeftAlone) {
    Start();
    sdk->Load(AdFormat::Rewarded, "rewarded_main");
    StepSeconds(0.2f);
    EXPECT_FALSE(sdk->IsShowing()) << "the game's own rewarded advertisements are the mediation service's";
    sdk->Show(AdFormat::Rewarded, "rewarded_main", "results", "");
    StepSeconds(0.2f);
    sdk->FinishShow(true);
    StepSeconds(0.2f);
    EXPECT_EQ(transcript, "");
}

// However a request fails, the service must hear a close, or it would not return to Stopped.
// Before a successful start the engine refuses at once, without a played event or a load. After
// one, played is reported before the load or display fails.
TEST_F(MaxSdkAdsEngineTest, AFailureOrARequestBeforeTheStartEndsTheAdWithTheService) {
    struct Case {
        bool initializes;
        LocalAdOutcome outcome;
        std::string transcript;
        std::string error;
    };
    const std::vector<Case> cases{
        {false, LocalAdOutcome::Reward, "[closed unit_a]", ""},
        {true, LocalAdOutcome::NoFill, "[played unit_a][closed unit_a]", "OnAdLoadFailed"},
        {true, LocalAdOutcome::DisplayFailure, "[played unit_a][closed unit_a]", "OnAdDisplayFailed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.transcript + " " + test.error);
        Restart();
        // A new mediation service starts its load count at zero, which lets each case expect an
        // exact number.
        sdk = New<LocalAdMediationSdk>();
        transcript.clear();
        Start(test.initializes);
        sdk->SetOutcome(test.outcome);
        service->PlayRewardedAd("unit_a");
        StepSeconds(0.5f);
        EXPECT_EQ(transcript, test.transcript);
        EXPECT_EQ(service->State(), AdsServiceState::Stopped) << "so that the id can be played again";
        // One load within the half second means that a failure is not answered with an immediate
        // retry.
        EXPECT_EQ(sdk->LoadCount(), test.initializes ? 1 : 0);
        if (!test.error.empty()) {
            EXPECT_TRUE(TookError(test.error));
        }
    }
}

// The played events come although nothing appears on the screen, so they tell of the request and
// not of a display. Banners have a load counter of their own, which is why each count is one.
TEST_F(MaxSdkAdsEngineTest, InterstitialsAndBannersAreOnlyLoaded) {
    Start();
    std::string played;
    engine->OnInterstitialAdPlayedAsObservable().Subscribe(
        this, [&played](const std::string& adId) { played += "[interstitial " + adId + "]"; });
    engine->OnBannerAdPlayedAsObservable().Subscribe(
        this, [&played](const std::string& adId) { played += "[banner " + adId + "]"; });
    engine->PlayInterstitialAd("unit_i");
    engine->PlayBannerAd("unit_b");
    StepSeconds(0.2f);
    EXPECT_EQ(played, "[interstitial unit_i][banner unit_b]");
    EXPECT_EQ(sdk->LoadCount(), 1);
    EXPECT_EQ(sdk->BannerLoadCount(), 1);
    EXPECT_EQ(sdk->ShowCount(), 0);
}

} // namespace

} // namespace Quill::FW2
