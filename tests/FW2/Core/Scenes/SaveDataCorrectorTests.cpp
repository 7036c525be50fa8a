/*
 * Tests the components that repair older saves when a scene loads: level keys, venue ranks, mana
 * and the tools of a new venue. Each test first writes a faulty or outdated state into the save,
 * then lets the corrector run and compares the records. The rank and mana correctors are run by
 * loading a scene that contains them, while the key and tool correctors are also called directly,
 * so that one scene serves several cases. Cases in a loop share one save, so each has to set again
 * what the case before it changed.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Core/Scenes/SaveDataCorrectors.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

class SaveDataCorrectorTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        // Names c01 as the chapter last visited before a test loads its scene.
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
    }

    static Ref<ManaDefinition> ChapterMana() { return Chapter()->Config()->Mana(); }
    static Ref<ManaDefinition> UniversalMana() { return Config()->Content()->UniversalMana(); }
    static Ref<IPlayerInventoryData> Inventory() { return Save()->Inventory(); }
};

// Two stars on l01, with lock 0 as the highest one unlocked, call for 2 keys. Whether the player
// held too many, the right number or none, the corrector must end at 2.
TEST_F(SaveDataCorrectorTest, LockKeysBecomeThoseTheOpenLocksExpect) {
    LoadGameScene(GameScene::LevelList, R"({"/List": {"ChapterLevelListDataProvider": {
        "seasonKey": "s01", "chapterKey": "c01",
        "levelAvailabilityEvaluator": {}, "levelCompletionEvaluator": {}, "levelLockEvaluator": {},
        "levelLockChestEvaluator": {}, "nextLevelSelector": {}}, "LevelKeyCorrector": {}}})");
    const Ref<KeyDefinition> key = Chapter()->Config()->UnlockKey();
    Ref<IChapterStandardLevelData> level;
    ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
    level->SetTotalStars(2);
    ChapterSave()->SetHighestUnlockedLevelLockNumber(0);

    for (const int held : {3, 2, 0}) {
        ChapterSave()->SetResource(key, held);
        // The handler is called for each holding, so the scene needn't be loaded again.
        Find<LevelKeyCorrector>("List")->OnChapterChanged(Find<ChapterLevelListDataProvider>("List"));
        EXPECT_EQ(ChapterSave()->CountResource(key), 2) << "held " << held;
    }
}

/// The ranks a venue's record holds, in order, a claimed one marked with "*".
std::string RanksOf(const Ref<IChapterSaveData>& chapterData) {
    std::string ranks;
    for (const Ref<RankSaveData>& rank : chapterData->Ranks().ToVector()) {
        // The blank goes before each rank but the first, which gives for example "rank_1* rank_2".
        ranks += (ranks.empty() ? "" : " ") + rank->Key() + (rank->IsClaimed() ? "*" : "");
    }
    return ranks;
}

TEST_F(SaveDataCorrectorTest, AnOldSavesRanksOfTheSecondVenueReachedByTheFirstVenuesFameAreTakenBack) {
    // Before Lantern Wharf had ranks of its own, the first venue's fame of 30 reached its ranks II and III.
    const Ref<FameDefinition> fame = Chapter("c01")->Config()->Fame();
    const Ref<FameDefinition> wharfFame = Chapter("c02")->Config()->Fame();
    ASSERT_EQ(wharfFame->Key(), "fame_c02");
    // The wharf is given ranks from the first venue's catalogue, as an old save would hold them.
    const Ref<RankCatalog> oldRanks = Chapter("c01")->Config()->Ranks();
    oldRanks->Initialize();
    ChapterSave("c01")->SetResource(fame, 30);
    for (const char* rank : {"rank_1", "rank_2"}) {
        ChapterSave("c01")->AcquireRank(oldRanks->GetDefinition(rank));
    }
    struct Case {
        int wharfFame;
        const char* ranksAfter;
    };
    // With 10 fame the wharf keeps just rank_1, because it is claimed. With 30 its own catalogue
    // also gives rank_2, and rank_3 goes in both cases.
    for (const Case& test : {Case{10, "rank_1*"}, Case{30, "rank_1* rank_2"}}) {
        const Ref<IChapterSaveData> wharf = ChapterSave("c02");
        // Clears what the previous case left, so that all three ranks are acquired afresh and
        // rank_1 alone is claimed.
        wharf->ResetRankData();
        wharf->SetResource(wharfFame, test.wharfFame);
        for (const char* rank : {"rank_1", "rank_2", "rank_3"}) {
            wharf->AcquireRank(oldRanks->GetDefinition(rank));
        }
        wharf->GetRank("rank_1")->SetIsClaimed(true);
        // Each case loads the scene anew, because loading it is what makes the corrector run. The
        // wharf is corrected although c01 is the chapter last visited.
        LoadGameScene(GameScene::VenueHub, R"({"/Fix": {"RankRecordCorrector": {}}})");
        EXPECT_EQ(RanksOf(wharf), test.ranksAfter)
            << "at " << test.wharfFame << " of the wharf's own fame: a claimed rank stays, one that the wharf's ranks "
            << "give stays, and one that they do not give or do not have goes";
        EXPECT_EQ(RanksOf(ChapterSave("c01")), "rank_1 rank_2") << "the first venue's fame gives its own ranks";
    }
}

// The chapter's 4 join the pool's 10 to make 14. The chapter's record must then be gone, or the
// same mana could be added again on a later run.
TEST_F(SaveDataCorrectorTest, ChapterManaJoinsTheUniversalPoolWhenThePlayerHasOne) {
    Inventory()->SetResource(UniversalMana(), 10);
    ChapterSave()->SetResource(ChapterMana(), 4);
    LoadGameScene(GameScene::VenueHub, R"({"/Fix": {"ManaDataCorrector": {"universalManaKey": "mana_global"}}})");
    EXPECT_EQ(Inventory()->CountResource(UniversalMana()), 14);
    EXPECT_FALSE(ChapterSave()->HasResource(ChapterMana()));
}

TEST_F(SaveDataCorrectorTest, WithoutAUniversalPoolManaInTheInventoryMovesIntoTheChapter) {
    // Removes the pool itself rather than setting it to 0, since the corrector goes by whether the
    // player has one.
    Inventory()->TryRemoveResource(UniversalMana());
    Inventory()->SetResource(ChapterMana(), 5);
    ChapterSave()->TryRemoveResource(ChapterMana());
    LoadGameScene(GameScene::VenueHub, R"({"/Fix": {"ManaDataCorrector": {"universalManaKey": "mana_global"}}})");
    // The chapter's record was removed above, so its count begins again at the starting quantity,
    // and the 5 from the inventory are added to that.
    EXPECT_EQ(ChapterSave()->CountResource(ChapterMana()), 5 + ChapterMana()->StartingQuantity());
    EXPECT_FALSE(Inventory()->HasResource(ChapterMana()));
}

TEST_F(SaveDataCorrectorTest, ANewVenuesToolsAreEmptiedUnlessOneIsLevelledOrItsFirstLevelHasAStar) {
    LoadGameScene(GameScene::VenueHub, R"({"/Fix": {"NewVenueToolDataCorrector": {}}})");
    const Handle<NewVenueToolDataCorrector> corrector = Find<NewVenueToolDataCorrector>("Fix");
    // The options name the season and chapter as they would for a venue being opened, and the
    // handler is then called directly with them.
    const Ref<VenueHubSceneOptions> options = New<VenueHubSceneOptions>();
    options->SetSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    options->SetChapter(Chapter());
    const Ref<IToolDefinition> tool = Chapter()->Config()->Tools()->Tools().front();

    struct Case {
        int toolLevel;
        int firstLevelStars;
        bool emptied;
    };
    // A tool at level 1 and a first level without stars count as an untouched venue, whose tools
    // go. Either a tool at level 2 or a single star is enough to keep them.
    for (const Case& test : std::vector<Case>{{1, 0, true}, {2, 0, false}, {1, 1, false}}) {
        // The tool may have been kept by the case before, so the tools are cleared and one is
        // added again.
        ChapterSave()->ResetToolData();
        Ref<IToolSaveData> toolData;
        ChapterSave()->InitializeTool(tool, toolData);
        toolData->SetLevel(test.toolLevel);
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        // The level's record outlives a case, so the stars are written each time, even when they
        // are 0.
        level->SetTotalStars(test.firstLevelStars);
        corrector->OnVenueSceneLoad(options);
        EXPECT_EQ(ChapterSave()->Tools().ToVector().empty(), test.emptied)
            << "tool level " << test.toolLevel << ", stars " << test.firstLevelStars;
    }
}

} // namespace

} // namespace Quill::Testing
