#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

using Availability = Constants::LevelAvailability;
using testing::ElementsAre;

/// The level list of the sample's first chapter: levels l01 to l04, with lock 1 (2 keys) on l03 and lock 2 (3 keys)
/// on l04. Lock 1 asks for l02.
class ChapterLevelListDataProviderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        LoadGameScene(GameScene::LevelList, R"({"/List": {"ChapterLevelListDataProvider": {
            "seasonKey": "s01", "chapterKey": "c01",
            "levelAvailabilityEvaluator": {}, "levelCompletionEvaluator": {}, "levelLockEvaluator": {},
            "levelLockChestEvaluator": {}, "nextLevelSelector": {}}}})");
        _provider = Find<ChapterLevelListDataProvider>("List");
    }

    static void GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
    }

    static void SetKeys(int keys) { ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), keys); }
    static int Keys() { return ChapterSave()->CountResource(Chapter()->Config()->UnlockKey()); }

    std::vector<Availability> Availabilities() {
        std::vector<Availability> availabilities;
        for (const ChapterLevelListData& entry : _provider->GetLevelListData(true)) {
            availabilities.push_back(entry.Availability());
        }
        return availabilities;
    }

    std::string NextLevelKey() {
        const Ref<IChapterStandardLevelDefinition> next = _provider->GetNextLevel(true);
        return next ? next->Key() : "none";
    }

    Handle<ChapterLevelListDataProvider> _provider;
};

TEST_F(ChapterLevelListDataProviderTest, LevelsOpenByTheStarsBeforeThemAndHideBehindShutLocks) {
    EXPECT_TRUE(_provider->IsInitialized());
    // Without a record of the chapter, nothing can be played.
    EXPECT_THAT(Availabilities(), ElementsAre(Availability::Unavailable, Availability::Unavailable,
                                              Availability::Hidden, Availability::Hidden));
    EXPECT_EQ(NextLevelKey(), "none");

    ChapterSave();
    EXPECT_THAT(Availabilities(), ElementsAre(Availability::Available, Availability::Unavailable, Availability::Hidden,
                                              Availability::Hidden));
    GiveStars("l01", 3);
    GiveStars("l02", 0);
    EXPECT_THAT(Availabilities(), ElementsAre(Availability::Completed, Availability::Available, Availability::Hidden,
                                              Availability::Hidden));
    EXPECT_EQ(NextLevelKey(), "l02");

    // Once every level has a record, a level opens after one with no stars, but a lock still hides its level.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    GiveStars("l03", 0);
    GiveStars("l04", 0);
    EXPECT_THAT(Availabilities(), ElementsAre(Availability::Completed, Availability::Available, Availability::Available,
                                              Availability::Hidden));
    EXPECT_TRUE(_provider->GetLevelListData(false)[2].LevelData());
}

TEST_F(ChapterLevelListDataProviderTest, TheNextLevelIsTheFirstWithoutStarsOrTheOneTheNextLockAsksFor) {
    GiveStars("l01", 1);
    GiveStars("l02", 1);
    // Lock 1 asks for l02, which comes before any level without stars.
    EXPECT_EQ(NextLevelKey(), "l02");

    ChapterSave()->SetHighestUnlockedLevelLockNumber(2);
    GiveStars("l03", 0);
    EXPECT_EQ(NextLevelKey(), "l03");
    GiveStars("l03", 2);
    GiveStars("l04", 1);
    // Every candidate has stars, and no lock is left: the last one.
    EXPECT_EQ(NextLevelKey(), "l04");
}

TEST_F(ChapterLevelListDataProviderTest, CountsTheChaptersStarsAndReachesTheNextChapterWhenEveryLevelHasAStar) {
    GiveStars("l01", 3);
    _provider->Reload();
    EXPECT_EQ(_provider->ChapterMaxStars(), 12);
    EXPECT_EQ(ChapterSave()->TotalStars(), 3);
    EXPECT_FLOAT_EQ(ChapterSave()->CompletionProgress(), 0.25f);

    GiveStars("l02", 0);
    ChapterSave()->Tracking()->UpdateLevelsPartiallyCompleted(ChapterSave());
    _provider->EvaluateChapterUnlockProgress();
    Ref<ISeasonSaveData> season;
    Ref<IChapterSaveData> next;
    Save()->Progress()->TryGetSeason(SampleSeasonKey, season);
    EXPECT_FALSE(season->TryGetChapter("c02", next));

    GiveStars("l02", 1);
    ChapterSave()->Tracking()->UpdateLevelsPartiallyCompleted(ChapterSave());
    _provider->EvaluateChapterUnlockProgress();
    ASSERT_TRUE(season->TryGetChapter("c02", next));
    EXPECT_TRUE(next->HasLevel(1));
}

