/*
 * Checks how keys are counted and which levels count towards which lock, using the sample game's
 * chapters. The chapter's config says what levels pay and what locks cost; the chapter's save
 * holds the stars and the highest open lock. Tests about earned keys write stars with GiveStars,
 * set the open lock and then compare the count. A lock sits on a level and splits the chapter
 * there: that level belongs to the stretch after the lock, not to the one before it.
 */
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Levels/LockConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Rules/Progression/LevelLockKeyUtility.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

namespace Keys = LevelLockKeyUtility;

/// The sample's first chapter: four levels, each paying a key on its first two stars (the second level's second
/// star through its hard twin "h2"), and two locks on the third and fourth levels costing 2 keys each.
class LevelLockKeyUtilityTest : public GameTest {
protected:
    // The level records are cleared after the boot, so that a test starts without stars and counts
    // just those it gives.
    void SetUp() override {
        GameTest::SetUp();
        BootGame();
        ChapterSave()->ResetLevelData();
    }

    // InitializeLevel hands the level's record back through its last argument. The star total is
    // set, not added to, so a second call for the same level replaces the first.
    static void GiveStars(const std::string& levelKey, int stars) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
        level->SetTotalStars(stars);
    }

    // Numbers start at 1 here; an open lock number of 0 in the save stands for no lock opened yet.
    static Ref<ILockDefinition> Lock(int number) { return Chapter()->Config()->LevelLocks()->GetLock(number); }

    // Keeps the order of the levels, since ElementsAre compares the order as well as the keys.
    static std::vector<std::string> KeysOf(const Keys::LevelList& levels) {
        std::vector<std::string> keys;
        for (const auto& level : levels) {
            keys.push_back(level->Key());
        }
        return keys;
    }
};

TEST_F(LevelLockKeyUtilityTest, CountsTheKeysOfVariantsLevelsChaptersAndLocks) {
    const Ref<LevelConfig> first = Chapter()->Config()->GetLevel("l01")->Config();
    EXPECT_EQ(Keys::GetAcquirableKeyCount(first->GetVariant(Constants::LevelVariantType::Star1)), 1);
    EXPECT_EQ(Keys::GetAcquirableKeyCount(first->GetVariant(Constants::LevelVariantType::Star3)), 0);
    // One key for each of the first two stars and none for the third makes 2 a level, and four
    // such levels make the chapter's 8.
    EXPECT_EQ(Keys::GetAcquirableKeyCount(Chapter()->Config()->GetLevel("l01")), 2);
    EXPECT_EQ(Keys::GetAcquirableKeyCount(Chapter()), 8);
    EXPECT_EQ(Keys::GetRequiredKeyCount(Config()->Balance(), Lock(1)), 2);
    // Two locks at 2 keys each.
    EXPECT_EQ(Keys::GetRequiredKeyCount(Config()->Balance(), Chapter()), 4);
}

TEST_F(LevelLockKeyUtilityTest, FindsTheLevelsOfLocksAndThoseBeforeAndBetweenThem) {
    EXPECT_THAT(KeysOf(Keys::GetLockedLevels(Chapter())), testing::ElementsAre("l03", "l04"));
    ASSERT_EQ(Keys::GetLockedLevelsAndLocks(Chapter()).size(), 2u);
    // The list follows the locks' order, so index 1 is the second lock; the pair holds the level
    // first and its lock second.
    EXPECT_EQ(Keys::GetLockedLevelsAndLocks(Chapter())[1].second->Key(), "lock_2");
    Ref<IChapterStandardLevelDefinition> level;
    EXPECT_TRUE(Keys::TryFindLevelWithLock(Chapter(), Lock(2), level));
    EXPECT_EQ(level->Key(), "l04");
    // A failed search also clears the output: level still held l04 from the search above and must
    // be empty afterwards.
    EXPECT_FALSE(Keys::TryFindLevelWithLock(Chapter(), nullptr, level));
    EXPECT_FALSE(level);

    // l03 carries lock 1, so it is not among the levels before that lock.
    EXPECT_THAT(KeysOf(Keys::GetLevelsBeforeLock(Chapter(), Lock(1))), testing::ElementsAre("l01", "l02"));
    // The lower lock's level is in, the upper one's is not, whichever way round they are given.
    EXPECT_THAT(KeysOf(Keys::GetLevelsBetweenLocks(Chapter(), Lock(1), Lock(2))), testing::ElementsAre("l03"));
    EXPECT_THAT(KeysOf(Keys::GetLevelsBetweenLocks(Chapter(), Lock(2), Lock(1))), testing::ElementsAre("l03"));
    // With the same lock at both ends nothing lies between, not even the level that carries it.
    EXPECT_TRUE(Keys::GetLevelsBetweenLocks(Chapter(), Lock(2), Lock(2)).empty());
    // A null lower lock means the start of the chapter. l04 carries lock 2 and is left out, as an
    // upper lock's level is above.
    EXPECT_THAT(KeysOf(Keys::GetLevelsBetweenLocks(Chapter(), nullptr, Lock(2))),
                testing::ElementsAre("l01", "l02", "l03"));
}

