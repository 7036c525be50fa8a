#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "Support/ChildProcess.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Quill::Testing {

namespace {

/// The save that a play starts from.
enum class Start {
    NewGame,
    Plain,
    WithCoins,
    StoreFileDamaged,
    ChestReady,
    ChestReadyWithItsLesson,
    LessonsOfPlayLearnt
};

/// The game from its title, past its first day, played by a person whose taps come as the screens change: a second
/// tap of a double tap, a tap on a screen that is still coming, a key pressed twice.
class TapsAsScreensChangeTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        PassFirstSession();
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// The first two levels won, and the first lock's two keys in hand: the list shows its chest ready to open.
    void ReadyTheFirstChest(bool withItsLesson) {
        for (const char* levelKey : {"l01", "l02"}) {
            Ref<IChapterStandardLevelData> level;
            ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(levelKey), level);
            level->SetTotalStars(1);
        }
        ChapterSave()->SetResource(Chapter()->Config()->UnlockKey(), 2);
        if (!withItsLesson) {
            Save()->Onboarding()->TryCompleteTutorial("first_chest");
        }
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// The first level won, and its next, which closes after a minute, runs to its end with no line of Veska's to
    /// stop it.
    void LearnTheLessonsOfPlay() {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        level->SetTotalStars(1);
        for (const char* tutorial : {"first_appetizer", "first_elixir", "first_golden_hearts", "first_head_start",
                                     "first_hearts", "first_pest", "first_worker"}) {
            Save()->Onboarding()->TryCompleteTutorial(tutorial);
        }
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    /// The first level won, the cauldron and the mortar at their first level, and coins enough for the mortar's next
    /// step but too few for the one after it.
    void GiveCoins() {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), level);
        level->SetTotalStars(1);
        const Ref<ToolCatalog> tools = Chapter()->Config()->Tools();
        for (const char* key : {"cauldron", "mortar"}) {
            Ref<IToolSaveData> record;
            ChapterSave()->InitializeTool(tools->GetTool(key), record);
            record->SetLevel(1);
        }
        Save()->Inventory()->SetCoinsForSeason(Config()->Content()->Seasons()->GetSeason(SampleSeasonKey), 200);
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    }

    struct Outcome {
        int exitCode = 0;
        std::string output;
    };

    /// Plays a file of this folder, on the second day of the login calendar; on a new game, in a folder of its own.
    Outcome Play(const std::string& name, bool isNewGame = false) {
        return PlayFile(SourcePath("tests/plays/taps/" + name + ".play"), isNewGame);
    }

    Outcome PlayFile(const std::string& path, bool isNewGame = false) {
        return PlayIn(isNewGame ? UserFolder() + "/new" : UserFolder(), path);
    }

    Outcome PlayIn(const std::string& folder, const std::string& path) {
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", folder, "--size",
                              "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play", path, "--headless"},
                             folder + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }

    /// Prepares the save that a play starts from.
    void Ready(Start start);
};

/// A play, and what its looks at the screen must show and must not.
struct TapCase {
    const char* play;
    Start start;
    std::vector<const char*> shown;
    std::vector<const char*> notShown;
};

void TapsAsScreensChangeTest::Ready(Start start) {
    if (start == Start::ChestReady || start == Start::ChestReadyWithItsLesson) {
        ReadyTheFirstChest(start == Start::ChestReadyWithItsLesson);
    }
    if (start == Start::LessonsOfPlayLearnt) {
        LearnTheLessonsOfPlay();
    }
    if (start == Start::StoreFileDamaged) {
        // The store's file may hold a purchase still to be granted: the title says that it was kept aside.
        Files::WriteText(UserFolder() + "/Store/transactions.json", "{\"unfinished");
    }
    if (start == Start::WithCoins) {
        GiveCoins();
    }
}

void PrintTo(const TapCase& tapCase, std::ostream* out) {
    *out << tapCase.play;
}

