/*
 * Checks how the epic list pairs the catalog's epics with the player's records, picks each entry's
 * state and current tier, and sorts the result. SetUp() clears the epic records and loads a bare
 * scene that holds just the provider. Tests then write records into the save with Record() and
 * read the outcome through List(), which flattens it into one string to compare. The last test
 * builds the provider, its controller and the tab from scene data and checks that they find each
 * other.
 */
#include "Engine/Core/Enum.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Economy/Tasks/TaskTarget.h"
#include "FW2/Core/Profile/Quests/EpicListDataProvider.h"
#include "FW2/Core/Profile/Quests/EpicsController.h"
#include "FW2/Core/Profile/Quests/EpicsDetailsTabView.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using Constants::QuestState;

// The sample epics, in catalog order: "serve" (50, 200 and 500 patrons), "stars" (5, 7 and 9 stars) and "login"
// (3 and 10 days).
class EpicListDataProviderTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        // Starts without epic records, so a test can tell a record that the provider made from one
        // that was there before.
        Save()->Progress()->ResetEpicsData();
        LoadGameScene(GameScene::Market, R"({"/Logic": {"EpicListDataProvider": {}}})");
        _provider = Find<EpicListDataProvider>("Logic");
    }

    static Ref<IEpicDefinition> Definition(const std::string& key) {
        return Config()->Content()->Epics()->GetEpic(key);
    }

    /// Makes the record, as a tracker does when the epic first counts.
    static Ref<IEpicSaveData> Record(const std::string& key, std::int64_t total, int claimedTiers) {
        // Total and claims are set independently. Tiers are claimed from index 0 up, and no record
        // is made for the tier after them: Record("serve", 200, 1) leaves only tier 0, claimed.
        Ref<IEpicSaveData> epic;
        Save()->Progress()->InitializeEpic(Definition(key), epic);
        epic->SetTotalProgress(total);
        for (int index = 0; index < claimedTiers; ++index) {
            Ref<IEpicTierData> tier;
            epic->InitializeTier(Definition(key)->Config()->GetTier(index), tier);
            tier->SetIsClaimed(true);
        }
        return epic;
    }

    /// Each entry as "key:state@tier", the tier being the index of the entry's tier record or "-" without one.
    std::string List() {
        std::string list;
        // Passing true builds the list anew, so each call shows the save as it stands. With false
        // the provider returns nothing until a list has been built, and value() would fail.
        for (const Ref<PlayerEpicData>& epic : _provider->CollectEpicListData(true).value()) {
            const std::string tier = epic->TierData() ? std::to_string(epic->TierData()->Index()) : "-";
            list += epic->Key() + ":" + std::string(EnumName(epic->State())) + "@" + tier + " ";
        }
        return list;
    }

    Handle<EpicListDataProvider> _provider;
};

// The profile counts three stars for each level there is, 21 in the sample; a tier that asks for more, as the night
// owl's at 30 did, can never be won.
TEST_F(EpicListDataProviderTest, TheStarsEpicAsksForNoMoreStarsThanTheSamplesLevelsHold) {
    std::int64_t stars = 0;
    // Walks every season and chapter, so the limit follows the content: seven levels of three
    // stars give 21, while the epic's highest tier asks for 9.
    for (const Ref<SeasonDefinition>& season : Config()->Content()->Seasons()->Definitions()) {
        for (const Ref<ChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
            stars += 3 * static_cast<std::int64_t>(chapter->Config()->Levels()->Levels().size());
        }
    }
    EXPECT_EQ(stars, 21);
    for (const Ref<TaskTier>& tier : Definition("stars")->Config()->Tiers()) {
        EXPECT_LE(tier->Target()->LongValue(), stars);
    }
}