TEST_F(LevelLockKeyUtilityTest, ExpectsOnlyTheKeysEarnedSinceTheOpenLock) {
    // Three stars still earn 2 keys, because the third star pays none.
    GiveStars("l01", 3);
    GiveStars("l02", 2); // the second star's key comes from the hard twin
    GiveStars("l03", 1);
    const Ref<IChapterSaveData> chapterData = ChapterSave();

    struct Case {
        int openLock;
        int expected;
    };
    // With no lock open, l01 and l02 give 2 + 2 = 4, and the star on l03 is left out because it
    // lies past lock 1. With lock 1 open, l03 alone counts and its one star gives 1. With lock 2
    // open, l04 is what remains, and it has no stars.
    for (const Case& test : std::vector<Case>{{0, 4}, {1, 1}, {2, 0}}) {
        chapterData->SetHighestUnlockedLevelLockNumber(test.openLock);
        EXPECT_EQ(Keys::GetExpectedAcquiredKeyCount(Chapter(), chapterData), test.expected) << test.openLock;
    }
    // The definition and the record belong to different levels, so nothing is counted, although
    // the record's two stars would give 2 keys for its own level.
    EXPECT_EQ(Keys::GetExpectedAcquiredKeyCount(Chapter()->Config()->GetLevel("l01"), chapterData->GetLevel("l02")), 0);
    EXPECT_EQ(Keys::GetExpectedAcquiredKeyCount(Chapter()->Config()->GetLevel("l02"), chapterData->GetLevel("l02")), 2);
}

TEST_F(LevelLockKeyUtilityTest, OnlyTheLevelsTowardsTheNextLockGiveKeysThatCount) {
    // What the corrector would take back at once is neither given on the results nor drawn on the stars.
    const Ref<IChapterSaveData> chapterData = ChapterSave();
    // A real key reward taken from the hard variant, so that the filter below is tried on a reward
    // that l02 does pay.
    const Ref<IRewardDefinition> key = Chapter()
                                           ->Config()
                                           ->GetLevel("l02")
                                           ->Config()
                                           ->GetVariant(Constants::LevelVariantType::HardStar2)
                                           ->Rewards()
                                           .front();
    struct Case {
        int openLock;
        const char* counting;
    };
    // An open lock moves the counting stretch on: lock 1 sits on l03, which starts the stretch up
    // to lock 2 on l04. Once lock 2 is open there is no next lock, so the keys of l04 count for
    // nothing.
    for (const Case& test : std::vector<Case>{{0, "l01 l02 "}, {1, "l03 "}, {2, ""}}) {
        chapterData->SetHighestUnlockedLevelLockNumber(test.openLock);
        std::string counting;
        for (const char* level : {"l01", "l02", "l03", "l04"}) {
            counting += Keys::KeysCount(Chapter(), chapterData, Chapter()->Config()->GetLevel(level))
                            ? std::string(level) + " "
                            : "";
        }
        EXPECT_EQ(counting, test.counting) << "with lock " << test.openLock << " open";
        const bool l02Counts = test.openLock == 0;
        // The filter has to agree with KeysCount: the key stays in the list while l02 counts and
        // is dropped as soon as lock 1 is open.
        EXPECT_EQ(
            Keys::WithoutUncountedKeys({key}, Chapter(), chapterData, Chapter()->Config()->GetLevel("l02")).size(),
            l02Counts ? 1u : 0u);
    }
}

TEST_F(LevelLockKeyUtilityTest, EachLockOfTheSampleSeasonCostsNoMoreKeysThanTheLevelsSinceTheLockBeforeGive) {
    // Only the keys earned since the last open lock count towards the next one, so a lock that asks for more than
    // those levels' variants give could never be opened.
    for (const Ref<ChapterDefinition>& chapter :
         Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)->Config()->Chapters()->Chapters()) {
        // Null for a chapter's first lock, which is measured against the levels from the start of
        // the chapter. For later locks the stretch begins with the level that carries the lock
        // before.
        Ref<ILockDefinition> before;
        for (const Ref<LockDefinition>& lock : chapter->Config()->LevelLocks()->Locks()) {
            int keys = 0;
            for (const Ref<IChapterStandardLevelDefinition>& level :
                 before ? Keys::GetLevelsBetweenLocks(chapter, before, lock)
                        : Keys::GetLevelsBeforeLock(chapter, lock)) {
                keys += Keys::GetAcquirableKeyCount(level);
            }
            // In the first chapter, lock 1 has 4 keys to draw on for its 2, while lock 2 has just
            // the 2 that l03 gives. Taking a key from l03 or raising that price by one would fail
            // here.
            EXPECT_GE(keys, Keys::GetRequiredKeyCount(Config()->Balance(), lock))
                << chapter->Key() << " " << lock->Key();
            // Moved on after the comparison. Without this step a later lock would be credited with
            // keys from before the last one, which no longer count once that lock is open.
            before = lock;
        }
    }
}

TEST_F(LevelLockKeyUtilityTest, LooksTheChapterRecordUpBySeasonAndWarnsOfAStrangeChapter) {
    GiveStars("l01", 1);
    // With lock 1 open the star on l01 would no longer count, and the 1 expected below would be 0.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(0);
    Ref<ISeasonDefinition> season;
    Config()->Content()->Seasons()->TryGetSeason(SampleSeasonKey, season);
    EXPECT_EQ(Keys::GetExpectedAcquiredKeyCount(season, Chapter()), 1);
    // -1 tells a chapter whose record cannot be looked up from one that has earned 0 keys.
    EXPECT_EQ(Keys::GetExpectedAcquiredKeyCount(nullptr, Chapter()), -1);
}

} // namespace

} // namespace Quill::Testing
