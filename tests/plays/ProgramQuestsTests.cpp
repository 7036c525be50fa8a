/*
 * Seeds a player's quests, lets a child process play the quests screen, and checks which tiers
 * were claimed and what they paid. SetUp puts progress and claimed tiers into the save through
 * Quest, notes the gems and fame held, and writes it all to disk for the child to load. Payments
 * are checked as a rise over those noted amounts, in the save read back from disk. One test kills
 * the game with the screen open instead of letting it finish, to show that a claim does not wait
 * for the close.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

/// The game itself, from its title, for a player of 80 experience whose first venue has a quest at its last tier
/// ("regulars", 30 served and two tiers claimed), a quest that pays experience and fame ("good_word", open with a
/// star on the second level, 2 levels won of 2) and a quest still locked ("warm_hearts", wanting a star on the first).
class ProgramQuestsTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l02"), level);
        level->SetTotalStars(1);
        // Two of the three tiers of regulars are claimed, which leaves index 2 for the play;
        // good_word starts with none claimed. No record is made for warm_hearts, and the test of
        // the claims expects it still to have none.
        Quest("regulars", 30, 2);
        Quest("good_word", 2, 0);
        Save()->Inventory()->SetResource(Config()->Progression()->PlayerXP(), 80);
        // Noted before the play, so that the tests check what was paid and not fixed totals. Gems
        // are counted in the player's inventory, fame in the chapter's own save.
        _gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
        _fame = ChapterSave()->CountResource(Chapter()->Config()->Fame());
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    static void Quest(const std::string& key, std::int64_t total, int claimedTiers) {
        const Ref<QuestDefinition> definition = Chapter()->Config()->Quests()->GetQuest(key);
        Ref<IChapterQuestData> quest;
        ChapterSave()->InitializeQuest(definition, quest);
        quest->SetTotalProgress(total);
        // Claims from the lowest tier up: with claimedTiers at 2, indexes 0 and 1 get records, and
        // with 0 no tier record is made here.
        for (int index = 0; index < claimedTiers; ++index) {
            Ref<IQuestTierData> tier;
            quest->InitializeTier(definition->Config()->GetTier(index), tier);
            tier->SetIsClaimed(true);
        }
    }

    int Play(const std::string& size) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/venue-quests.play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        EXPECT_EQ(exitCode, 0) << process.Output();
        _output = process.Output();
        return exitCode;
    }

    int _gems = 0;
    int _fame = 0;
    std::string _output;
};

TEST_F(ProgramQuestsTest, TheHubsQuestsButtonShowsItsDotWhileATierWaitsToBeClaimed) {
    // The play waits for the dot in the hub before the quests are opened.
    ASSERT_EQ(Play("540x960"), 0);
    // The line break in the pattern ends the path there, so a line that goes on after the dot's
    // name does not count.
    EXPECT_EQ(_output.find("Buttons/Quests/Dot/Dot\n"), std::string::npos)
        << "once both tiers are claimed the hub's dot goes out\n"
        << _output;
}

TEST_F(ProgramQuestsTest, EachReachedTierPaysOnceAndTheClaimsAreSavedAsTheScreenCloses) {
    ASSERT_EQ(Play("540x960"), 0);
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    // Reached through the save just loaded, since ChapterSave() would give the chapter that SetUp
    // seeded in this process.
    const Ref<IChapterSaveData> chapter =
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->GetChapter("c01");
    ASSERT_TRUE(chapter);
    const Ref<IChapterQuestData> regulars = chapter->GetQuest("regulars");
    ASSERT_EQ(regulars->Tiers().size(), 3u);
    EXPECT_TRUE(regulars->Tiers()[2]->IsClaimed());
    const Ref<IChapterQuestData> goodWord = chapter->GetQuest("good_word");
    ASSERT_GE(goodWord->Tiers().size(), 1u);
    EXPECT_TRUE(goodWord->Tiers()[0]->IsClaimed());
    EXPECT_EQ(goodWord->Tiers().size(), 2u) << "the list makes the next tier's record once the first is claimed";
    EXPECT_FALSE(goodWord->Tiers()[1]->IsClaimed()) << "the second tap found nothing to claim";
    EXPECT_FALSE(chapter->GetQuest("warm_hearts"));
    EXPECT_EQ(onDisk->Level(), 2) << "80 and 40 experience reach the second level";
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), _gems + 5 + 5)
        << "the quest's gems and the second level's";
    EXPECT_EQ(chapter->CountResource(Chapter()->Config()->Fame()), _fame + 10);
}

TEST_F(ProgramQuestsTest, AClaimIsSavedAsItIsMadeSoThatAKillWithTheScreenOpenLosesNothing) {
    // Started directly and not through Play, which waits for the child to end with code 0; this
    // one is stopped while it runs.
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                          SourcePath("tests/plays/program/venue-quests-killed-after-a-claim.play"), "--headless"},
                         UserFolder() + "/output");
    // The kill has to come after the claim, and this text in the output is the sign to go on.
    ASSERT_TRUE(process.WaitForOutput("Total/Percent \"33%\"")) << process.Output();
    ASSERT_TRUE(process.Kill()) << "the screen was still open";
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    const Ref<IChapterQuestData> regulars =
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->GetChapter("c01")->GetQuest("regulars");
    ASSERT_EQ(regulars->Tiers().size(), 3u);
    EXPECT_TRUE(regulars->Tiers()[2]->IsClaimed()) << "a claim lost would be claimed again";
    // One payment of 5 here, against two in the test above: regulars has paid, but good_word's
    // experience has not yet brought the second level and its gems.
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), _gems + 5);
}

TEST_F(ProgramQuestsTest, TheSameMomentsFitALandscapeDisplay) {
    // Checks only that the same play ends with code 0 at this size; what it saves is left to the
    // tests above.
    EXPECT_EQ(Play("1280x720"), 0);
}

} // namespace

} // namespace Quill::Testing