class TapsAsScreensChangePlayTest : public TapsAsScreensChangeTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapsAsScreensChangePlayTest, TheScreenUnderOrStillComingTakesNoTapMeantForAnother) {
    const TapCase& tapCase = GetParam();
    ASSERT_NO_FATAL_FAILURE(Ready(tapCase.start));
    const Outcome outcome = Play(tapCase.play, tapCase.start == Start::NewGame);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    for (const char* shown : tapCase.shown) {
        EXPECT_NE(outcome.output.find(shown), std::string::npos) << "the screen shows " << shown;
    }
    for (const char* notShown : tapCase.notShown) {
        EXPECT_EQ(outcome.output.find(notShown), std::string::npos) << "the screen does not show " << notShown;
    }
}

// While the chest opens, before its popup, the list holds: the appetizers' "+", Escape and Play do nothing, and the
// popup comes with the chest's gift.
const TapCase ChestCases[] = {
    {"chest-then-shop", Start::ChestReady, {"RewardPopup/Content/Chest/Button"}, {"AppetizerShop(Clone)"}},
    {"chest-then-escape", Start::ChestReady, {"RewardPopup/Content/Chest/Button", "List/Frame/Close"}, {}},
    {"chest-then-play", Start::ChestReady, {"RewardPopup/Content/Chest/Button", "List/Frame/Close"}, {"HUD/Sign"}},
    // Between the list standing and the chest's lesson, a tap opens nothing for the lesson to come over.
    {"list-then-shop-before-the-lesson",
     Start::ChestReadyWithItsLesson,
     {"Screen/Box/Panel/Line \"Every shift you win gives you keys"},
     {"AppetizerShop(Clone)"}},
};
INSTANTIATE_TEST_SUITE_P(Chest, TapsAsScreensChangePlayTest, testing::ValuesIn(ChestCases));

// A second tap of a double tap, or a tap on a screen that is still coming, opens nothing.
const TapCase SecondTapCases[] = {
    {"market-card-as-it-slides", Start::Plain, {"Market/Top/Back"}, {"PurchaseSheet(Clone)"}},
    {"hub-play-twice", Start::Plain, {"List/Frame/Close"}, {"Screen/Panel/Title \"Workers\""}},
    // A second tap a little later still comes before the player can have seen the screen that the first opened.
    {"hub-play-twice-as-the-list-grows", Start::Plain, {"List/Frame/Close"}, {"Screen/Panel/Title \"Workers\""}},
    {"fame-twice", Start::Plain, {"VenueProgressCell(Clone)/Reward"}, {"Reward/Tooltip"}},
    {"pause-twice", Start::Plain, {"Pause/Window/Settings"}, {}},
    {"enter-twice-on-the-first-line", Start::NewGame, {"Panel/OK"}, {}},
    // The calendar comes by itself as the hub opens, over the Play that the player was about to tap.
    {"calendar-as-the-hub-opens",
     Start::Plain,
     {"DailyLoginPopup(Clone)/Holder/Panel/Claim"},
     {"DailyLoginPopup(Clone)/Close"}},
    // The results come at the end of play by themselves, over the shop that the player was tapping.
    {"shop-as-the-results-come", Start::LessonsOfPlayLearnt, {"Panels/LosePanel(Clone)/Buttons/Retry"}, {}},
};
INSTANTIATE_TEST_SUITE_P(SecondTap, TapsAsScreensChangePlayTest, testing::ValuesIn(SecondTapCases));

