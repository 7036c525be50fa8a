/*
 * Checks a venue's quest list in two settings: a small Market scene written in the fixture and the
 * full screen loaded through VenueQuestSceneController. The fixture's data provider starts with
 * keys that name no venue, so the controller has no list until OnGameSceneInitialized on the view
 * points the provider elsewhere. The tests then change the chapter's save through Quest and
 * ClaimTiers and read the outcome through List, which makes the controller collect again.
 */
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Profile/Quests/QuestListDataProvider.h"
#include "FW2/Core/Profile/Quests/VenueQuestsController.h"
#include "FW2/Core/Profile/Quests/VenueQuestsUIView.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Settings/ScreenSceneControllers.h"
#include "FW2/Support/GameTest.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Testing {

namespace {

using Constants::QuestState;

// The sample venue has three quests: "regulars" (5, 15 and 30 patrons served), open from the start, "warm_hearts",
// which opens with a star on the first level, and "good_word", which opens with a star on the second.
class VenueQuestsTest : public GameTest {
protected:
    // The list object starts inactive so that the first test can see the view switch it on. In the
    // scene text a leading slash names an object from the root, "List" is the window's own child,
    // and "." links the controller to the provider beside it.
    void SetUp() override {
        BootGame();
        ChapterSave();
        LoadGameScene(GameScene::Market, R"({
          "/Window": {"Canvas": {}, "VenueQuestsUIView": {"venueQuestController": "/Logic", "venueQuestScroller": "List"},
            "/List": {"active": false}},
          "/Logic": {"QuestListDataProvider": {"seasonKey": "s99", "chapterKey": "c99"},
                     "VenueQuestsController": {"questListDataProvider": "."}}})");
        _controller = Find<VenueQuestsController>("Logic");
        _view = Find<VenueQuestsUIView>("Window");
    }

    // Hands out the record that the chapter's save holds, so progress set through it shows in the
    // controller's next collection.
    static Ref<IChapterQuestData> Quest(const std::string& key) {
        Ref<IChapterQuestData> quest;
        ChapterSave()->InitializeQuest(Chapter()->Config()->Quests()->GetQuest(key), quest);
        return quest;
    }

    // Marks the tiers from 0 to count - 1 as claimed, from the start and not from where the last
    // call ended: 1 and then 2 claims tier 0 twice and tier 1 once. Progress stays untouched, and
    // count must not exceed the tiers in the config.
    static void ClaimTiers(const Ref<IChapterQuestData>& quest, int count) {
        const Ref<QuestConfig> config = Chapter()->Config()->Quests()->GetQuest(quest->Key())->Config();
        for (int index = 0; index < count; ++index) {
            Ref<IQuestTierData> tier;
            quest->InitializeTier(config->GetTier(index), tier);
            tier->SetIsClaimed(true);
        }
    }

    // Passes true to collect from the save as it is now. `value()` throws while the controller has
    // no list, so the view must have set the keys first. The controller's order is kept, since
    // tests look at the front and the back.
    std::vector<std::pair<std::string, QuestState>> List() {
        std::vector<std::pair<std::string, QuestState>> list;
        const std::optional<QuestListDataProvider::QuestList> quests = _controller->GetChapterQuestListData(true);
        for (const Ref<PlayerChapterQuestData>& quest : quests.value()) {
            list.emplace_back(quest->Key(), quest->State());
        }
        return list;
    }

    Handle<VenueQuestsController> _controller;
    Handle<VenueQuestsUIView> _view;
};

TEST_F(VenueQuestsTest, WithoutOptionsTheListIsTheFirstVenuesShownOnlyOnceItPointsThere) {
    EXPECT_FALSE(Find("Window/List")->IsActiveSelf());
    EXPECT_FALSE(_controller->GetChapterQuestListData(false)) << "nothing was collected yet";
    _view->OnGameSceneInitialized(nullptr);
    EXPECT_TRUE(Find("Window/List")->IsActiveSelf());
    EXPECT_EQ(_controller->GetQuestListDataProvider()->SeasonKey(), "s01");
    EXPECT_EQ(_controller->GetQuestListDataProvider()->ChapterKey(), "c01");
    EXPECT_EQ(List(), (std::vector<std::pair<std::string, QuestState>>{{"regulars", QuestState::Available},
                                                                       {"warm_hearts", QuestState::Locked},
                                                                       {"good_word", QuestState::Locked}}));
    EXPECT_EQ(_controller->GetChapterQuestCompletionCount(), 0);
}

