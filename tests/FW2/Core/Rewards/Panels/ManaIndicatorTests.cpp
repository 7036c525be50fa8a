#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Triggers/GameTriggersConfig.h"
#include "FW2/Core/Economy/Triggers/TriggerConfig.h"
#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Rewards/Panels/ManaIndicator.h"
#include "FW2/Core/Rewards/Panels/ManaIndicatorSpawnHandler.h"
#include "FW2/Core/Save/Player/PlayerSessionData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "FW2/Core/Save/Triggers/RefillTriggerRecords.h"
#include "FW2/Support/GameTest.h"

#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

namespace Quill::FW2 {

namespace {

// The sample game refills its game-wide mana up to 5.
class ManaIndicatorTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        // The level list has been opened on the first chapter before.
        Save()->Session()->SetLastVisitedSeason(Testing::SampleSeasonKey);
        ChapterSave();
        LoadGameScene(GameScene::Market, R"({"/Mana": {
            "ManaIndicator": {"refillTimeLocalizedString": {"key": "mana.refill_time"},
                "manaCountText": "Count", "refillTimeBG": "Refill", "refillTimeText": "Refill/Time",
                "infiniteManaText": "Infinite", "infiniteManaIcon": "InfiniteIcon",
                "updateResourceAmountAnimation": "Count"},
            "/Count": {"Text": {}, "FeedbackPlayer": {"effects": [{"$type": "CountToEffect", "format": "{0}"}]}},
            "/Refill": {"/Time": {"Text": {}}},
            "/Infinite": {"Text": {}}, "/InfiniteIcon": {}}})");
        _indicator = Find<ManaIndicator>("Mana");
    }

    /// The player's record of a trigger, made as the trigger service would.
    static Ref<ITriggerData> Trigger(const std::string& key) {
        Ref<TriggerDefinition> trigger;
        Ref<ITriggerData> record;
        if (Config()->Triggers()->Triggers()->TryGetTrigger(key, trigger)) {
            Save()->Triggers()->InitializeTrigger(trigger, record);
        }
        return record;
    }

    void SetUniversalMana(int quantity) {
        Save()->Inventory()->SetResource(Config()->Content()->UniversalMana(), quantity);
    }

    void Show() { _indicator->SetOptionsData(nullptr, nullptr, nullptr, Chapter()); }

    std::string TextOf(const std::string& path) { return Find<Text>(path)->GetText(); }

    Handle<ManaIndicator> _indicator;
};

TEST_F(ManaIndicatorTest, TheCountReadsAgainstTheRefillThresholdWithTheTimeToTheNextRefill) {
    SetUniversalMana(3);
    const Ref<ITriggerData> refill = Trigger("mana_refill");
    ASSERT_TRUE(refill.As<ManaRefillTriggerData>());
    // The last refill was 90 seconds ago, and one comes every ten minutes.
    refill.As<ManaRefillTriggerData>()->SetLastRefreshUTC(DateTime::UtcNow() - TimeSpan::FromSeconds(90));
    Show();
    EXPECT_EQ(TextOf("Mana/Count"), "3/5");
    EXPECT_TRUE(Find("Mana/Refill")->IsActiveSelf());
    EXPECT_TRUE(_indicator->IsRefillCountingDown());
    EXPECT_THAT(TextOf("Mana/Refill/Time"), testing::AnyOf("08:30", "08:29")) << "Two digits each.";

    SetUniversalMana(5);
    Step();
    EXPECT_EQ(TextOf("Mana/Count"), "5/5") << "The count follows the record.";
    EXPECT_FALSE(Find("Mana/Refill")->IsActiveSelf()) << "At the threshold nothing is refilling.";
    EXPECT_FALSE(_indicator->IsRefillCountingDown());
}

TEST_F(ManaIndicatorTest, ABoughtVialCountsUpAgainstTheRefillThresholdAsTheCountReads) {
    SetUniversalMana(11);
    Show();
    ASSERT_EQ(TextOf("Mana/Count"), "11/5");
    // As the buy-mana popup does once it has granted the vial.
    SetUniversalMana(16);
    _indicator->SpawnFlyer(11, 16);
    EXPECT_EQ(TextOf("Mana/Count"), "11/5");
    StepSeconds(0.2f);
    EXPECT_THAT(TextOf("Mana/Count"), testing::MatchesRegex("1[1-6]/5")) << "while it counts";
    StepSeconds(1.0f);
    EXPECT_EQ(TextOf("Mana/Count"), "16/5") << "where it ends";
}

TEST_F(ManaIndicatorTest, TheCountIsTheManaThatPlayTakesTheUniversalFirstTheVenuesOnceThatHasRunOut) {
    const struct {
        int universal;
        int venue;
        const char* count;
    } cases[] = {
        {7, 1, "7/5"}, // a level's reward of the venue's mana does not hide the mana that Play spends first
        {7, 0, "7/5"},
        {0, 3, "3"}, // Play falls back on the venue's own mana
        {0, 0, "0/5"},
    };
    Trigger("mana_refill");
    for (const auto& [universal, venue, count] : cases) {
        SCOPED_TRACE(Format("{0} and {1}", universal, venue));
        SetUniversalMana(universal);
        ChapterSave()->SetResource(Chapter()->Config()->Mana(), venue);
        Show();
        EXPECT_EQ(TextOf("Mana/Count"), count);
    }
}