TEST_F(EpicListDataProviderTest, APlayerWithoutRecordsSeesEveryEpicAvailableAndGetsNoRecords) {
    // Must come before List(), which builds the list that this call expects to be missing.
    EXPECT_FALSE(_provider->CollectEpicListData(false)) << "nothing was built yet";
    EXPECT_EQ(List(), "serve:Available@- stars:Available@- login:Available@- ");
    EXPECT_TRUE(Save()->Progress()->Epics().empty()) << "the list makes tier records only for epics with a record";
}

TEST_F(EpicListDataProviderTest, RecordsArePairedWithTheirEpicsByKeyWhateverTheirOrderInTheSave) {
    // Made in another order than the catalog's, and "stars" never met: pairing by place would give "serve" the
    // progress of "login".
    Record("login", 1, 0);
    // Tier 0 is claimed, so the current tier is index 1, whose target of 200 is met exactly:
    // Claimable. "login" stands at 1 of 3, so it stays Available, at tier 0.
    Record("serve", 200, 1);
    EXPECT_EQ(List(), "serve:Claimable@1 stars:Available@- login:Available@0 ")
        << "the total decides: 200 reaches the second tier's target of 200";
    EXPECT_FALSE(Save()->Progress()->GetEpic("stars"));
    // One tier record comes from Record(), the other from building the list.
    EXPECT_EQ(Save()->Progress()->GetEpic("serve")->Tiers().size(), 2u) << "the current tier's record is made";
}

TEST_F(EpicListDataProviderTest, AClaimableEpicSortsFirstAndAFullyClaimedOneLast) {
    // All three tiers are claimed, so the entry is Completed and keeps its last tier, index 2.
    // "login" meets its first target of 3, and the expected order is the catalog's reversed.
    Record("serve", 600, 3);
    Record("login", 3, 0);
    EXPECT_EQ(List(), "login:Claimable@0 stars:Available@- serve:Completed@2 ");
}

TEST_F(EpicListDataProviderTest, ATierIsHandedOutByKeyAndAnUnknownKeyOrTierIsRefused) {
    Ref<IEpicSaveData> epic;
    Ref<IEpicTierData> tier;
    // A refusal must leave both results null and give its reason as the latest info message.
    EXPECT_FALSE(_provider->GetEpicQuestTier("nothing", 0, epic, tier));
    EXPECT_FALSE(epic);
    EXPECT_FALSE(tier);
    EXPECT_EQ(Infos().back(), "epicDefinition.Config is null");

    // Valid indices for "login" are 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(_provider->GetEpicQuestTier("login", 2, epic, tier)) << "login has two tiers";
    EXPECT_FALSE(tier);
    EXPECT_EQ(Infos().back(), "epicDefinition.Config.TryGetTier is null");

    // Unlike building the list, asking for a tier does create the epic's record and the tier's.
    ASSERT_TRUE(_provider->GetEpicQuestTier("stars", 0, epic, tier));
    ASSERT_TRUE(epic);
    ASSERT_TRUE(tier);
    EXPECT_EQ(Save()->Progress()->GetEpic("stars"), epic) << "the record is made when missing";
    EXPECT_EQ(tier->Index(), 0);
}

TEST_F(EpicListDataProviderTest, TheEpicsTabResolvesTheClicksOfItsList) {
    // References in the scene data are paths from the object that holds them: "Logic" names the
    // tab's child, "." the object itself.
    LoadGameScene(GameScene::Profile, R"({"/Tab": {"Canvas": {},
        "EpicsDetailsTabView": {"epicsController": "Logic"},
        "/Logic": {"EpicListDataProvider": {}, "EpicsController": {"epicListDataProvider": "."}}}})");
    // The controller's resolver must be the very tab that refers to it, compared through the
    // interface.
    EXPECT_EQ(Find<EpicsController>("Tab/Logic")->Resolver(), Handle<IUIResolver>(Find<EpicsDetailsTabView>("Tab")));
    EXPECT_EQ(Find<EpicsController>("Tab/Logic")->GetEpicListData(true)->size(), 3u);
}

} // namespace

} // namespace Quill::Testing