TEST_F(VenueQuestsTest, TheCountsFollowTheCurrentTierAndAFullyClaimedQuestIsCompleted) {
    _view->OnGameSceneInitialized(New<VenueQuestSceneOptions>(nullptr, nullptr));
    const Ref<IChapterQuestData> regulars = Quest("regulars");
    regulars->SetTotalProgress(5);
    EXPECT_EQ(List().front(), (std::pair<std::string, QuestState>{"regulars", QuestState::Claimable}))
        << "progress exactly at the target can be claimed";
    EXPECT_EQ(_controller->GetChapterQuestCompletionCount(), 0);

    // With tier 0 claimed, tier 1 and its target of 15 take over, so a progress of 6 makes the
    // quest merely Available again. The completion count goes by claimed tiers, hence 1.
    ClaimTiers(regulars, 1);
    regulars->SetTotalProgress(6);
    EXPECT_EQ(List().front().second, QuestState::Available);
    EXPECT_EQ(_controller->GetChapterQuestCompletionCount(), 1);
    Ref<IQuestTierData> second;
    EXPECT_TRUE(regulars->TryGetTier(Chapter()->Config()->Quests()->GetQuest("regulars")->Config()->GetTier(1), second))
        << "collecting makes the current tier's record, so that a claim can mark it";

    ClaimTiers(regulars, 2);
    EXPECT_EQ(List().front().second, QuestState::Available);
    EXPECT_EQ(_controller->GetChapterQuestCompletionCount(), 2) << "the last tier current and not claimed";
    EXPECT_EQ(_controller->GetChapterQuestCompletedCount(), 0);

    // Progress is still 6, below the targets 15 and 30, so the third claim alone completes the
    // quest and moves it from the front of the list to the back. The first count then holds 3
    // claimed tiers, the second 1 finished quest.
    ClaimTiers(regulars, 3);
    EXPECT_EQ(List().back(), (std::pair<std::string, QuestState>{"regulars", QuestState::Completed}));
    EXPECT_EQ(_controller->GetChapterQuestCompletionCount(), 3);
    EXPECT_EQ(_controller->GetChapterQuestCompletedCount(), 1);
}

TEST_F(VenueQuestsTest, ATiersRecordIsMadeOnDemandForAKnownChapterOnly) {
    Ref<IChapterQuestData> quest;
    Ref<IQuestTierData> tier;
    EXPECT_FALSE(_controller->TryGetChapterQuestTier("regulars", 0, quest, tier)) << "the keys name no venue yet";
    EXPECT_FALSE(quest);
    EXPECT_FALSE(tier);

    _view->OnGameSceneInitialized(nullptr);
    // This quest is still locked and its tier 0 was never asked for, yet tier 1 gets a record.
    ASSERT_TRUE(_controller->TryGetChapterQuestTier("warm_hearts", 1, quest, tier));
    ASSERT_TRUE(quest);
    ASSERT_TRUE(tier);
    EXPECT_EQ(tier->Index(), 1);
    EXPECT_EQ(ChapterSave()->GetQuest("warm_hearts"), quest);
}

TEST_F(VenueQuestsTest, BackDismissesAFrameAfterItsClickIsResolved) {
    int dismissed = 0;
    _controller->OnDismissAsObservable().Subscribe(this, [&dismissed] { ++dismissed; });
    const Ref<UIButtonClickEvent> click = New<UIButtonClickEvent>(nullptr);
    // With the view as its resolver the click has something to wait for, so the dismissal cannot
    // come within the call itself and needs the steps below.
    click->SetResolvers({Handle<IUIResolver>(_view)});
    _controller->OnBackButtonPressed(click);
    EXPECT_EQ(dismissed, 0);
    Step(2);
    EXPECT_TRUE(click->IsResolved());
    EXPECT_EQ(dismissed, 1);

    _controller->OnBackButtonPressed(nullptr);
    EXPECT_EQ(dismissed, 2) << "a click that waits for nobody dismisses at once";
}

TEST_F(VenueQuestsTest, TheScreenListsItsOptionsVenueAndCloseUnloadsIt) {
    VenueQuestSceneController::LoadVenueQuestScene(New<VenueQuestSceneOptions>(nullptr, nullptr));
    Handle<VenueQuestSceneController> screen;
    // Loading takes frames, so the handle is looked up again on each pass and tested before use,
    // as it stays empty until the scene is there. Further down, the same handle turning empty is
    // the sign that the scene was unloaded.
    ASSERT_TRUE(StepUntil([&screen] {
        screen = Global<SceneManager>().FindComponent<VenueQuestSceneController>();
        return screen && screen->IsInitialized();
    }));
    StepSeconds(0.5f);
    EXPECT_TRUE(Find("Screen/Panel/List")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Find<CanvasGroup>("Screen")->Alpha(), 1.0f) << "the window fades in once its assets are there";
    const Handle<VenueQuestsController> controller = Find<VenueQuestsController>("Screen/Logic");
    EXPECT_EQ(controller->GetQuestListDataProvider()->ChapterKey(), "c01");
    EXPECT_EQ(controller->GetChapterQuestListData(true)->size(), 3u);
    controller->OnBackButtonPressed(nullptr);
    ASSERT_TRUE(StepUntil([&screen] { return !screen; }));
}

} // namespace

} // namespace Quill::Testing
