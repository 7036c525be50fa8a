#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCellContainers.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectData.h"
#include "FW2/Core/Hub/LevelList/ChapterLevelListDataProvider.h"
#include "FW2/Core/Hub/LevelList/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/VenueLevelContainer.h"
#include "FW2/Core/Hub/LevelList/VenueLevelsView.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelLimit.h"
#include "FW2/Core/Level/Session/LevelResult.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/LevelListEvents.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/LevelPlayer.h"
#include "Host/Play/PlayTargets.h"
#include "Support/Hand.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace Quill::Testing {

namespace {

/// A level that the test player was offered and played, as the results had it.
struct Played {
    std::string chapter;
    std::string level;
    std::string variant;
    bool isWon = false;
    int stars = 0;
    int score = 0;
    int goal = 0;
    float seconds = 0.0f;
    std::string limit;

    std::string ToString() const {
        std::ostringstream text;
        text << chapter << "/" << level << "/" << variant << (isWon ? " won " : " lost ") << score << "/" << goal
             << " in " << static_cast<int>(seconds) << " s of " << limit << ", " << stars << " stars";
        return text.str();
    }
};

/// Where a new game begins: the slot that it fills, and the root screen that the device showed last, to which the
/// title's Play goes back whatever the slot.
struct NewGame {
    int slot;
    const char* lastScreen;
};

void PrintTo(const NewGame& game, std::ostream* out) {
    *out << "slot " << game.slot << " after " << game.lastScreen;
}

/// A new player, who goes from the title through the first session, then the hub, the level list, each level and its
/// results, and over the map to the next venue, with the test player at the counter.
class SeasonRoadTest : public GameTest, public testing::WithParamInterface<NewGame> {
protected:
    void SetUp() override {
        // Upright, as the game is played.
        Screen::SetSize(540, 960);
        Platform::InstallStandIns();
        App().Boot();
    }

    /// Makes the slot the one in play, as New on the save slots does, with the device's memory of the last screen.
    void StartNewGame() {
        Handle<ApplicationManager> application;
        ASSERT_TRUE(ApplicationManager::TryGetRegisteredInstance(application) && application->GameStateData());
        application->GameStateData()->SetLastBootSceneKey(GetParam().lastScreen);
        Await(PlayerDataController::GetInstance()->SetActiveSlotAsync(GetParam().slot));
        ASSERT_EQ(PlayerDataController::GetInstance()->ActiveSlot(), GetParam().slot);
    }

    bool StartsOnTheMap() const { return std::string_view(GetParam().lastScreen) == "Overworld"; }

    static Handle<SceneObject> Shown(const std::string& path) {
        const Handle<SceneObject> object = Global<SceneManager>().FindObject(path, Inactive::Skip);
        return object && object->IsActiveInHierarchy() ? object : Handle<SceneObject>();
    }

    bool WaitFor(const std::string& path, float seconds = 15.0f) {
        return StepUntil([&] { return static_cast<bool>(Shown(path)); }, static_cast<int>(seconds * 60.0f));
    }

    /// What is on screen, for a message when the road stops.
    static std::string Screen() {
        std::ostringstream tree;
        Host::PlayTargets::PrintTree(tree);
        return tree.str();
    }

    /// Waits for a button, lets it settle as a person would, and taps it. False if it never came.
    bool TapWhenShown(const std::string& path, float seconds = 15.0f) {
        if (!WaitFor(path, seconds)) {
            return false;
        }
        StepSeconds(0.5f);
        Hand::Mouse(*this).Tap(path);
        StepSeconds(0.5f);
        return true;
    }

    /// Taps through the windows of the character sequence that a win may bring, then the results' Continue, which
    /// waits for them.
    bool ContinueAfterAWin(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int frame = 0; frame < frames; ++frame) {
            if (Shown("Buttons/Continue")) {
                return TapWhenShown("Buttons/Continue");
            }
            for (const char* window : {"Player", "Worker", "Patron", "PatronSkin", "WorkerSkin"}) {
                const std::string path = std::string("Screen/") + window + "/Panel/Continue";
                if (Shown(path)) {
                    TapWhenShown(path);
                }
            }
            Step();
        }
        return false;
    }

