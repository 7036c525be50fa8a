/*
 * Replays one stretch of play on the user folder, failing a different file opening in each run,
 * and checks that the next start shows either the state before it or the state after it. The
 * folder is first read into memory, and two undisturbed runs give the two accepted lines of
 * figures. Each sweep then puts the same files back before every run, and ends with a run that
 * never reached the opening it was to fail. The verdict is a comparison of whole lines from
 * `road.figures()`, so it covers only what that line names.
 */
#include "FW2/Support/FolderRoads.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Settings.h"
#include "Engine/Text/Localization.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/PlayerTriggersData.h"
#include "Support/FailingOpenings.h"

#include <cstring>
#include <map>

namespace Quill::Testing {

namespace {

using Disk = std::map<std::string, Bytes>;

// The keys are the paths as `Files::List` gives them, and `RestartOn` writes to the same paths. An
// empty folder gives an empty map, which `RestartOn` turns back into an empty folder.
Disk ReadDisk(const std::string& folder) {
    Disk disk;
    for (const std::string& path : Files::List(folder)) {
        disk[path] = Files::ReadBytes(path);
    }
    return disk;
}

/// A new run of the game on the folder as it was, the files that the last run left behind gone.
void RestartOn(GameTest& test, const Disk& disk) {
    // The running game ends before the folder is emptied, because it may save as it ends. The
    // other way round, that late save would land among the restored files.
    test.Restart();
    test.EmptyUserFolder();
    for (const auto& [path, bytes] : disk) {
        Files::WriteBytes(path, bytes);
    }
}

// A level without a record counts as 0 stars, so a level never played and one played without a
// star read the same.
int StarsOf(const Ref<IChapterSaveData>& chapter, const std::string& levelKey) {
    const Ref<IChapterStandardLevelData> level = chapter->GetLevel(levelKey);
    return level ? level->TotalStars() : 0;
}

/// A new game draws its player's name, so that a new game of one start is told from another's by nothing else.
std::string NameOf(const Ref<IPlayerSaveData>& save) {
    const std::string name = save->Profile()->Nickname();
    return name.starts_with("Alchemist_") ? "(a new player's)" : name;
}

/// The language that a start shows: the device's state names the player's choice, and where it names none, the
/// setting that a start reads before the state does.
std::string DeviceLanguage() {
    Handle<ApplicationManager> application;
    // The handle is filled by the first call and only then asked for its state, so the order of
    // the two conditions matters.
    const std::string chosen = ApplicationManager::TryGetRegisteredInstance(application) && application->HasStateData()
                                   ? application->GameStateData()->Language()
                                   : std::string();
    return chosen.empty() ? Global<Settings>().GetString(Localization::LocaleSettingKey) : chosen;
}

/// One sweep of the road's openings, each run of the road failing one more of them.
void SweepOpenings(GameTest& test, const FolderRoad& road, int error, bool isLasting, const Disk& before,
                   const std::string& kept, const std::string& walked) {
    // `hasStruck` starts true so that opening 0 is tried at all. A failure ends the sweep at once,
    // since later openings would mostly repeat it, and the trace names the opening that caused it.
    int opening = 0;
    for (bool hasStruck = true; hasStruck && !testing::Test::HasFailure(); ++opening) {
        SCOPED_TRACE(Format("{0}: {1} at opening {2}{3}", road.name, strerrorname_np(error), opening,
                            isLasting ? " and every later opening of its name" : ""));
        RestartOn(test, before);
        std::string struck;
        {
            // The failures last only as long as this object. `test.Restart()` stands inside the
            // block so that what the game saves as it ends still meets the failing disk, while the
            // start after the block finds a sound one.
            FailingOpenings disk(test.UserFolder(), error, opening, road.names);
            if (isLasting) {
                disk.FailItsNameFromThenOn();
            }
            // The game may handle the failed opening itself or let the error through, and both are
            // accepted. An `IOError` without a strike has another cause and fails the test.
            try {
                road.start();
                road.walk();
            } catch (const IOError&) {
                EXPECT_TRUE(disk.HasStruck());
            }
            // Both are copied out here because the checks below need them after `disk` is gone.
            hasStruck = disk.HasStruck();
            struck = disk.StruckName();
            test.Restart();
        }
        test.TakeErrors();
        for (const std::string& path : Files::List(test.UserFolder())) {
            EXPECT_FALSE(path.ends_with(".damaged"))
                << path << " was set aside, the opening of " << struck << " failing";
        }
        road.start();
        const std::string figures = road.figures();
        // Gems from after the road beside coins from before it match neither line, which is how a
        // half-stored change is caught.
        EXPECT_TRUE(figures == kept || figures == walked)
            << "The opening of " << struck << " failing, a start shows " << figures
            << "\nwhere before the road it showed " << kept << "\nand after it " << walked;
    }
    // If openings 0, 1 and 2 strike and run 3 does not, the loop leaves `opening` at 4, and 3 is
    // recorded: the number of openings that were failed.
    testing::Test::RecordProperty(road.name + " " + strerrorname_np(error) + (isLasting ? " lasting" : ""),
                                  opening - 1);
}

} // namespace

// Needs a booted game. `ChapterSave` makes the chapter's record where there is none, so taking the
// figures can itself add to the save in play. Where there is no daily login record, the day reads
// -2.
std::string GameFigures() {
    const Ref<IPlayerSaveData> save = GameTest::Save();
    const Ref<IGameConfig> config = GameTest::Config();
    const Ref<IChapterDefinition> chapter = GameTest::Chapter();
    const Ref<IChapterSaveData> chapterSave = GameTest::ChapterSave();
    const Ref<DailyLoginTriggerData> login = save->Triggers()->GetTrigger("daily_login").Cast<DailyLoginTriggerData>();
    return Format("name {0}, gems {1}, coins {2}, xp {3}, stars {4} {5}, keys {6}, fame {7}, day {8}, lessons {9}, "
                  "language {10}",
                  NameOf(save), save->Inventory()->CountResource(config->Content()->UniversalGem()),
                  save->Inventory()->GetCoinsForSeason(config->Content()->Seasons()->GetSeason(1)),
                  save->Inventory()->CountResource(config->Progression()->PlayerXP()), StarsOf(chapterSave, "l01"),
                  StarsOf(chapterSave, "l02"), chapterSave->CountResource(chapter->Config()->UnlockKey()),
                  chapterSave->CountResource(chapter->Config()->Fame()),
                  login ? login->LastClaimedDailyLoginRewardIndexSinceLastRefresh() : -2,
                  save->Onboarding()->CompletedTutorialCount(), DeviceLanguage());
}

// The first restart lets the running game finish its writing before the folder is read. `kept` and
// `walked` are both taken after a second start, as the sweeps take theirs, so the three lines can
// be compared.
void ExpectEachFailingOpeningToKeepAllOrNothing(GameTest& test, const FolderRoad& road, int error, Sweeps sweeps) {
    test.Restart();
    const Disk before = ReadDisk(test.UserFolder());
    // What a start leaves as the game ends, a save of what it changed itself, is part of either.
    const auto figuresAfter = [&](bool walks) {
        RestartOn(test, before);
        road.start();
        if (walks) {
            road.walk();
        }
        test.Restart();
        road.start();
        return road.figures();
    };
    const std::string kept = figuresAfter(false);
    const std::string walked = figuresAfter(true);
    // With equal lines the either-or check would tell nothing about the road, so the test stops
    // here.
    ASSERT_NE(walked, kept) << "The road changes what a start shows.";

    for (const bool isLasting : {false, true}) {
        if (isLasting && !road.alsoLasting) {
            break;
        }
        // `OnceOnly` skips the lasting sweep and `LastingOnly` the other. `Both` equals neither
        // side of the choice, so nothing is skipped.
        if (sweeps == (isLasting ? Sweeps::OnceOnly : Sweeps::LastingOnly)) {
            continue;
        }
        SweepOpenings(test, road, error, isLasting, before, kept, walked);
    }
    RestartOn(test, before);
}

} // namespace Quill::Testing
