/*
 * Checks the component that answers the roster's questions: who is playable, what a level costs,
 * who is in the catalogs or the save, and which chapter is current. Open loads a market scene that
 * holds just this component, with its base worker list either left alone or written into the
 * scene. The playable list is built on first use from the progress saved at that time, so a test
 * has to call BootGame, then ReachChapter, and query the provider afterwards. Lists are compared
 * as joined keys, which makes both order and repeats count.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"
#include "FW2/Core/Save/CharacterAcquisition.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"

#include <algorithm>
#include <string>

namespace Quill::Testing {

namespace {

/// The sample season's three chapters all list the four sample workers: Ember, Bram and Wisp, who come with the shop,
/// and Tansy. The patron level table gives level 2 for 5
/// tokens and 50 coins, and level 3 for 10 tokens and 120 coins.
class PatronWorkerGameDataProviderTest : public GameTest {
protected:
    /// A provider in a scene of its own, with the base workers that content gives it, or its own without.
    Handle<PatronWorkerGameDataProvider> Open(const std::string& baseWorkerKeys = "") {
        // An empty argument leaves the field out of the JSON, so the component keeps its default.
        // The text "[]" is not empty and writes a list with no base workers, which gives other
        // results.
        const std::string fields = baseWorkerKeys.empty() ? "" : R"("baseWorkerKeys": )" + baseWorkerKeys;
        LoadGameScene(GameScene::Market, R"({"/Roster": {"PatronWorkerGameDataProvider": {)" + fields + "}}}");
        return Find<PatronWorkerGameDataProvider>("Roster");
    }

    static void ReachChapter(const std::string& chapterKey) {
        // The progress names the season while the chapter is kept in the season's own record, so
        // both have to be written. The record may not exist yet, hence the call that fetches or
        // creates it.
        Save()->Progress()->SetLastUnlockedSeason(SampleSeasonKey);
        Ref<ISeasonDefinition> season;
        Ref<ISeasonSaveData> seasonData;
        ASSERT_TRUE(GameSessionUtility::GetAndInitializeSeason(SampleSeasonKey, season, seasonData));
        seasonData->SetLastUnlockedChapter(chapterKey);
    }

    // Joins the keys in list order with single spaces and keeps duplicates, so a worker gathered
    // from two chapters appears twice in the text.
    static std::string Keys(const std::vector<Ref<IWorkerDefinition>>& workers) {
        std::string keys;
        for (const Ref<IWorkerDefinition>& worker : workers) {
            keys += (keys.empty() ? "" : " ") + worker->Key();
        }
        return keys;
    }
};

// One row of the table: how far the player has come, the JSON list of base workers (empty for the
// default) and the expected keys in order.
struct PlayableCase {
    /// Empty for a new game, whose progress names no chapter yet.
    const char* lastChapter;
    const char* baseWorkerKeys;
    const char* playable;
};

class PlayableWorkersTest : public PatronWorkerGameDataProviderTest,
                            public testing::WithParamInterface<PlayableCase> {};

TEST_P(PlayableWorkersTest, GathersTheWorkersOfEveryChapterUpToTheLastUnlockedOne) {
    BootGame();
    // For a new game no progress is written at all, which is a different state from having reached
    // the first chapter, although both give the same list.
    if (*GetParam().lastChapter != '\0') {
        ReachChapter(GetParam().lastChapter);
    }
    const Handle<PatronWorkerGameDataProvider> provider = Open(GetParam().baseWorkerKeys);
    EXPECT_EQ(Keys(provider->GetPlayableWorkers()), GetParam().playable);
}

// A base worker is listed once, while the others are listed again for each chapter reached. At c03
// with ember as base, that is ember once and bram, wisp and tansy three times, ten entries. The
// default row has three base workers once and tansy three times, six entries. With no base
// workers, three chapters of four give twelve.
INSTANTIATE_TEST_SUITE_P(
    Chapters, PlayableWorkersTest,
    testing::Values(PlayableCase{"c01", "", "ember bram wisp tansy"},
                    PlayableCase{"c03", "", "ember bram wisp tansy tansy tansy"},
                    PlayableCase{"c01", R"(["ember"])", "ember bram wisp tansy"},
                    PlayableCase{"c03", R"(["ember"])", "ember bram wisp tansy bram wisp tansy bram wisp tansy"},
                    PlayableCase{"c01", "[]", "ember bram wisp tansy"},
                    PlayableCase{"c02", "[]", "ember bram wisp tansy ember bram wisp tansy"},
                    PlayableCase{"c03", "[]", "ember bram wisp tansy ember bram wisp tansy ember bram wisp tansy"},
                    PlayableCase{"", "[]", "ember bram wisp tansy"}));

TEST_F(PatronWorkerGameDataProviderTest, GathersTheWorkersOnceAndDoesNotFollowLaterProgress) {
    BootGame();
    ReachChapter("c01");
    const Handle<PatronWorkerGameDataProvider> provider = Open("[]");
    const std::string four = "ember bram wisp tansy";
    EXPECT_EQ(Keys(provider->GetPlayableWorkers()), four);
    ReachChapter("c02");
    EXPECT_EQ(Keys(provider->GetPlayableWorkers()), four) << "the list is made on first use only";
    // The list already holds the four workers of c01. This walk covers c01 and c02 and adds eight
    // more without clearing, so twelve entries remain.
    provider->Initialize();
    EXPECT_EQ(Keys(provider->PlayableWorkers()), four + " " + four + " " + four)
        << "a second walk appends to the first";
}

TEST_F(PatronWorkerGameDataProviderTest, AnswersLevelCostsAndAnUnreachableCostBeyondTheTable) {
    BootGame();
    const Handle<PatronWorkerGameDataProvider> provider = Open();
    // The argument is the level already held, not the one being bought: 1 asks for the cost of
    // reaching level 2, and 2 for that of reaching level 3.
    EXPECT_EQ(provider->GetTokensToNextAtLevel(1), 5);
    EXPECT_EQ(provider->GetCoinsToNextLevel(1), 50);
    EXPECT_EQ(provider->GetCoinsToNextLevel(2), 120);
    const int highest = Config()->Progression()->MaxPatronLevel();
    // Nothing follows the top level, and the provider then answers with this large number, not
    // with zero or a failure. Callers that print a price need to handle the top level themselves.
    EXPECT_EQ(provider->GetCoinsToNextLevel(highest), 99999);
    EXPECT_EQ(provider->GetTokensToNextAtLevel(highest), 99999);
}

TEST_F(PatronWorkerGameDataProviderTest, LooksCharactersUpInTheCatalogsAndTheInventory) {
    BootGame();
    const Handle<PatronWorkerGameDataProvider> provider = Open();
    Ref<IWorkerDefinition> worker;
    EXPECT_TRUE(provider->GetWorkerFromCatalog("ember", worker));
    EXPECT_FALSE(provider->GetWorkerFromCatalog("nobody", worker));
    Ref<IPatronDefinitionBridge> patron;
    EXPECT_TRUE(provider->GetPatronFromCatalog("maple", patron));
    // The catalog knows Maple although the player has never won her, so a successful catalog
    // lookup says nothing about ownership.
    EXPECT_FALSE(provider->IsPatronUnlocked("maple"));
    EXPECT_FALSE(provider->GetPatronFromSaveData("maple"));
    EXPECT_EQ(provider->GetChapterCatalogFromSeason(1)->Chapters().size(), 3U);
    // The result is dereferenced directly: an unknown season number yields a catalog without
    // chapters, never a null one.
    EXPECT_TRUE(provider->GetChapterCatalogFromSeason(9)->Chapters().empty()) << "no such season: an empty catalog";
}

TEST_F(PatronWorkerGameDataProviderTest, CountsAWorkerWithARecordAsUnlockedEvenIfNotAcquired) {
    BootGame();
    const Handle<PatronWorkerGameDataProvider> provider = Open();
    EXPECT_FALSE(provider->IsWorkerUnlocked("ember"));
    Ref<IWorkerDefinition> ember;
    ASSERT_TRUE(provider->GetWorkerFromCatalog("ember", ember));
    Ref<IWorkerSaveData> record;
    ASSERT_TRUE(WorkerDataUtility::TryInitializeWorkerAsUnacquiredIfNotExists(Config()->Progression(),
                                                                              Save()->Inventory(), ember, record));
    // This pins the state that the test is about: a record exists, yet the worker is not acquired.
    // The provider answers true below because it asks for the record alone.
    ASSERT_FALSE(WorkerDataUtility::IsWorkerAcquired(Save()->Inventory(), ember));
    EXPECT_TRUE(provider->IsWorkerUnlocked("ember"));
}

TEST_F(PatronWorkerGameDataProviderTest, SetsTheLastVisitedChapterAndMakesItsRecords) {
    BootGame();
    const Handle<PatronWorkerGameDataProvider> provider = Open();
    provider->SetSeasonChapter(SampleSeasonKey, "c02");
    Ref<IChapterDefinition> chapter;
    ASSERT_TRUE(GameSessionUtility::GetLastVisitedChapterDefinition(chapter));
    EXPECT_EQ(chapter->Key(), "c02");
    Ref<IChapterSaveData> chapterData;
    EXPECT_TRUE(GameSessionUtility::GetLastVisitedChapterData(chapterData)) << "the chapter's record is made";
    EXPECT_TRUE(std::ranges::find(Infos(), "last season: s01; last chapter: c02") != Infos().end());

    // A real season with an unknown chapter is reported as a chapter problem, and the call after
    // it, with an unknown season and a chapter key that exists elsewhere, as a season problem. The
    // texts differ, so one search per message is enough to tell the outcomes apart.
    provider->SetSeasonChapter(SampleSeasonKey, "c99");
    EXPECT_TRUE(std::ranges::find(Infos(), "invalid chapter key.") != Infos().end());
    provider->SetSeasonChapter("s99", "c01");
    EXPECT_TRUE(std::ranges::find(Infos(), "invalid season key.") != Infos().end());
}

} // namespace

} // namespace Quill::Testing