    /// Closes what the hub shows over itself now and then: the day's login calendar, an advertisement, and the
    /// question whether the game is enjoyed, which a happy player answers and leaves for later.
    void ClearHub() {
        for (int look = 0; look < 3; ++look) {
            StepSeconds(1.0f);
            if (Shown("DailyLoginPopup(Clone)/Holder/Panel/Claim")) {
                TapWhenShown("DailyLoginPopup(Clone)/Holder/Panel/Claim");
                TapWhenShown("DailyLoginPopup(Clone)/Close", 5.0f);
            } else if (Shown("AdPlaceholder(Clone)/Panel/Watch")) {
                TapWhenShown("AdPlaceholder(Clone)/Panel/Watch");
            } else if (Shown("RateUsWindow(Clone)/Panel/Question/Yes")) {
                TapWhenShown("RateUsWindow(Clone)/Panel/Question/Yes");
                TapWhenShown("RateUsWindow(Clone)/Panel/Rate/Later", 5.0f);
            }
        }
    }

    /// Taps a story through to its end: each tap on the frame shows a line whole or goes on, the name window is left
    /// at its default, and a choice takes its second answer. True once the story has gone.
    bool TapThroughTheStory() {
        if (!WaitFor("Screen/Frame")) {
            return false;
        }
        for (int tap = 0; tap < 40 && Shown("Screen/Frame"); ++tap) {
            StepSeconds(1.0f);
            if (Shown("Panel/OK")) {
                Hand::Mouse(*this).Tap("Panel/OK");
            } else if (Shown("Second")) {
                Hand::Mouse(*this).Tap("Second");
            } else if (Shown("Screen/Frame")) {
                Hand::Mouse(*this).Tap("Screen/Frame");
            }
        }
        StepSeconds(1.0f);
        return !Shown("Screen/Frame");
    }

    /// A new player's first session, as the hub sends them down it: the opening story, the first level played with
    /// its lessons and won, the story after it, and the hub's first lesson, which ends in the level list; then back to
    /// the hub.
    void GoThroughTheFirstSession() {
        ASSERT_TRUE(TapThroughTheStory()) << "the opening story\n" << Screen();
        Handle<VenueGameplayController> gameplay;
        ASSERT_TRUE(StepUntil(
            [&] {
                gameplay = Global<SceneManager>().FindComponent<VenueGameplayController>();
                return gameplay && gameplay->LevelDirector() && gameplay->LevelDirector()->RootSession();
            },
            20 * 60))
            << "the first level did not open\n"
            << Screen();
        LevelPlayer player(*this);
        ASSERT_TRUE(player.PlayToEnd()) << player.Log();
        ASSERT_TRUE(gameplay->LevelDirector()->RootSession()->Result()->IsSuccess()) << player.Log();
        ASSERT_TRUE(ContinueAfterAWin(40.0f)) << Screen();
        ASSERT_TRUE(TapThroughTheStory()) << "the story after the first level\n" << Screen();
        ClearHub();
        ASSERT_TRUE(TapWhenShown("Screen/Box/Panel/Line")) << "the hub's lesson\n" << Screen();
        ASSERT_TRUE(TapWhenShown("Layer/Play(Clone)")) << Screen();
        ASSERT_TRUE(TapWhenShown("Layer/VenueLevelCell(Clone)")) << Screen();
        ClearHub();
        ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Back")) << Screen();
        ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
        _road.push_back("the first session");
    }

    /// The cells of the open level list that show the chapter's levels, in order.
    static std::vector<Handle<VenueLevelCell>> Cells(const std::string& chapter) {
        std::vector<Handle<VenueLevelCell>> cells;
        for (const Handle<VenueLevelContainer>& container :
             Global<SceneManager>().FindComponents<VenueLevelContainer>()) {
            const Handle<VenueLevelCell> cell = container->LevelCell();
            if (cell && cell->LevelDataProvider() && cell->LevelDataProvider()->ChapterKey() == chapter) {
                cells.push_back(cell);
            }
        }
        std::ranges::sort(cells, {}, [](const Handle<VenueLevelCell>& cell) { return cell->LevelNumber(); });
        return cells;
    }

    static int StarsOf(const Handle<VenueLevelCell>& cell) {
        const Ref<IChapterStandardLevelData>& level = cell->VenueLevelData().LevelData();
        return level ? level->TotalStars() : 0;
    }

