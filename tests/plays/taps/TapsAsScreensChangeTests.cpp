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

#include <vector>

namespace Quill::Testing {

namespace {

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
        const std::string folder = isNewGame ? UserFolder() + "/new" : UserFolder();
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", folder, "--size",
                              "540x960", "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play",
                              SourcePath("tests/plays/taps/" + name + ".play"), "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        return {exitCode, process.Output()};
    }
};

/// The save that a play starts from.
enum class Save {
    NewGame,
    Plain,
    WithCoins,
    StoreFileDamaged,
    ChestReady,
    ChestReadyWithItsLesson,
    LessonsOfPlayLearnt
};

/// A play, and what its looks at the screen must show and must not.
struct TapCase {
    const char* play;
    Save save;
    std::vector<const char*> shown;
    std::vector<const char*> notShown;
};

void PrintTo(const TapCase& tapCase, std::ostream* out) {
    *out << tapCase.play;
}

class TapsAsScreensChangePlayTest : public TapsAsScreensChangeTest, public testing::WithParamInterface<TapCase> {};

TEST_P(TapsAsScreensChangePlayTest, TheScreenUnderOrStillComingTakesNoTapMeantForAnother) {
    const TapCase& tapCase = GetParam();
    if (tapCase.save == Save::ChestReady || tapCase.save == Save::ChestReadyWithItsLesson) {
        ReadyTheFirstChest(tapCase.save == Save::ChestReadyWithItsLesson);
    }
    if (tapCase.save == Save::LessonsOfPlayLearnt) {
        LearnTheLessonsOfPlay();
    }
    if (tapCase.save == Save::StoreFileDamaged) {
        // The store's file may hold a purchase still to be granted: the title says that it was kept aside.
        Files::WriteText(UserFolder() + "/Store/transactions.json", "{\"unfinished");
    }
    if (tapCase.save == Save::WithCoins) {
        GiveCoins();
    }
    const Outcome outcome = Play(tapCase.play, tapCase.save == Save::NewGame);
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
    {"chest-then-shop", Save::ChestReady, {"RewardPopup/Content/Chest/Button"}, {"AppetizerShop(Clone)"}},
    {"chest-then-escape", Save::ChestReady, {"RewardPopup/Content/Chest/Button", "List/Frame/Close"}, {}},
    {"chest-then-play", Save::ChestReady, {"RewardPopup/Content/Chest/Button", "List/Frame/Close"}, {"HUD/Sign"}},
    // Between the list standing and the chest's lesson, a tap opens nothing for the lesson to come over.
    {"list-then-shop-before-the-lesson",
     Save::ChestReadyWithItsLesson,
     {"Screen/Box/Panel/Line \"Every shift you win gives you keys"},
     {"AppetizerShop(Clone)"}},
};
INSTANTIATE_TEST_SUITE_P(Chest, TapsAsScreensChangePlayTest, testing::ValuesIn(ChestCases));

// A second tap of a double tap, or a tap on a screen that is still coming, opens nothing.
const TapCase SecondTapCases[] = {
    {"market-card-as-it-slides", Save::Plain, {"Market/Top/Back"}, {"PurchaseSheet(Clone)"}},
    {"hub-play-twice", Save::Plain, {"List/Frame/Close"}, {"Screen/Panel/Title \"Workers\""}},
    // A second tap a little later still comes before the player can have seen the screen that the first opened.
    {"hub-play-twice-as-the-list-grows", Save::Plain, {"List/Frame/Close"}, {"Screen/Panel/Title \"Workers\""}},
    {"fame-twice", Save::Plain, {"VenueProgressCell(Clone)/Reward"}, {"Reward/Tooltip"}},
    {"calendar-ok-twice", Save::Plain, {"Hub/View/Buttons/Play"}, {"List/Frame/Close"}},
    {"pause-twice", Save::Plain, {"Pause/Window/Settings"}, {}},
    {"enter-twice-on-the-first-line", Save::NewGame, {"Panel/OK"}, {}},
    // The calendar comes by itself as the hub opens, over the Play that the player was about to tap.
    {"calendar-as-the-hub-opens",
     Save::Plain,
     {"DailyLoginPopup(Clone)/Holder/Panel/Claim"},
     {"DailyLoginPopup(Clone)/Close"}},
    // The results come at the end of play by themselves, over the shop that the player was tapping.
    {"shop-as-the-results-come", Save::LessonsOfPlayLearnt, {"Panels/LosePanel(Clone)/Buttons/Retry"}, {}},
};
INSTANTIATE_TEST_SUITE_P(SecondTap, TapsAsScreensChangePlayTest, testing::ValuesIn(SecondTapCases));

// A control that comes inside a screen already standing, a panel, the next window or a price that changes, takes no
// tap until the player can have seen it, and a press begun before it came never clicks it: nothing is bought, played,
// claimed or opened that the first tap did not.
const TapCase ControlThatComesCases[] = {
    {"upgraded-continue-twice",
     Save::WithCoins,
     {"Shop/DetailWindow/Panel/Upgrade/Price/Amount \"300\""},
     {"NotEnoughCoins(Clone)"}},
    {"biscuits-twice",
     Save::Plain,
     {"AppetizerShop(Clone)/Frame/Confirm/Panel/Buy", "List/Frame/Purse/Gems/Amount \"25\""},
     {}},
    {"new-worker-continue-twice", Save::Plain, {"Panels/WinPanel(Clone)/Buttons/Continue"}, {"AdPlaceholder(Clone)"}},
    {"results-continue-soon", Save::Plain, {"Panels/WinPanel(Clone)/Buttons/Continue"}, {"Hub/View/Buttons/Play"}},
    {"retry-soon", Save::LessonsOfPlayLearnt, {"Panels/LosePanel(Clone)/Buttons/Retry"}, {}},
    {"calendar-claim-twice", Save::Plain, {"DailyLoginPopup(Clone)/Close"}, {}},
    {"chest-collect-soon", Save::ChestReady, {"RewardPopup/Content/Collect"}, {}},
    {"level-up-continue-twice", Save::Plain, {"Hub/View/Picker/Done"}, {"Hub/View/BuildMode/Panel"}},
    {"keep-soon", Save::Plain, {"Hub/View/Confirm/Panel/Keep"}, {}},
    // Those that trade gems for coins hold as long as any other.
    {"market-box-soon", Save::Plain, {"InfoBox/Panel/Confirm", "Market/Top/Gems/Amount \"25\""}, {}},
    {"lantern-short-soon", Save::Plain, {"NotEnoughCoins(Clone)/Coins/Exchange"}, {}},
    // What a popup uncovers as it goes comes then, under a press that is held or a tap that comes soon after.
    {"calendar-ok-then-a-tap", Save::Plain, {"Hub/View/Buttons/Play"}, {"List/Frame/Close"}},
    {"calendar-ok-held", Save::Plain, {"Hub/View/Buttons/Play"}, {"List/Frame/Close"}},
    {"chest-collect-held", Save::ChestReady, {"List/Frame/Close"}, {"Screen/Panel/Title \"Workers\""}},
    {"pause-resume-held", Save::Plain, {"HUD/Top/PauseButton"}, {"Pause/Window/Resume"}},
    // And takes a tap once the player can have seen it.
    {"kept-aside", Save::StoreFileDamaged, {"DailyLoginPopup(Clone)/Holder/Panel/Claim"}, {}},
};
INSTANTIATE_TEST_SUITE_P(ControlThatComes, TapsAsScreensChangePlayTest, testing::ValuesIn(ControlThatComesCases));

} // namespace

} // namespace Quill::Testing