// A control that comes inside a screen already standing takes no tap until the player can have seen it: nothing is
// bought, played or claimed that the first tap did not.
const TapCase ControlThatComesCases[] = {
    {"results-continue-soon", Start::Plain, {"Panels/WinPanel(Clone)/Buttons/Continue"}, {"Hub/View/Buttons/Play"}},
    {"retry-soon", Start::LessonsOfPlayLearnt, {"Panels/LosePanel(Clone)/Buttons/Retry"}, {}},
    {"chest-collect-soon", Start::ChestReady, {"RewardPopup/Content/Collect"}, {}},
    // And takes a tap once the player can have seen it.
    {"kept-aside", Start::StoreFileDamaged, {"DailyLoginPopup(Clone)/Holder/Panel/Claim"}, {}},
};
INSTANTIATE_TEST_SUITE_P(ControlThatComes, TapsAsScreensChangePlayTest, testing::ValuesIn(ControlThatComesCases));

/// A tap that brings a window, a panel or a sheet, or changes what a button under the finger does, and where the
/// player's next tap lands as it comes.
struct ChangeCase {
    /// Ends with the tap that brings the change.
    const char* play;
    Start start;
    /// In pixels from the top left.
    const char* nextTap;
    /// What the screen shows after the first tap alone.
    const char* shown;
};

void PrintTo(const ChangeCase& changeCase, std::ostream* out) {
    *out << changeCase.play;
}

/// The second tap of a double tap, that long after the first, or a press begun with the first and held across the
/// change.
struct NextTap {
    double gap = 0.0;
    bool isHeld = false;
};

void PrintTo(const NextTap& nextTap, std::ostream* out) {
    *out << (nextTap.isHeld ? "held" : Format("{0}s", nextTap.gap));
}

class NextTapAsTheScreenChangesTest : public TapsAsScreensChangeTest,
                                      public testing::WithParamInterface<std::tuple<ChangeCase, NextTap>> {
protected:
    /// How long the screen is let be after the first tap before it is looked at, with a next tap or without.
    static constexpr double LookedAtSeconds = 3.0;
    static constexpr double HeldSeconds = 0.8;

    /// The case's play in that folder, then the next tap if any, then the screen as it stands.
    Outcome PlayTheChange(const std::string& folder, const ChangeCase& changeCase, std::optional<NextTap> nextTap) {
        std::string play = Format("play {0}\n", SourcePath(Format("tests/plays/taps/{0}.play", changeCase.play)));
        double waited = 0.0;
        if (nextTap) {
            if (nextTap->gap > 0.0) {
                play += Format("wait {0}\n", nextTap->gap);
            }
            play += nextTap->isHeld ? Format("hold {0} {1}\n", changeCase.nextTap, HeldSeconds)
                                    : Format("tap {0}\n", changeCase.nextTap);
            waited = nextTap->gap + (nextTap->isHeld ? HeldSeconds : 0.0);
        }
        play += Format("wait {0}\ntree\n", LookedAtSeconds - waited);
        const std::string path = folder + "/taps.play";
        Files::WriteText(path, play);
        Outcome outcome = PlayIn(folder, path);
        // The folder that a warning names is the play's own.
        for (std::size_t found = outcome.output.find(folder); found != std::string::npos;
             found = outcome.output.find(folder, found)) {
            outcome.output.replace(found, folder.size(), "USER");
        }
        return outcome;
    }

    /// The screen after the first tap alone, played once for each case, on a copy of the save as it starts.
    const std::string& OneTap(const ChangeCase& changeCase) {
        static std::map<std::string, std::string> trees;
        if (const auto found = trees.find(changeCase.play); found != trees.end()) {
            return found->second;
        }
        const std::string folder = UserFolder() + "-one-tap";
        CopyUserFolderTo(folder);
        const Outcome outcome = PlayTheChange(folder, changeCase, std::nullopt);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_NE(outcome.output.find(changeCase.shown), std::string::npos) << "the screen shows " << changeCase.shown;
        return trees[changeCase.play] = outcome.output;
    }
};