    static std::string KeyOf(const Handle<VenueLevelCell>& cell) {
        return cell->VenueLevelData().LevelDefinition()->Key();
    }

    static bool IsOpen(const Handle<VenueLevelCell>& cell) {
        const Constants::LevelAvailability availability = cell->LevelAvailability();
        return !cell->IsChest() && (availability == Constants::LevelAvailability::Available ||
                                    availability == Constants::LevelAvailability::Completed);
    }

    /// Opens the chapter's lock chest if its keys are there. A lock that gives a chest shows it in a popup, to be
    /// opened and, when it holds more than one reward, collected; one of plain rewards grants them with nothing to
    /// collect. Either way the
    /// lock is open then, and the level behind it comes up in the list, open.
    bool OpenReadyChest(const std::string& chapter) {
        for (const Handle<VenueLevelCell>& cell : Cells(chapter)) {
            if (!cell->IsChest() || !cell->LevelDataProvider()->EvaluateLevelLockChestProgress()) {
                continue;
            }
            const std::string level = KeyOf(cell);
            const int opened = ChapterSave(chapter)->HighestUnlockedLevelLockNumber();
            // The venue's first chest with all its keys brings Veska's word of it, which ends on the tap on the chest.
            if (WaitFor("Screen/Box/Panel/Line", 3.0f)) {
                EXPECT_TRUE(TapWhenShown("Screen/Box/Panel/Line")) << Screen();
                _road.push_back(chapter + " chest's lesson heard");
            }
            Hand::Mouse(*this).Tap(Hand::Target(cell->Container().As<VenueLevelContainer>()));
            StepSeconds(2.0f);
            std::string how = "nothing to collect";
            if (Shown("RewardPopup/Content/Chest/Button")) {
                EXPECT_TRUE(TapWhenShown("RewardPopup/Content/Chest/Button")) << Screen();
                // A chest of one resource shows it coming out and closes, leaving its counter to count it.
                EXPECT_TRUE(StepUntil(
                    [] { return Shown("RewardPopup/Content/Collect") || !Shown("RewardPopup/Content"); }, 8 * 60))
                    << Screen();
                how = "its chest opened";
                if (Shown("RewardPopup/Content/Collect")) {
                    EXPECT_TRUE(TapWhenShown("RewardPopup/Content/Collect")) << Screen();
                    how = "its chest collected";
                }
            }
            StepSeconds(2.0f);
            EXPECT_EQ(ChapterSave(chapter)->HighestUnlockedLevelLockNumber(), opened + 1) << chapter << " " << level;
            const std::vector<Handle<VenueLevelCell>> cells = Cells(chapter);
            const auto behind =
                std::ranges::find_if(cells, [&](const Handle<VenueLevelCell>& each) { return KeyOf(each) == level; });
            EXPECT_TRUE(behind != cells.end() && IsOpen(*behind))
                << chapter << " " << level << " is open in the list behind its lock\n"
                << Screen();
            _road.push_back(chapter + " lock of " + level + " opened, " + how);
            return true;
        }
        return false;
    }

    /// The level that the open list has selected, by its key.
    static std::string Selected() {
        const Handle<VenueLevelsView> view = Global<SceneManager>().FindComponent<VenueLevelsView>();
        return view && view->SelectedLevel() ? view->SelectedLevel()->Level()->Key() : std::string();
    }

    /// The level that a player goes for: the one that the list chose if it is new, or else the open one with the
    /// fewest stars, which earns another key.
    static Handle<VenueLevelCell> ChooseLevel(const std::string& chapter) {
        const std::vector<Handle<VenueLevelCell>> cells = Cells(chapter);
        for (const Handle<VenueLevelCell>& cell : cells) {
            if (KeyOf(cell) == Selected() && IsOpen(cell) && StarsOf(cell) == 0) {
                return cell;
            }
        }
        Handle<VenueLevelCell> fewest;
        for (const Handle<VenueLevelCell>& cell : cells) {
            if (IsOpen(cell) && (!fewest || StarsOf(cell) < StarsOf(fewest))) {
                fewest = cell;
            }
        }
        return fewest;
    }

