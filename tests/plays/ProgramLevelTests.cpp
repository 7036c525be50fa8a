/*
 * Starts the game program on a prepared save, lets a play file act as the player, and checks what
 * the run printed and what it saved. Progress is laid out in this process and has to reach the
 * disk before a play starts, because the child shares nothing with the test but the user folder.
 * Afterwards the slot is read back from disk, while the save in memory still gives the values from
 * before the play. Paths of scene objects in the output serve as evidence of what was on screen,
 * and their absence as evidence of what was not.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/NumberText.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Core/Save/Resources/CountableResourceData.h"
#include "FW2/Core/Save/Tasks/TaskKinds.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

/// The game itself, played from its title by a play file, on a save in which Ember is the first chapter's worker.
class ProgramLevelTest : public GameTest {
protected:
    // Lays out the common start and saves it at the end. A test that changes the save afterwards
    // has to save again, through EarnStars or directly, or its play will not see the change.
    void SetUp() override {
        BootGame();
        PassFirstSession();
        Ref<WorkerDefinition> ember;
        ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition("ember", ember));
        Ref<IWorkerSaveData> record;
        Save()->Inventory()->TryAcquireWorker(Config()->Progression(), ember, &IAcquisitionChannel::Default, record);
        // Ember takes place 0; tests that add a second worker use place 1 and so keep her.
        ChapterSave()->Loadout()->EquipWorker("ember", 0);
        // Ember's first level taught what a worker's ability is; these plays are about other things.
        Save()->Onboarding()->TryCompleteTutorial("first_worker");
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Gives the levels of the first chapter that many stars, and saves it, as if they had been played.
    void EarnStars(const std::vector<std::pair<std::string, int>>& stars) {
        // Levels that are not listed are left as they are. The number given replaces a level's
        // total and is not added to it: {"l03", 2} leaves two stars whatever was there before.
        for (const auto& [key, count] : stars) {
            Ref<IChapterStandardLevelData> level;
            ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(key), level);
            level->SetTotalStars(count);
        }
        // This writes the whole save, so lessons, locks and coins that a test set before calling
        // this method reach the disk with it. What is set after the call needs a save of its own.
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// Wins the first venue's last level, which opens the second venue, whose loadout has Ember and Tansy.
    void OpenSecondVenueWithEmberAndTansy() {
        // The lessons of the elixir, of a goal of hearts, of the appetizers and of the chest of keys were had in the
        // first venue.
        Save()->Onboarding()->TryCompleteTutorial("first_elixir");
        // The lessons are marked before EarnStars so that its save includes them.
        Save()->Onboarding()->TryCompleteTutorial("first_hearts");
        Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
        Save()->Onboarding()->TryCompleteTutorial("first_chest");
        EarnStars({{"l01", 1}, {"l02", 1}, {"l03", 1}, {"l04", 1}});
        ASSERT_TRUE(AcquireSampleWorker("tansy"));
        // The second venue is looked up after the stars are given, since winning the first venue's
        // last level is what opens it.
        const Ref<IChapterSaveData> second = ChapterSave("c02");
        ASSERT_TRUE(second);
        second->Loadout()->EquipWorker("ember", 0);
        second->Loadout()->EquipWorker("tansy", 1);
        // EarnStars saved before Tansy was acquired and before the loadout was filled, so a second
        // save is needed for the child to find both workers.
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    // A finished run of the game: an exit code of 0 is what the tests take as a play that went
    // through, and the output is the text they search.
    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    /// The clock starts at a fixed morning: on the machine's own, a play begun a few seconds before midnight met the
    /// next day's login calendar on its way.
    Outcome Play(const std::string& name, const std::string& size = "540x960") {
        // The user folder is the one this test saved to, so the child loads the laid-out player
        // and leaves its own save there. A later play in the same test carries on from that save.
        // The fixed seed and clock keep runs alike.
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(),
                              "--size", size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/program/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        // Waiting comes first, so that both the output and the save on disk are complete when the
        // test looks at them.
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }
};

TEST_F(ProgramLevelTest, TheFirstLevelIsWonFromTheTitleWithEmbersBellowsAndItsRecordIsSaved) {
    const Outcome outcome = Play("first-level-from-title");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // These object paths show up because the play prints the scene, so changing an object's name
    // or its place in the tree breaks the check even if the game behaves the same.
    EXPECT_THAT(outcome.output, testing::HasSubstr("Gameplay/Workers/ember(Clone)")) << "Ember works in the level";
    EXPECT_THAT(outcome.output, testing::HasSubstr("ember(Clone)/Abilities/busy_bellows(Clone)/Working"))
        << "a tap on Ember's spirit activated her bellows";
    EXPECT_THAT(outcome.output, testing::HasSubstr("Cauldron/Bellows/BusyBellowsEffect(Clone)/Look\n"))
        << "the bellows are seen at work on the cauldron";
    // Leaving out the first letter matches both "Error" and "error" in one search.
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
    EXPECT_THAT(outcome.output, testing::HasSubstr("Screen/Worker/Panel/Name \"Tansy Bloomwick\""))
        << "the worker who joined with the win was shown before the results closed";

    // The child did the winning, so its results are on disk alone; Save() in this process still
    // holds the player from before the play.
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    const Ref<ISeasonSaveData> season = onDisk->Progress()->GetSeason(std::string(SampleSeasonKey));
    ASSERT_TRUE(season);
    Ref<IChapterSaveData> chapterData;
    ASSERT_TRUE(season->TryGetChapter(std::string("c01"), chapterData));
    const Ref<IChapterStandardLevelData> level = chapterData->GetLevel("l01");
    ASSERT_TRUE(level);
    EXPECT_GT(level->TotalStars(), 0) << "the level was won";
    EXPECT_GT(onDisk->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(1)), 0);

    // The patrons served in the won level count for the chapter's quest and the epic that ask for them.
    const Ref<IChapterQuestData> regulars = chapterData->GetQuest("regulars");
    // The quest and the epic were not laid out by the fixture, so finding them in the saved data
    // shows that the run itself set them up.
    ASSERT_TRUE(regulars) << "the hub's chapter monitor offers the chapter's quest";
    EXPECT_GT(regulars->TotalProgress(), 0);
    const Ref<IEpicSaveData> serve = onDisk->Progress()->GetEpic("serve");
    ASSERT_TRUE(serve) << "the hub's epic monitor holds the epic";
    EXPECT_GT(serve->TotalProgress(), 0);
}

TEST_F(ProgramLevelTest, AWorkersAbilityIsSeenOnWhatItActsOnWhileItWorks) {
    ASSERT_TRUE(AcquireSampleWorker("tansy"));
    ChapterSave()->Loadout()->EquipWorker("tansy", 1);
    // The fixture's save was made before Tansy joined, so without this one the child would start
    // with Ember alone.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const Outcome outcome = Play("worker-abilities-at-work");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror")));
    // The play prints the active objects twice, as the two abilities are set going and once two patrons have ordered;
    // each tree ends with the objects that last the run.
    const std::size_t end = outcome.output.find("\nGameSystem\n");
    // The marker has a line break on both sides, so it matches an object standing alone on its
    // line at the root and not a part of a longer path.
    ASSERT_NE(end, std::string::npos) << outcome.output;
    const std::string setGoing = outcome.output.substr(0, end);
    // This part runs to the end of the output. It begins at the end of the first tree, so a match
    // in it must come from what was printed later.
    const std::string ordered = outcome.output.substr(end);
    const std::string bellows = "Cauldron/Bellows/BusyBellowsEffect(Clone)/Look\n";
    const std::string humLeft = "Shop/Left/Hearts/Calm/CalmingHumEffect(Clone)/Look\n";
    const std::string humRight = "Shop/Right/Hearts/Calm/CalmingHumEffect(Clone)/Look\n";
    EXPECT_THAT(setGoing, testing::HasSubstr(bellows)) << "the bellows at the cauldron as soon as they go off";
    // Only the left side is checked before the orders; together with the next check it shows that
    // the effect arrived with the patron and did not wait at an empty counter.
    EXPECT_THAT(setGoing, testing::Not(testing::HasSubstr(humLeft))) << "no patron at the counter to calm";
    EXPECT_THAT(ordered, testing::HasSubstr(humLeft)) << "the hum at the hearts of a patron who came in later";
    EXPECT_THAT(ordered, testing::HasSubstr(humRight));
    EXPECT_THAT(ordered, testing::HasSubstr(bellows)) << "still at work";
}

TEST_F(ProgramLevelTest, ARuinedElixirGoesInTheBinAndARetriedLevelBeginsAgain) {
    const Outcome outcome = Play("shop-moments-from-title");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("Cauldron/Slot/sludge"))) << "the ruin was thrown away";
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, ALevelRetriedInTheMiddleOfItsWorkBeginsWithAnEmptyShop) {
    const Outcome outcome = Play("retry-with-the-shop-in-use");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
    // The two trees, before the retry and on the new attempt's sign, each end with the objects that last the run.
    const std::size_t end = outcome.output.find("\nGameSystem\n");
    ASSERT_NE(end, std::string::npos) << outcome.output;
    const std::string left = outcome.output.substr(0, end);
    // The second search starts one past the first marker so as not to find it again. With the
    // markers at 100 and 250, the part starts at 101 and is 150 long, so it ends with the line
    // break at 250. That break matters, because the names searched for below end in one and the
    // tree's last line would otherwise not match.
    const std::string retried = outcome.output.substr(end + 1, outcome.output.find("\nGameSystem\n", end + 1) - end);
    // The line break at the end of each name asks for a line that ends with that very object, so a
    // child below it or a longer name does not count.
    for (const std::string thing : {"Shop/Right/Patron(Clone)\n", "Table/Slot1/tonic\n", "Cauldron/Slot/elixir\n",
                                    "Cauldron/Bellows/BusyBellowsEffect(Clone)/Look\n"}) {
        // Each object has to be present before the retry, or its absence afterwards would say
        // nothing about the shop being emptied.
        EXPECT_THAT(left, testing::HasSubstr(thing)) << "before the retry";
        EXPECT_THAT(retried, testing::Not(testing::HasSubstr(thing))) << "the new attempt";
    }
}

TEST_F(ProgramLevelTest, TheLevelListPaysEmbersManaOnceForTwoTapsOfPlayAndOpensTheLevel) {
    const Ref<ManaDefinition> mana = Config()->Content()->UniversalMana();
    // Read from the save in memory, which the play does not touch, so it stays the value from
    // before the run.
    const int before = Save()->Inventory()->CountResource(mana);
    // Rules out a player with too little mana to pay for the level, for whom the sum below would
    // not test the payment.
    ASSERT_GT(before, 1);
    const Outcome outcome = Play("level-list-from-hub");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("List/Frame/Panel/Workers/Slots/Slot1/Equipped/Portrait"))
        << "Ember stands in the list's first worker place";

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    // The day's login reward gives three mana first.
    EXPECT_EQ(onDisk->Inventory()->CountResource(mana), before + 3 - 1) << "Ember's mana is paid once";
}

TEST_F(ProgramLevelTest, TheSecondLevelLostByDoingNothingShowsTheLosePanelAndRetryPlaysItAgain) {
    // Past the lessons of the elixir and of the appetizers, whose lines would hold the shop for a player who does
    // nothing.
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
    // Both lessons are marked ahead of EarnStars, whose save carries them to the child.
    Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
    EarnStars({{"l01", 1}});
    const Ref<ManaDefinition> mana = Config()->Content()->UniversalMana();
    const int manaBefore = Save()->Inventory()->CountResource(mana);
    const Outcome outcome = Play("lose-and-retry");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("Panels/LosePanel(Clone)/Buttons/Retry"));
    // The retry plays the level again, so this covers both attempts: neither may end in a win that
    // the play prints.
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("Panels/WinPanel(Clone)")));
    // The line break limits the search to the timer object itself at the end of a line.
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("HUD/Spirits/Spirit0/Timer\n")))
        << "no ring stands in the bar once Ember's spirit has left it";

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    Ref<IChapterSaveData> chapterData;
    ASSERT_TRUE(
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->TryGetChapter(std::string("c01"), chapterData));
    const Ref<IChapterStandardLevelData> level = chapterData->GetLevel("l02");
    // A level that was lost may have no record at all or one without stars, and both are right.
    EXPECT_TRUE(!level || level->TotalStars() == 0) << "a lost level earns no star";
    // The day's login reward gives three mana; Play pays Ember's one, and the retry that brings her back pays again.
    EXPECT_EQ(onDisk->Inventory()->CountResource(mana), manaBefore + 3 - 1 - 1);
}

/// The figures that a play read with `texts` on a target's text, in the order it read them, each once in a row.
std::vector<std::string> FiguresRead(const std::string& output, const std::string& target) {
    // Takes one figure from each line that holds the target followed by a space, a bracket and a
    // quote. For a line with Amount ["120"], the text between the quotes, 120, is kept. Lines
    // without the marker are skipped, so the result is empty if the target was never read.
    std::vector<std::string> figures;
    const std::string marker = target + " [\"";
    for (const std::string& line : SplitLines(output)) {
        // Only the first match on a line is used, so a line that named the target twice would give
        // one figure.
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) {
            continue;
        }
        const std::size_t start = at + marker.size();
        // The second argument is a length, hence the subtraction of the start from the closing
        // quote's position.
        const std::string figure = line.substr(start, line.find('"', start) - start);
        // Only neighbours are compared: 120, 120, 135, 135 becomes 120, 135, while 120, 135, 120
        // keeps all three. A figure that falls back therefore stays visible to the caller.
        if (figures.empty() || figures.back() != figure) {
            figures.push_back(figure);
        }
    }
    return figures;
}

TEST_F(ProgramLevelTest, ASecondLevelLostAfterAServeShowsItsFameAndCountsTheWalletOnlyUp) {
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
    Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
    // A known sum in the wallet gives the first figure to expect on the lose panel; EarnStars
    // below saves it.
    Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 120);
    Ref<CountableResourceData> fame;
    // The venue may have no fame record yet, which counts as 0. The number is copied out here
    // because `fame` is later pointed at the record read from disk.
    const int fameBefore = ChapterSave()->TryGetResource(Chapter()->Config()->Fame(), fame) ? fame->Quantity() : 0;
    EarnStars({{"l01", 1}});
    const Outcome outcome = Play("lose-after-a-serve");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("Panels/WinPanel(Clone)"))) << "the try was lost";

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    Ref<IChapterSaveData> chapterData;
    ASSERT_TRUE(
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->TryGetChapter(std::string("c01"), chapterData));
    ASSERT_TRUE(chapterData->TryGetResource(Chapter()->Config()->Fame(), fame));
    // The gain is worked out from the save and not written as a fixed number, so the test goes on
    // holding when the fame for a serve is changed.
    const int fameGained = fame->Quantity() - fameBefore;
    ASSERT_GT(fameGained, 0) << "the served patron brought the venue fame, which the hub counts";
    // Comparing with a list of one also demands that the card showed the same figure at every
    // reading; a card counting up while it was read would give more.
    EXPECT_EQ(FiguresRead(outcome.output, "Cards/FameCard(Clone)/Face/Amount"),
              std::vector<std::string>{ToText(fameGained)})
        << "the results show the fame of the lost try";

    const int coins =
        onDisk->Inventory()->GetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey));
    // Without this the wallet check could pass with a single unchanging figure.
    ASSERT_GT(coins, 120) << "the served patron paid";
    const std::vector<std::string> wallet = FiguresRead(outcome.output, "LosePanel(Clone)/Counter/Amount");
    // Front and back of an empty list must not be read, so the test stops here if the play read no
    // figures.
    ASSERT_FALSE(wallet.empty());
    EXPECT_EQ(wallet.front(), "120") << "what the season held before the try: " << Join(", ", wallet);
    EXPECT_EQ(wallet.back(), ToText(coins)) << Join(", ", wallet);
    // Figures are compared as numbers, because as text "99" would come after "120". Equal or
    // rising figures pass, and one step down fails, even if the last figure is right.
    EXPECT_TRUE(std::ranges::is_sorted(wallet, {}, [](const std::string& figure) { return ParseInt(figure); }))
        << "the wallet moves only by the coins that fly into it: " << Join(", ", wallet);
}

TEST_F(ProgramLevelTest, TheHubOpensTheMapWhoseStripOfVenuesOpensTheChosenVenuesHub) {
    const Outcome outcome = Play("chapters-from-overworld");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The strip opens on the season's banner and its first venues, the first reached and the next not yet.
    EXPECT_THAT(outcome.output, testing::HasSubstr("Section/SeasonDividerCell(Clone)/Thumbnail/s01_thumbnail(Clone)"));
    EXPECT_THAT(outcome.output, testing::HasSubstr("ChapterSelectCell(Clone)/Name \"The Tipsy Cauldron\""));
    // The fixture gives neither stars nor keys, so the first venue stands at none of four and the
    // next one is still locked.
    EXPECT_THAT(outcome.output, testing::HasSubstr("ChapterSelectCell(Clone)/Progress/Keys \"0/4\""));
    EXPECT_THAT(outcome.output, testing::HasSubstr("ChapterSelectCell(Clone)/Name \"Lantern Wharf\""));
    EXPECT_THAT(outcome.output, testing::HasSubstr("ChapterSelectCell(Clone)/Progress/Locked \"Not reached yet\""));
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, EscapeClosesTheStripOfVenuesAndThenGoesBackFromTheMapToTheHub) {
    const Outcome outcome = Play("escape-on-the-map");
    // Nothing is read from the save here: the exit code of the play and the absence of errors are
    // the whole result.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, TheWheelScrollsTheStripOfVenuesToItsEndAndBackTurnedUpAndDownOrSideways) {
    const Outcome outcome = Play("wheel-on-the-strip-of-venues");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The strip is printed at its start, at its end after the wheel turned down, at its start again, at its end after
    // the wheel turned right, and at its start: the first venue is in view only at the start, the last only at the end.
    const auto timesShown = [&](const std::string& venue) {
        // The closing quote and the line break make this the complete name at the end of its line,
        // so a venue whose name merely begins the same is not counted.
        const std::string line = "ChapterSelectCell(Clone)/Name \"" + venue + "\"\n";
        std::size_t count = 0;
        // Each search goes on one character past the last match, and the loop ends when none is
        // left.
        for (std::size_t at = outcome.output.find(line); at != std::string::npos;
             at = outcome.output.find(line, at + 1)) {
            ++count;
        }
        return count;
    };
    // Five prints in the order start, end, start, end, start give three views of the first venue
    // and two of the last. A wheel direction that did nothing would shift both counts.
    EXPECT_EQ(timesShown("The Tipsy Cauldron"), 3u) << outcome.output;
    EXPECT_EQ(timesShown("Frostcap Lodge"), 2u) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, TheSecondLevelsThiefIsChasedOffByThreeTaps) {
    EarnStars({{"l01", 1}});
    const Outcome outcome = Play("thief-from-the-list");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    // The search covers the entire output, so the play must not print the scene while the thief is
    // still there.
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("Pinchling"))) << "it is gone";
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("Shop/Left/Coins/Pile\n"))) << "the coins were kept";
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, AnAngryPatronLosesTheThirdLevelsSecondVariantAtOnce) {
    // The lock after the second level has been opened with its keys, the elixir's lesson was had there, that of the
    // goal of hearts in the third level's first variant, and that of the appetizers, which would hold the patron left
    // to go angry.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
    Save()->Onboarding()->TryCompleteTutorial("first_hearts");
    Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
    // The single star on the third level is what brings up its second variant, and this call also
    // saves the lock and the lessons set above.
    EarnStars({{"l01", 1}, {"l02", 1}, {"l03", 1}});
    const Outcome outcome = Play("fail-from-the-list");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::HasSubstr("Panels/LosePanel(Clone)"));
    // The lose panel alone would not tell the two ways of losing apart, so the output is also
    // searched for the thief's line.
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("after your coins"))) << "no thief, no word of one";
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, AShiftWhoseLastPatronStormsOutAfterTheGoalIsLostOnTheResultsAndInTheSave) {
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
    Save()->Onboarding()->TryCompleteTutorial("first_hearts");
    Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
    // The third level starts with exactly one star, which is the value compared with at the end.
    EarnStars({{"l01", 1}, {"l02", 1}, {"l03", 1}});
    const Outcome outcome = Play("lost-by-the-last-patron");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("WinPanel(Clone)")));
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    Ref<IChapterSaveData> chapterData;
    ASSERT_TRUE(
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->TryGetChapter(std::string("c01"), chapterData));
    // Starting from 1, a shift wrongly counted as won would add a star, and a lost shift that
    // wiped the record would take it away; equality catches both.
    EXPECT_EQ(chapterData->GetLevel("l03")->TotalStars(), 1) << "no star for a lost shift";
}

TEST_F(ProgramLevelTest, ATapOnTheHerbsThatEndsTheLessonsLastLineLaysAHerbOnTheTable) {
    // The lock stands open so that the third level can be reached. The lesson of hearts is left
    // unmarked, unlike in the tests above, since the play has to meet a lesson in order to end it.
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    Save()->Onboarding()->TryCompleteTutorial("first_elixir");
    Save()->Onboarding()->TryCompleteTutorial("first_appetizer");
    EarnStars({{"l01", 1}, {"l02", 1}});
    const Outcome outcome = Play("lesson-ended-on-the-herbs");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, ALevelWonOnceIsPlayedAgainAtItsSecondVariant) {
    // One star is the whole preparation: the next variant is chosen by the stars already earned,
    // so a level with 1 star comes up at its second variant.
    EarnStars({{"l01", 1}});
    const Outcome outcome = Play("next-variant-by-stars");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("rror"))) << "nothing went wrong on the way";
}

TEST_F(ProgramLevelTest, TheSecondLevelsFirstShiftShowsItsCoinsInTheRewardsBox) {
    EarnStars({{"l01", 1}});
    const Outcome outcome = Play("level-list-rewards");
    // The play's exit code is the only result checked; the output is there to explain a failure.
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(ProgramLevelTest, TheSecondLockChestOpensInThePopupWithItsGems) {
    ChapterSave()->SetHighestUnlockedLevelLockNumber(1);
    // With the first lock counted as open, the keys held go towards the second. Lock, keys and
    // stars are all in place before the play, as EarnStars saves last.
    ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
    EarnStars({{"l01", 1}, {"l02", 1}, {"l03", 2}});
    // The balance before the chest, so that the expected sum does not depend on how many gems a
    // player starts with.
    const int gems = Save()->Inventory()->CountResource(Config()->Content()->UniversalGem());
    const Outcome outcome = Play("level-list-second-chest");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    // The day's login reward gives mana, not gems.
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), gems + 10);
}

TEST_F(ProgramLevelTest, ANewPlayersStartingGemsMakeUpTheCoinsOfTheAppetizerShop) {
    // The gem record is removed and not set to 0, because a balance of 0 would be a player who
    // spent the gems. With no record, the run is expected to hand out the starting gems itself.
    Save()->Inventory()->TryRemoveResource(Config()->Content()->UniversalGem());
    // Without coins the purchase cannot be paid from the wallet, which forces the exchange of
    // gems.
    Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 0);
    // Both changes came after the fixture's save and would otherwise stay in this process.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const Outcome outcome = Play("appetizer-shop-exchange");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    // The run begins with the 25 starting gems and one gem covers the missing coins, which leaves
    // 24; 25 would mean that no exchange took place, and 23 that it was charged twice.
    EXPECT_EQ(onDisk->Inventory()->CountResource(Config()->Content()->UniversalGem()), 25 - 1) << "50 coins a gem";
}

// Each venue's level brings the workers of its own venue's loadout, whichever venue's hub its list was opened in, on
// the attempt after a loss too and after the game is started again.
TEST_F(ProgramLevelTest, ALevelOfTheOtherVenuesTabBringsThatVenuesWorkersInPlacesForThem) {
    OpenSecondVenueWithEmberAndTansy();

    const Outcome other = Play("workers-of-the-other-venue");
    ASSERT_EQ(other.exitCode, 0) << other.output;
    // The name of the places follows the number of workers: "Two" here for the pair, and "One" in
    // the second play, where Ember works alone.
    EXPECT_THAT(other.output, testing::HasSubstr("HUD/WorkerPlaces/Two/A/EmberLook(Clone)\n"))
        << "on the retried attempt";
    EXPECT_THAT(other.output, testing::HasSubstr("Gameplay/Workers/tansy(Clone)\n"));

    // The second play starts the game anew on the save the first one left, so a loadout wrongly
    // carried over from the other venue would show here.
    const Outcome first = Play("workers-back-in-the-first-venue");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_THAT(first.output, testing::Not(testing::HasSubstr("Tansy"))) << "the first venue's loadout has Ember alone";
    EXPECT_THAT(first.output, testing::HasSubstr("HUD/WorkerPlaces/One/A/EmberLook(Clone)\n"));
}

TEST_F(ProgramLevelTest, PlayOnTheMapsListForALevelOfItsOtherVenuesTabStartsItOnceItsManaIsPaid) {
    OpenSecondVenueWithEmberAndTansy();
    const Ref<ManaDefinition> mana = Config()->Content()->UniversalMana();
    // The helper has already made its saves, so this is the amount the child starts with.
    const int before = Save()->Inventory()->CountResource(mana);
    const Outcome outcome = Play("map-other-venue-tab");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    // Both workers belong to the player by now; what keeps Tansy out is the loadout of the venue
    // whose level is played, not the one whose list was opened.
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("Tansy")))
        << "the first venue's loadout has Ember alone";

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    // The day's login reward gives three mana first.
    EXPECT_EQ(onDisk->Inventory()->CountResource(mana), before + 3 - 1) << "Ember's mana is paid once";
}

TEST_F(ProgramLevelTest, PlayOnTheMapsListForALevelOfItsOwnVenueStartsItOnceItsManaIsPaid) {
    const Ref<ManaDefinition> mana = Config()->Content()->UniversalMana();
    // Here the fixture's save is used as it stands, with one venue open and Ember alone, so a
    // single payment is expected again.
    const int before = Save()->Inventory()->CountResource(mana);
    const Outcome outcome = Play("map-next-level");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;

    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    // The day's login reward gives three mana first.
    EXPECT_EQ(onDisk->Inventory()->CountResource(mana), before + 3 - 1) << "Ember's mana is paid once";
}

/// The same, with the first two levels won once each and the two keys of the first lock collected.
class ProgramLevelListTest : public ProgramLevelTest {
protected:
    void SetUp() override {
        // The base has to run first: it boots the game and passes the first session, and the
        // chapter's save is used right below.
        ProgramLevelTest::SetUp();
        for (const char* levelKey : {"l01", "l02"}) {
            Ref<IChapterStandardLevelData> level;
            ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
            level->SetTotalStars(1);
        }
        // The keys are given directly, because setting the stars by hand does not play the levels
        // that would pay them.
        ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
        // The base saved before the stars and keys were added, so the save is made again.
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }
};

TEST_F(ProgramLevelListTest, TheLockChestOpensWithItsKeysAndTheLevelBehindItComesUpSelected) {
    const Outcome outcome = Play("level-list-chest");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const Ref<IPlayerSaveData> onDisk = Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(0));
    ASSERT_TRUE(onDisk);
    Ref<IChapterSaveData> chapterData;
    ASSERT_TRUE(
        onDisk->Progress()->GetSeason(std::string(SampleSeasonKey))->TryGetChapter(std::string("c01"), chapterData));
    // An exact match is needed: a higher number would mean that one chest opened more than its own
    // lock.
    EXPECT_EQ(chapterData->HighestUnlockedLevelLockNumber(), 1) << "the first lock opened, and only that one";
    // Both keys are spent, 2 - 2 = 0; a chest that opened without taking them would leave 2.
    EXPECT_EQ(chapterData->CountResource(Chapter()->Config()->UnlockKey()), 0);
}

} // namespace

} // namespace Quill::Testing
