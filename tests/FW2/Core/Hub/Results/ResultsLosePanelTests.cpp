/*
 * Checks the lose panel with a real session of the sample game, placed in a small results scene
 * written for the test. Open hands the panel the controller and the session's progress and result,
 * and the panel then names the venue and the level. When the workers' hiding ends, the panel shows
 * the results content at once or, if coins were earned, holds it back until the coins have been
 * counted. The tests set earnings and saved coins before they call Open.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Hub/Results/ResultsController.h"
#include "FW2/Core/Hub/Results/ResultsLoseUIView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelEarnings.h"
#include "FW2/Core/Level/Session/LevelProgress.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/Resources/ResourceIndicator.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

namespace {

/// The lose panel over the first sample level, at its start.
class ResultsLosePanelTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        ASSERT_TRUE(OpenSampleLevel("l01")->IsInitialized());
        _session = Find<VenueGameplayController>("Gameplay")->LevelDirector()->RootSession();
        // Only the retry button's click is marked as resolvable, which the test of the delayed
        // exit relies on. The coin container and the counter start inactive, so that a test can
        // tell whether the panel has shown them.
        LoadGameScene(GameScene::Results,
                      R"json({"/Results": {"ResultsController": {"onRetry": "/Heard/Retry:SetActive(true)"}},
          "/LosePanel": {"ResultsLoseUIView": {"homeButton": "Home", "retryButton": "Retry", "coinContainer": "Coin",
              "coinResourceIndicator": "Counter", "venueNameText": "Venue", "levelNameText": "Level",
              "onHideWorkers": "/Heard/Hide:SetActive(true)", "showResultsContent": "/Heard/Content:SetActive(true)"},
            "/Home": {"Button": {}, "UIButton": {}},
            "/Retry": {"Button": {}, "UIButton": {"onClick": {"isResolvable": true}}},
            "/Coin": {"active": false, "CardItemContainerView": {"text": "Label"}, "/Label": {"Text": {}}},
            "/Counter": {"active": false, "ResourceIndicator": {}},
            "/Venue": {"Text": {}}, "/Level": {"Text": {}}},
          "/Heard": {"/Retry": {"active": false}, "/Hide": {"active": false}, "/Content": {"active": false}}})json");
        // Counts the published event itself, on which the star view also animates; Heard/Content
        // records only the panel's own action.
        GameSessionEventBroadcaster::Subscribe<ShowResultsContentEventData>(this, [this] { ++_contentShown; });
    }

    void Open() {
        Find<ResultsLoseUIView>("LosePanel")
            ->Initialize(Find<ResultsController>("Results"), _session->Progress(), _session->Result());
    }

    bool Heard(std::string_view name) { return Find(Format("Heard/{0}", name))->IsActiveSelf(); }

    Handle<LevelSession> _session;
    int _contentShown = 0;
};

TEST_F(ResultsLosePanelTest, NamesTheVenueAndAttemptAndShowsTheContentAtOnceWithoutCoins) {
    Open();
    EXPECT_EQ(Find<Text>("LosePanel/Venue")->GetText(), "The Tipsy Cauldron");
    EXPECT_EQ(Find<Text>("LosePanel/Level")->GetText(), "1-1") << "No star yet: played for the first.";
    GameSessionEventBroadcaster::Publish(OnHideWorkerEndEventData{});
    EXPECT_TRUE(Heard("Hide"));
    EXPECT_TRUE(Heard("Content"));
    EXPECT_EQ(_contentShown, 1);
    // Nothing was earned, so the coin objects stay hidden and the content has nothing to wait for.
    EXPECT_FALSE(Find("LosePanel/Coin")->IsActiveSelf());
    EXPECT_FALSE(Find("LosePanel/Counter")->IsActiveSelf());
}

TEST_F(ResultsLosePanelTest, CoinsEarnedCountUpFromWhatTheSeasonHadBeforeAndTheContentWaits) {
    Ref<ISeasonDefinition> season;
    ASSERT_TRUE(GameSessionUtility::GetLastVisitedSeasonDefinition(season));
    // The season's 250 already include the 40 earned in this level. The counter therefore starts
    // at 250 - 40 = 210 and aims at 250; starting from 250 would count the same coins twice.
    Save()->Inventory()->SetCoinsForSeason(season, 250);
    _session->Progress()->Earnings()->AddPaymentsCollected(40.0f);
    Open();
    GameSessionEventBroadcaster::Publish(OnHideWorkerEndEventData{});
    EXPECT_EQ(_contentShown, 0) << "Content shows it once the coins have flown.";
    EXPECT_TRUE(Find("LosePanel/Coin")->IsActiveSelf());
    EXPECT_EQ(Find<Text>("LosePanel/Coin/Label")->GetText(), "40");
    const Handle<ResourceIndicator> counter = Find<ResourceIndicator>("LosePanel/Counter");
    EXPECT_TRUE(counter->GetObject()->IsActiveSelf());
    EXPECT_EQ(counter->CurrentValue(), 210);
    EXPECT_EQ(counter->TargetValue(), 250);
    // Called by hand in place of the end of the coins' flight; it publishes the event that was
    // held back.
    Find<ResultsLoseUIView>("LosePanel")->ShowResultsContent();
    EXPECT_EQ(_contentShown, 1);
}

TEST_F(ResultsLosePanelTest, RetryLeavesAFrameAfterTheTap) {
    Open();
    // The click has to be resolved before the controller leaves, so the exit isn't heard in the
    // frame of the tap.
    Find<UIButton>("LosePanel/Retry")->Click();
    EXPECT_FALSE(Heard("Retry"));
    Step(2);
    EXPECT_TRUE(Heard("Retry"));
}

} // namespace

} // namespace Quill::FW2