TEST_F(ChapterLevelListDataProviderTest, TheChestStandsAtTheNextLocksLevelAndOpensOnceForItsKeys) {
    GiveStars("l01", 1);
    SetKeys(1);
    _provider->Reload();
    EXPECT_EQ(_provider->LockedChestIndex(), 2);
    EXPECT_EQ(_provider->ChestRewardKeyPrice(), 2);
    EXPECT_EQ(_provider->ChestRewardKeyQuantity(), 1);
    EXPECT_FALSE(_provider->EvaluateLevelLockChestProgress());
    ASSERT_TRUE(_provider->GetCurrentChestRewards());
    EXPECT_EQ(_provider->GetCurrentChestRewards()->size(), 1u);

    SetKeys(2);
    EXPECT_TRUE(_provider->EvaluateLevelLockChestProgress());
    const std::size_t chestsBefore = Save()->Inventory()->Assets().size();
    _provider->PresentChestReward();
    // The lock's chest is granted in the same step as the keys are paid and the lock opened.
    EXPECT_EQ(Save()->Inventory()->Assets().size(), chestsBefore + 1);
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(ChapterSave()->HighestUnlockedLevelLockNumber(), 1);
    // The chest shows the keys from before the payment until the list is collected again.
    EXPECT_EQ(_provider->ChestRewardKeyQuantity(), 2);
    EXPECT_TRUE(_provider->TakePendingChestOpening());
    EXPECT_FALSE(_provider->TakePendingChestOpening());

    // The next lock asks 2 keys again: without them nothing is granted, paid or opened.
    _provider->Reload();
    EXPECT_EQ(_provider->LockedChestIndex(), 3);
    EXPECT_EQ(_provider->ChestRewardKeyPrice(), 2);
    _provider->PresentChestReward();
    EXPECT_EQ(ChapterSave()->HighestUnlockedLevelLockNumber(), 1);
    EXPECT_EQ(Save()->Inventory()->Assets().size(), chestsBefore + 1);
    EXPECT_FALSE(_provider->HasPendingChestOpening());

    ChapterSave()->SetHighestUnlockedLevelLockNumber(2);
    _provider->Reload();
    EXPECT_EQ(_provider->LockedChestIndex(), -1);
    EXPECT_FALSE(_provider->GetCurrentChestRewards());
    // The price keeps its last value when no lock is left.
    EXPECT_EQ(_provider->ChestRewardKeyPrice(), 2);
}

// The chest lesson's trigger asks whether the chest can be opened as the list comes, which may be before the list has
// been collected: the price is the lock's then too, where a price of 0 kept from before opened the chest for 1 key
// of 2.
TEST_F(ChapterLevelListDataProviderTest, AChestAskedBeforeTheListIsCollectedCostsItsLocksKeys) {
    GiveStars("l01", 1);
    SetKeys(1);
    EXPECT_FALSE(_provider->EvaluateLevelLockChestProgress());
    EXPECT_EQ(_provider->ChestRewardKeyPrice(), 2);
    SetKeys(2);
    EXPECT_TRUE(_provider->EvaluateLevelLockChestProgress());
}

TEST_F(ChapterLevelListDataProviderTest, AStarUpCreditsTheKeysOfTheVariantItWasWonIn) {
    GiveStars("l02", 1);
    SetKeys(0);
    const ChapterLevelListData level = _provider->GetLevelListData(true)[1];
    // The second level's second star is won in its hard twin, which pays a key.
    _provider->UpdateStarAndKeyReward(level, Constants::LevelVariantType::HardStar2);
    EXPECT_EQ(level.LevelData()->TotalStars(), 2);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(_provider->ChestRewardKeyQuantity(), 1);
    EXPECT_EQ(ChapterSave()->Tracking()->LevelsPartiallyCompleted(), 1);
    _provider->UpdateStarAndKeyReward(level, Constants::LevelVariantType::Star3);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(ChapterSave()->Tracking()->LevelsCompleted(), 1);

    // A level not reached yet gets nothing.
    const ChapterLevelListData unreached = _provider->GetLevelListData(true)[3];
    _provider->UpdateStarAndKeyReward(unreached, Constants::LevelVariantType::Star1);
    EXPECT_EQ(Keys(), 1);
}

TEST_F(ChapterLevelListDataProviderTest, FindsTheChaptersResourcesAndAppliesAPurchaseToInventoryAndChapter) {
    ChapterSave();
    const Ref<IPlayerInventoryData> inventory = Save()->Inventory();
    inventory->SetResource(_provider->GetCoinDefinition(), 200);
    const int manaBefore = inventory->CountResource(_provider->GetManaDefinition());
    _provider->AcquirePurchasedMana(5, 100);
    EXPECT_EQ(inventory->CountResource(_provider->GetManaDefinition()), manaBefore + 5);
    EXPECT_EQ(ChapterSave()->CountResource(_provider->GetManaDefinition()), 5);
    EXPECT_EQ(inventory->CountResource(_provider->GetCoinDefinition()), 100);

    EXPECT_TRUE(_provider->TryAcquireChapterAppetizerData(ChapterSave()));
    EXPECT_EQ(_provider->TryAcquireChapterManaData(ChapterSave()), _provider->TryAcquireChapterManaData(ChapterSave()));
    EXPECT_TRUE(_provider->GetGemDefinition());
    EXPECT_TRUE(_provider->TryAcquireGemData());
}

TEST_F(ChapterLevelListDataProviderTest, ListsTheEquippedWorkersAndTheirProficiency) {
    EXPECT_FALSE(_provider->GetEquippedWorkers());
    int target = 0;
    EXPECT_FALSE(_provider->TryGetWorkerTargetProficiency("nobody", target));
    EXPECT_EQ(target, -1);
    int current = 5;
    EXPECT_FALSE(_provider->TryGetWorkerCurrentProficiency("nobody", current));
    EXPECT_EQ(current, 0);
}

} // namespace

} // namespace Quill::Testing