// Whatever the next tap lands on as the screen changes, it spends, grants, claims, replaces and starts nothing that the
// first tap alone did not: the screen after it is the screen after the first tap.
TEST_P(NextTapAsTheScreenChangesTest, TakesNothingThatTheFirstTapAloneWouldNot) {
    const auto& [changeCase, nextTap] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Ready(changeCase.start));
    const std::string& oneTap = OneTap(changeCase);
    const Outcome outcome = PlayTheChange(UserFolder(), changeCase, nextTap);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(outcome.output, oneTap);
}

// Each window, panel and sheet of the game that comes inside a screen already standing, or goes from over one, and
// where a player tapping on lands: on what comes in the first tap's place, or on what the window uncovers.
const ChangeCase ChangeCases[] = {
    // The upgrades: the mortar's details with their Upgrade, and "Upgraded!" over the details' next price.
    {"mortar-card", Start::WithCoins, "270,735", "Shop/DetailWindow/Panel/Upgrade/Price/Amount \"80\""},
    {"upgraded-continue", Start::WithCoins, "270,723", "Shop/DetailWindow/Panel/Upgrade/Price/Amount \"300\""},
    // The appetizer shop's question, over the tier's price.
    {"biscuits", Start::Plain, "285,590", "AppetizerShop(Clone)/Frame/Confirm/Panel/Buy"},
    // The results, with their offer of a video, as the worker's window goes.
    {"new-worker-continue", Start::Plain, "270,766", "Panels/WinPanel(Clone)/Buttons/Continue"},
    // The calendar's OK in Claim's place, and the hub as the calendar goes; the list as the chest's popup goes.
    {"calendar-claim", Start::Plain, "270,790", "DailyLoginPopup(Clone)/Close"},
    {"calendar-ok", Start::Plain, "270,790", "Hub/View/Buttons/Play"},
    {"chest-collect", Start::ChestReady, "270,790", "List/Frame/Close"},
    // The market's question, and the store's sheet.
    {"market-purse", Start::Plain, "270,560", "InfoBox/Panel/Confirm"},
    {"store-pouch", Start::Plain, "385,882", "PurchaseSheet(Clone)/Panel/Buy"},
    // "Not enough coins", the level-up window, the decoration picker as it goes, and the picker's "Keep".
    {"lantern-confirm", Start::Plain, "270,552", "NotEnoughCoins(Clone)/Coins/Exchange"},
    {"lantern-exchange", Start::Plain, "270,766", "LevelUp"},
    {"level-up-continue", Start::Plain, "270,766", "Hub/View/Picker/Banner"},
    {"picker-banner", Start::Plain, "280,760", "Hub/View/Confirm/Panel/Keep"},
    // The level's pause button as the pause menu goes.
    {"pause-resume", Start::Plain, "482,52", "HUD/Top/PauseButton"},
    // The title's Play, which only the popup's dim covered, below its panel.
    {"kept-aside-ok", Start::StoreFileDamaged, "270,715", "Title/Play"},
};

const NextTap NextTaps[] = {{0.0}, {0.05}, {0.1}, {0.15}, {0.2}, {0.3}, {.isHeld = true}};

/// The play's name and the next tap, as "MortarCard_At0_05s" or "MortarCard_Held".
std::string NameOf(const testing::TestParamInfo<std::tuple<ChangeCase, NextTap>>& info) {
    const auto& [changeCase, nextTap] = info.param;
    std::string name;
    bool isWordStart = true;
    for (const char letter : std::string_view(changeCase.play)) {
        if (letter == '-') {
            isWordStart = true;
            continue;
        }
        name += isWordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        isWordStart = false;
    }
    if (nextTap.isHeld) {
        return name + "_Held";
    }
    std::string gap = Format("{0}", nextTap.gap);
    std::ranges::replace(gap, '.', '_');
    return Format("{0}_At{1}s", name, gap);
}

INSTANTIATE_TEST_SUITE_P(Sweep, NextTapAsTheScreenChangesTest,
                         testing::Combine(testing::ValuesIn(ChangeCases), testing::ValuesIn(NextTaps)), NameOf);

} // namespace

} // namespace Quill::Testing