    /// Plays the level that the list shows selected, from its Play to the hub that comes back after the results.
    void PlayTheSelectedLevel(int starsBefore) {
        ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Stars/Play")) << Screen();
        Handle<VenueGameplayController> gameplay;
        ASSERT_TRUE(StepUntil(
            [&] {
                gameplay = Global<SceneManager>().FindComponent<VenueGameplayController>();
                return gameplay && gameplay->LevelDirector() && gameplay->LevelDirector()->RootSession();
            },
            20 * 60))
            << "the level did not open\n"
            << Screen();
        const Handle<LevelSession> session = gameplay->LevelDirector()->RootSession();
        Played played{session->Chapter()->Key(), session->Level()->Key(), session->LevelVariant()->Key()};
        if (starsBefore < 3) {
            EXPECT_EQ(Constants::LevelVariantType::VariantForKey(played.variant).Star(), starsBefore + 1)
                << "the list offers the variant of the next star: " << played.ToString();
        }
        LevelPlayer player(*this);
        ASSERT_TRUE(player.PlayToEnd()) << played.ToString() << " did not end\n" << player.Log();
        played.isWon = session->Result()->IsSuccess();
        played.score = session->Result()->GoalScore();
        played.goal = session->LevelVariant()->GoalValue();
        played.seconds = session->ElapsedTime();
        played.limit = Format("{0} {1}", session->Limit()->LimitType(), session->Limit()->LimitValue());
        played.stars = session->Result()->StarNumber();
        _played.push_back(played);
        _road.push_back(played.ToString());
        if (played.isWon) {
            ASSERT_TRUE(ContinueAfterAWin(40.0f)) << played.ToString() << "\n" << Screen();
        } else {
            ASSERT_TRUE(TapWhenShown("Panels/LosePanel(Clone)/Buttons/Home", 40.0f)) << played.ToString() << "\n"
                                                                                     << Screen();
        }
        ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play", 15.0f)) << "the hub did not come back\n" << Screen();
        ClearHub();
    }

    /// From the hub, every level of the chapter won at least once, or the road stops with a message.
    void WinTheChapter(const std::string& chapter) {
        const std::size_t levels = Chapter(chapter)->Config()->Levels()->Definitions().size();
        for (int visit = 0; visit < 40; ++visit) {
            ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Play")) << Screen();
            ASSERT_TRUE(WaitFor("List/Frame/Panel/Stars/Play")) << Screen();
            StepSeconds(1.0f);
            if (OpenReadyChest(chapter)) {
                ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Back")) << Screen();
                ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
                continue;
            }
            const std::vector<Handle<VenueLevelCell>> cells = Cells(chapter);
            ASSERT_TRUE(std::ranges::any_of(cells, &IsOpen)) << "no level of " << chapter << " is open\n" << Road();
            ASSERT_EQ(cells.size(), levels) << "the list shows each level of " << chapter << "\n" << Screen();
            if (std::ranges::all_of(cells, [](const Handle<VenueLevelCell>& cell) { return StarsOf(cell) > 0; })) {
                ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Back")) << Screen();
                ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
                return;
            }
            const Handle<VenueLevelCell> chosen = ChooseLevel(chapter);
            ASSERT_TRUE(chosen) << "no level of " << chapter << " is left to win\n" << Road();
            if (KeyOf(chosen) != Selected()) {
                Hand::Mouse(*this).Tap(Hand::Target(chosen->Container().As<VenueLevelContainer>()));
                StepSeconds(0.5f);
                ASSERT_EQ(Selected(), KeyOf(chosen)) << "a tap on its cell selects it\n" << Screen();
            }
            PlayTheSelectedLevel(StarsOf(chosen));
            if (HasFatalFailure()) {
                return;
            }
        }
        FAIL() << "the chapter " << chapter << " was not won in 40 visits to its list\n" << Road();
    }

    /// From the hub to the map, and on it from the venue's card to its hub.
    void TravelByTheMapTo(const std::string& chapter) {
        ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Map")) << Screen();
        ASSERT_TRUE(TapWhenShown("Map/View/Venues/" + chapter + "/Progress")) << "the venue is open\n" << Screen();
        ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << "the venue's hub did not open\n" << Screen();
        ClearHub();
        _road.push_back("over the map to " + chapter);
    }

