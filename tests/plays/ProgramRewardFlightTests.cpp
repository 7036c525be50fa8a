/*
 * Runs the game program in a child process on a save prepared here and checks, in the scene trees
 * it prints and the save it leaves, that claimed gems fly to a counter and are paid once. The
 * program shares only the user folder with the tests, so changes to the save in memory must be
 * written to disk before it is started. `Play` cuts the output into trees, which the tests read by
 * index. A play file must therefore keep printing the same number of trees at the same moments, or
 * the indexes have to change with it.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/RankConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/RankSaveData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

namespace Quill::Testing {

namespace {

using testing::HasSubstr;
using testing::Not;

/// The game itself, from its title, for a player of 100 gems with the first venue's third rank reached but not
/// claimed (Maple and 15 gems), and the last tier of its "regulars" quest reached (5 gems).
class ProgramRewardFlightTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        // Ranks 1 and 2 are recorded as claimed, so rank 3 is the one left to pay; it gets no
        // record here, only the 40 fame that it takes.
        for (const char* rank : {"rank_1", "rank_2"}) {
            ChapterSave()->AcquireRank(Chapter()->Config()->Ranks()->GetDefinition(rank))->SetIsClaimed(true);
        }
        ChapterSave()->SetResource(Chapter()->Config()->Fame(), 40);
        ChapterSave()->Session()->SetLastSeenFame(37);
        const Ref<QuestDefinition> regulars = Chapter()->Config()->Quests()->GetQuest("regulars");
        Ref<IChapterQuestData> quest;
        ChapterSave()->InitializeQuest(regulars, quest);
        quest->SetTotalProgress(30);
        // Tiers 0 and 1 are closed, which leaves index 2, the one the quest test looks up in
        // `Tiers()`, as the tier to claim.
        for (int index = 0; index < 2; ++index) {
            Ref<IQuestTierData> tier;
            quest->InitializeTier(regulars->Config()->GetTier(index), tier);
            tier->SetIsClaimed(true);
        }
        // The base of the totals below: 100 + 15 = 115 after the rank, 115 + 5 + 5 = 125 after the
        // second day, and 100 + 10 = 110 after the chest.
        Save()->Inventory()->SetResource(Config()->Content()->UniversalGem(), 100);
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Plays the file at that time; the trees it printed, in order, and the save on disk afterwards.
    Ref<IPlayerSaveData> Play(const std::string& name, const std::string& now, std::vector<std::string>& trees) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", "540x960", "--seed", "1", "--now", now, "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        // A soft expectation, since gtest's fatal assertions need a function that returns void;
        // after a failed play the trees and the save are still read.
        EXPECT_EQ(process.Wait(), 0) << process.Output();
        // Each tree ends with the boot scene, whose root is the game system and which holds the pop-ups.
        const std::string output = process.Output();
        std::size_t start = 0;
        // The root must fill a line of its own, so a longer path that contains the name does not
        // match. Whatever was printed before the first tree stays at that tree's front.
        for (std::size_t root = output.find("\nGameSystem\n"); root != std::string::npos;
             root = output.find("\nGameSystem\n", start)) {
            std::size_t end = root + 1;
            // Takes in the root's line and those after it that begin with the same name. In
            // "A\nGameSystem\nGameSystem/X\nB\n" the root is found at 1, `end` moves from 2 to 13
            // to 26, and the tree is the first 26 characters; the next search starts at B.
            while (end < output.size() && output.compare(end, 10, "GameSystem") == 0) {
                end = output.find('\n', end);
                // With no newline after the last line, adding 1 to npos would wrap to 0 and start
                // the scan over.
                end = end == std::string::npos ? output.size() : end + 1;
            }
            trees.push_back(output.substr(start, end - start));
            start = end;
        }
        return Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    }

    static int Gems(const Ref<IPlayerSaveData>& save) {
        return save->Inventory()->CountResource(Config()->Content()->UniversalGem());
    }
};

TEST_F(ProgramRewardFlightTest, ClaimedGemsFlyToTheCountersOfTheGrantingScreenWhichCountThemInFromWhatWasHeld) {
    std::vector<std::string> trees;
    Ref<IPlayerSaveData> onDisk = Play("reward-flight-ranks", "2030-03-04T09:00:00Z", trees);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(Gems(onDisk), 115) << "the rank's gems, once";
    ASSERT_EQ(trees.size(), 4u);
    // The list of the rank's rewards, then the gems on their way after Collect, then landed.
    EXPECT_THAT(trees[1], HasSubstr("Screen/Panel/Gems/Amount \"100\"\n")) << "what was held before the rank";
    EXPECT_THAT(trees[1], Not(HasSubstr("Screen/Fliers/Gem(Clone)"))) << "nothing flies while the list shows";
    EXPECT_THAT(trees[1], Not(HasSubstr("RewardPopup/Counters/Gems\n"))) << "the panel's counter stands in";
    EXPECT_THAT(trees[2], HasSubstr("Screen/Fliers/Gem(Clone)"));
    EXPECT_THAT(trees[2], HasSubstr("Screen/Panel/Gems/Amount \"100\"\n")) << "no count before the first gem lands";
    EXPECT_THAT(trees[3], HasSubstr("Screen/Panel/Gems/Amount \"115\"\n"));
    EXPECT_THAT(trees[3], Not(HasSubstr("Screen/Fliers/Gem(Clone)")));

    // `Play` appends to the vector, so it is emptied first. Nothing is saved from here in between:
    // the second sitting goes on from the 115 gems that the first left on disk, one day later.
    trees.clear();
    onDisk = Play("reward-flight-quests", "2030-03-05T09:00:00Z", trees);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(Gems(onDisk), 115 + 5 + 5) << "the second day's gems and the quest tier's, each once";
    EXPECT_TRUE(onDisk->Progress()
                    ->GetSeason(std::string(SampleSeasonKey))
                    ->GetChapter("c01")
                    ->GetQuest("regulars")
                    ->Tiers()[2]
                    ->IsClaimed());
    ASSERT_EQ(trees.size(), 3u);
    EXPECT_THAT(trees[0], HasSubstr("DailyLoginPopup(Clone)/Counters/Gems/Amount \"115\"\n"))
        << "the calendar's counter waits for the burst's first gem";
    // A tier of gems alone opens no list: its gems fly to the panel's counter at once.
    EXPECT_THAT(trees[1], Not(HasSubstr("Screen/RewardPopup/Content")));
    EXPECT_THAT(trees[1], HasSubstr("Screen/Fliers/Gem(Clone)"));
    // 120 is the 115 plus the second day's 5; the tier's own 5 are still in the air and appear in
    // the next tree as 125.
    EXPECT_THAT(trees[1], HasSubstr("Screen/Gems/Amount \"120\"\n"));
    EXPECT_THAT(trees[2], HasSubstr("Screen/Gems/Amount \"125\"\n"));
}

TEST_F(ProgramRewardFlightTest, AChestsGemsAndManaFlyToThePopupsOwnCountersWhileItsRewardsAreListed) {
    // The level list's second lock, with the keys of the third level's stars.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    for (const auto& [key, stars] : {std::pair("l01", 1), std::pair("l02", 1), std::pair("l03", 2)}) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(key), level);
        level->SetTotalStars(stars);
    }
    // The fixture saved before these changes, so without a second save the program would know
    // nothing of the keys and stars.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    std::vector<std::string> trees;
    const Ref<IPlayerSaveData> onDisk = Play("reward-flight-chest", "2030-03-04T09:00:00Z", trees);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(Gems(onDisk), 110) << "the chest's gems, once";
    ASSERT_EQ(trees.size(), 2u);
    // The day's three mana came before the chest's two.
    EXPECT_THAT(trees[0], HasSubstr("List/RewardPopup/Fliers/Gem(Clone)"));
    EXPECT_THAT(trees[0], HasSubstr("List/RewardPopup/Counters/Gems/Amount \"100\"\n"));
    EXPECT_THAT(trees[0], HasSubstr("List/RewardPopup/Counters/Mana/Amount \"8\"\n"));
    EXPECT_THAT(trees[1], HasSubstr("List/RewardPopup/Counters/Gems/Amount \"110\"\n"));
    EXPECT_THAT(trees[1], HasSubstr("List/RewardPopup/Counters/Mana/Amount \"10\"\n"));
    EXPECT_THAT(trees[1], Not(HasSubstr("List/RewardPopup/Fliers/Gem(Clone)")));
}

} // namespace

} // namespace Quill::Testing