TEST_F(ManaIndicatorTest, InfiniteManaCountsDownInPlaceOfTheCountThenGives) {
    SetUniversalMana(3);
    const Ref<IInfiniteManaTriggerData> infinite = Trigger("infinite_mana").As<IInfiniteManaTriggerData>();
    ASSERT_TRUE(infinite);
    const DateTime now = DateTime::UtcNow();
    infinite->SetStartManaTime(now);
    infinite->SetEndManaTime(now + TimeSpan::FromSeconds(3907));
    Show();
    EXPECT_EQ(TextOf("Mana/Infinite"), "1:05:07");
    EXPECT_FALSE(Find("Mana/Count")->IsActiveSelf());
    EXPECT_TRUE(Find("Mana/InfiniteIcon")->IsActiveSelf());

    infinite->SetEndManaTime(DateTime::UtcNow() + TimeSpan::FromSeconds(2));
    _indicator->ActivateInfiniteManaTrigger(true);
    EXPECT_EQ(TextOf("Mana/Infinite"), "0:02");
    Step(25, 0.1f);
    EXPECT_EQ(TextOf("Mana/Infinite"), "0:00");
    Step(20, 0.1f);
    EXPECT_TRUE(Find("Mana/Count")->IsActiveSelf()) << "A second after zero the count is back.";
    EXPECT_FALSE(Find("Mana/InfiniteIcon")->IsActiveSelf());
    EXPECT_FALSE(_indicator->IsInfiniteManaCountingDown());
}

TEST_F(ManaIndicatorTest, InfiniteTimeGetsItsHoursInFront) {
    const std::vector<std::pair<double, std::string>> cases = {
        {247, "4:07"}, {3907, "1:05:07"}, {59, "0:59"}, {3600, "1:00:00"}, {90061, "25:01:01"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(ManaIndicator::InfiniteManaText(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

TEST_F(ManaIndicatorTest, ATapAsksForTheBuyManaPopupForItsChapter) {
    std::vector<OnSpawnBuyManaPopupEventData> requests;
    const Subscription listening = GameSessionEventBroadcaster::Subscribe<OnSpawnBuyManaPopupEventData>(
        this, [&](const OnSpawnBuyManaPopupEventData& request) { requests.push_back(request); });
    _indicator->SetBuyManaPopupHandlerKey("level_list");
    Show();
    _indicator->OnManaIndicatorClicked(nullptr);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].popupHandlerKey, "level_list");
    EXPECT_EQ(requests[0].chapterKey, "c01");
    EXPECT_FALSE(requests[0].spawnedFromPlayButton);
    EXPECT_EQ(requests[0].manaIndicator, _indicator);
}

TEST_F(ManaIndicatorTest, TheHandlerPlacesOneIndicatorOnTheChapterOfTheOpenTab) {
    SetUniversalMana(4);
    LoadGameScene(GameScene::DialogueTester, R"({"/Canvas": {"Canvas": {}, "/Slot": {},
        "ManaIndicatorSpawnHandler": {"manaIndicatorAssetRef": "@templates/hub/panels/ManaIndicator",
                                      "manaIndicatorParent": "Slot", "buyManaPopupHandlerKey": "level_list"}}})");
    const Handle<ManaIndicatorSpawnHandler> handler = Find<ManaIndicatorSpawnHandler>("Canvas");
    Event<Ref<ISeasonDefinition>, Ref<IChapterDefinition>> tabChanged;
    handler->AssignChapterChangeListener(tabChanged);
    const Ref<LevelListSceneOptions> options = New<LevelListSceneOptions>();
    options->SetChapter(Chapter());
    handler->AssignLevelListOptions(options);

    static_cast<void>(handler->SpawnManaIndicator());
    static_cast<void>(handler->SpawnManaIndicator());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(handler->GetInstantiatedManaIndicator()); }));
    Step(2);
    EXPECT_EQ(Find("Canvas/Slot")->ChildCount(), 1) << "A second spawn while one loads does nothing.";
    const Handle<ManaIndicator> indicator = handler->GetInstantiatedManaIndicator();
    EXPECT_EQ(indicator->ChapterDefinition(), Chapter());
    EXPECT_EQ(indicator->GetObject()->FindChild("Count")->GetComponent<Text>()->GetText(), "4/5");

    tabChanged.Raise(nullptr, Chapter("c02"));
    EXPECT_EQ(indicator->ChapterDefinition(), Chapter("c02")) << "The indicator follows the tab.";
}

} // namespace

} // namespace Quill::FW2