    /// From the hub over the map and its strip of every venue to the venue's hub.
    void TravelTo(const std::string& chapter) {
        if (StartsOnTheMap()) {
            TravelByTheMapTo(chapter);
            return;
        }
        ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Map")) << Screen();
        ASSERT_TRUE(TapWhenShown("Map/View/Chapters")) << Screen();
        ASSERT_TRUE(WaitFor("ChapterSelect/Back")) << Screen();
        StepSeconds(2.0f);
        Handle<ChapterSelectCellContainer> venue;
        for (const Handle<ChapterSelectCellContainer>& cell :
             Global<SceneManager>().FindComponents<ChapterSelectCellContainer>()) {
            const Handle<ChapterSelectCell> shown = cell->Cell().As<ChapterSelectCell>();
            if (shown && shown->Data() && shown->Data()->ChapterDefinition()->Key() == chapter) {
                venue = cell;
            }
        }
        ASSERT_TRUE(venue) << "the strip shows " << chapter << "\n" << Screen();
        // The strip runs sideways; a venue beyond the screen's edge is swiped into view.
        const Vec2 middle = Screen::Size() * 0.5f;
        for (int swipe = 0; swipe < 6 && Hand::Target(venue).ScreenPoint().x > Screen::Size().x * 0.8f; ++swipe) {
            Hand::Mouse(*this).Press(middle).SlideTo(middle - Vec2(Screen::Size().x * 0.3f, 0.0f), 20).Release();
            StepSeconds(1.5f);
        }
        Hand::Mouse(*this).Tap(Hand::Target(venue));
        ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << "the venue's hub did not open\n" << Screen();
        ClearHub();
        _road.push_back("over the strip to " + chapter);
    }

    std::string Road() const {
        std::string road;
        for (const std::string& step : _road) {
            road += step + "\n";
        }
        return road;
    }

    std::vector<Played> _played;
    std::vector<std::string> _road;
};

TEST_P(SeasonRoadTest, ANewPlayerWinsEveryLevelOfTheSeasonByTheScreensAlone) {
    ASSERT_TRUE(WaitFor("Title/Play", 20.0f)) << Screen();
    ASSERT_NO_FATAL_FAILURE(StartNewGame());
    ASSERT_TRUE(TapWhenShown("Title/Play", 20.0f)) << Screen();
    if (StartsOnTheMap()) {
        // The new game's map leads to the first venue by its card.
        ASSERT_TRUE(TapWhenShown("Map/View/Venues/c01/Progress")) << "the first venue is open\n" << Screen();
    }
    ASSERT_NO_FATAL_FAILURE(GoThroughTheFirstSession()) << Road();

    const Ref<ISeasonDefinition> season = Config()->Content()->Seasons()->GetSeason(SampleSeasonKey);
    bool isFirst = true;
    for (const Ref<IChapterDefinition>& chapter : season->Config()->Chapters()->Chapters()) {
        if (chapter->Config()->Levels()->Definitions().empty()) {
            continue;
        }
        if (!isFirst) {
            TravelTo(chapter->Key());
            ASSERT_FALSE(HasFatalFailure()) << Road();
        }
        isFirst = false;
        WinTheChapter(chapter->Key());
        ASSERT_FALSE(HasFatalFailure()) << Road();
    }

    // The save on disk holds the whole season.
    const Ref<IPlayerSaveData> onDisk =
        Await(PlayerDataController::GetInstance()->GetPlayerSaveDataFromDiskAsync(GetParam().slot));
    ASSERT_TRUE(onDisk);
    const Ref<ISeasonSaveData> saved = onDisk->Progress()->GetSeason(std::string(SampleSeasonKey));
    ASSERT_TRUE(saved);
    for (const Played& played : _played) {
        Ref<IChapterSaveData> chapterData;
        ASSERT_TRUE(saved->TryGetChapter(played.chapter, chapterData)) << played.chapter;
        const Ref<IChapterStandardLevelData> level = chapterData->GetLevel(played.level);
        EXPECT_TRUE(level && level->TotalStars() > 0) << played.ToString() << " is not in the save";
    }
}

INSTANTIATE_TEST_SUITE_P(NewGames, SeasonRoadTest,
                         testing::Values(NewGame{0, "Title"}, NewGame{1, "Overworld"}, NewGame{2, "VenueHub"}),
                         [](const testing::TestParamInfo<NewGame>& info) {
                             return "Slot" + std::to_string(info.param.slot) + "After" + info.param.lastScreen;
                         });

} // namespace

} // namespace Quill::Testing
