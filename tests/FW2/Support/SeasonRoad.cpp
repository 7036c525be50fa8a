#include "FW2/Support/SeasonRoad.h"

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
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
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
#include "Support/Hand.h"

#include <algorithm>
#include <sstream>

namespace Quill::Testing {

namespace {

/// The cells of the open level list that show the chapter's levels, in order.
std::vector<Handle<VenueLevelCell>> Cells(const std::string& chapter) {
    std::vector<Handle<VenueLevelCell>> cells;
    for (const Handle<VenueLevelContainer>& container : Global<SceneManager>().FindComponents<VenueLevelContainer>()) {
        const Handle<VenueLevelCell> cell = container->LevelCell();
        if (cell && cell->LevelDataProvider() && cell->LevelDataProvider()->ChapterKey() == chapter) {
            cells.push_back(cell);
        }
    }
    std::ranges::sort(cells, {}, [](const Handle<VenueLevelCell>& cell) { return cell->LevelNumber(); });
    return cells;
}

int StarsOf(const Handle<VenueLevelCell>& cell) {
    const Ref<IChapterStandardLevelData>& level = cell->VenueLevelData().LevelData();
    return level ? level->TotalStars() : 0;
}

std::string KeyOf(const Handle<VenueLevelCell>& cell) {
    return cell->VenueLevelData().LevelDefinition()->Key();
}

bool IsOpen(const Handle<VenueLevelCell>& cell) {
    const Constants::LevelAvailability availability = cell->LevelAvailability();
    return !cell->IsChest() && (availability == Constants::LevelAvailability::Available ||
                                availability == Constants::LevelAvailability::Completed);
}

/// The level that the open list has selected, by its key.
std::string Selected() {
    const Handle<VenueLevelsView> view = Global<SceneManager>().FindComponent<VenueLevelsView>();
    return view && view->SelectedLevel() ? view->SelectedLevel()->Level()->Key() : std::string();
}

/// The level that a player goes for: the one that the list chose if it is new, or else the open one with the
/// fewest stars, which earns another key.
Handle<VenueLevelCell> ChooseLevel(const std::string& chapter) {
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

} // namespace

std::string PlayedLevel::ToString() const {
    std::ostringstream text;
    text << chapter << "/" << level << "/" << variant << (isWon ? " won " : " lost ") << score << "/" << goal << " in "
         << static_cast<int>(seconds) << " s of " << limit << ", " << stars << " stars, try " << attempt;
    return text.str();
}

void PrintTo(const NewGame& game, std::ostream* out) {
    *out << "slot " << game.slot << " after " << game.lastScreen;
}

/// Makes the slot the one in play, as New on the save slots does, with the device's memory of the last screen.
void SeasonRoad::StartNewGame() {
    Handle<ApplicationManager> application;
    ASSERT_TRUE(ApplicationManager::TryGetRegisteredInstance(application) && application->GameStateData());
    application->GameStateData()->SetLastBootSceneKey(_game.lastScreen);
    Await(PlayerDataController::GetInstance()->SetActiveSlotAsync(_game.slot));
    ASSERT_EQ(PlayerDataController::GetInstance()->ActiveSlot(), _game.slot);
}

bool SeasonRoad::StartsOnTheMap() const {
    return std::string_view(_game.lastScreen) == "Overworld";
}

/// The player at the counter, at the road's pace. Each level draws its own times, so that no two play alike.
LevelPlayer SeasonRoad::Player() {
    LevelPlayer player(*this);
    if (_pace) {
        LevelPlayer::Pace pace = *_pace;
        pace.seed += static_cast<std::uint32_t>(_played.size());
        player.SetPace(pace);
    }
    return player;
}

/// Taps through the windows of the character sequence that a win may bring, then the results' Continue, which
/// waits for them.
bool SeasonRoad::ContinueAfterAWin(float seconds) {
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

/// Taps a story through to its end: each tap on the frame shows a line whole or goes on, the name window is left
/// at its default, and a choice takes its second answer. True once the story has gone.
bool SeasonRoad::TapThroughTheStory() {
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
/// its lessons and won, the story after it, and the hub's first lesson, which ends as a worker is chosen from the
/// level list; then back to the hub.
void SeasonRoad::GoThroughTheFirstSession() {
    ASSERT_TRUE(TapThroughTheStory()) << "the opening story\n" << Screen();
    PlayedLevel played;
    ASSERT_NO_FATAL_FAILURE(PlayTheOpenedLevel(played));
    ASSERT_TRUE(played.isWon) << played.ToString();
    ASSERT_TRUE(ContinueAfterAWin(40.0f)) << Screen();
    ASSERT_TRUE(TapThroughTheStory()) << "the story after the first level\n" << Screen();
    ClearHub();
    ASSERT_TRUE(TapWhenShown("Screen/Box/Panel/Line")) << "the hub's lesson\n" << Screen();
    ASSERT_TRUE(TapWhenShown("Layer/Play(Clone)")) << Screen();
    ASSERT_TRUE(TapWhenShown("Layer/VenueLevelCell(Clone)")) << Screen();
    // Its last line, over the list's workers: the tap on them opens their choice, where the lesson stands until a
    // worker's card is tapped.
    ASSERT_TRUE(TapWhenShown("Layer/Workers")) << Screen();
    ASSERT_TRUE(TapWhenShown("Section/WorkerSelectionCell(Clone)")) << Screen();
    ClearHub();
    ASSERT_TRUE(TapWhenShown("Screen/Panel/Back")) << Screen();
    ClearHub();
    ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Back")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    _road.push_back("the first session");
}

/// Opens the chapter's lock chest if its keys are there. A lock that gives a chest shows it in a popup, to be
/// opened and, when it holds more than one reward, collected; one of plain rewards grants them with nothing to
/// collect. Either way the
/// lock is open then, and the level behind it comes up in the list, open.
bool SeasonRoad::OpenReadyChest(const std::string& chapter) {
    for (const Handle<VenueLevelCell>& cell : Cells(chapter)) {
        if (!cell->IsChest() || !cell->LevelDataProvider()->EvaluateLevelLockChestProgress()) {
            continue;
        }
        const std::string level = KeyOf(cell);
        const int opened = ChapterSave(chapter)->HighestUnlockedLevelLockNumber();
        // The venue's first chest with all its keys brings Veska's word of it, with the hand on the chest, which takes
        // the tap and ends the lesson.
        if (WaitFor("Screen/Box/Panel/Line", 3.0f)) {
            StepSeconds(1.0f);
            _road.push_back(chapter + " chest's lesson heard");
        }
        Hand::Mouse(*this).Tap(Hand::Target(cell->Container().As<VenueLevelContainer>()));
        StepSeconds(2.0f);
        std::string how = "nothing to collect";
        if (Shown("RewardPopup/Content/Chest/Button")) {
            EXPECT_TRUE(TapWhenShown("RewardPopup/Content/Chest/Button")) << Screen();
            // A chest of one resource shows it coming out and closes, leaving its counter to count it.
            EXPECT_TRUE(
                StepUntil([] { return Shown("RewardPopup/Content/Collect") || !Shown("RewardPopup/Content"); }, 8 * 60))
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

/// Plays the level that the list shows selected, from its Play to the hub that comes back after the results.
void SeasonRoad::PlayTheOpenedLevel(PlayedLevel& played) {
    const Handle<LevelSession> session = AwaitLevelSession();
    ASSERT_TRUE(session) << "the level did not open\n" << Screen();
    played = PlayedLevel{session->Chapter()->Key(), session->Level()->Key(), session->LevelVariant()->Key()};
    played.attempt =
        1 + static_cast<int>(std::ranges::count_if(_played, [&](const PlayedLevel& before) {
            return before.chapter == played.chapter && before.level == played.level && before.variant == played.variant;
        }));
    LevelPlayer player = Player();
    ASSERT_TRUE(player.PlayToEnd()) << played.ToString() << " did not end\n" << player.Log();
    for (const auto& [line, seen] : player.LinesRead()) {
        played.linesRead.push_back(line);
    }
    played.isWon = session->Result()->IsSuccess();
    played.score = session->Result()->GoalScore();
    played.goal = session->LevelVariant()->GoalValue();
    played.seconds = session->ElapsedTime();
    played.limit = Format("{0} {1}", session->Limit()->LimitType(), session->Limit()->LimitValue());
    played.stars = session->Result()->StarNumber();
    _played.push_back(played);
    _road.push_back(played.ToString());
}

void SeasonRoad::PlayTheSelectedLevel(int starsBefore) {
    ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Stars/Play")) << Screen();
    PlayedLevel played;
    ASSERT_NO_FATAL_FAILURE(PlayTheOpenedLevel(played));
    if (starsBefore < 3) {
        EXPECT_EQ(Constants::LevelVariantType::VariantForKey(played.variant).Star(), starsBefore + 1)
            << "the list offers the variant of the next star: " << played.ToString();
    }
    LeaveTheResults(played);
}

void SeasonRoad::LeaveTheResults(const PlayedLevel& played) {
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
void SeasonRoad::WinTheChapter(const std::string& chapter) {
    const std::size_t levels = Chapter(chapter)->Config()->Levels()->Definitions().size();
    for (int visit = 0; visit < 40; ++visit) {
        ASSERT_NO_FATAL_FAILURE(OpenTheList());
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
        if (_stopBefore == std::pair(chapter, KeyOf(chosen)) && StarsOf(chosen) == 0) {
            _road.push_back("stopped before " + chapter + " " + KeyOf(chosen));
            ASSERT_TRUE(TapWhenShown("List/Frame/Panel/Back")) << Screen();
            ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
            _hasStopped = true;
            return;
        }
        if (KeyOf(chosen) != Selected()) {
            Hand::Mouse(*this).Tap(Hand::Target(chosen->Container().As<VenueLevelContainer>()));
            StepSeconds(0.5f);
            ASSERT_EQ(Selected(), KeyOf(chosen)) << "a tap on its cell selects it\n" << Screen();
        }
        PlayTheSelectedLevel(StarsOf(chosen));
        if (HasFatalFailure()) {
            return;
        }
        const PlayedLevel& played = _played.back();
        ASSERT_TRUE(played.isWon || played.attempt < _mostTries) << played.ToString() << ": the player gives up\n"
                                                                 << Road();
    }
    FAIL() << "the chapter " << chapter << " was not won in 40 visits to its list\n" << Road();
}

/// From the hub to the map, and on it from the venue's card to its hub.
void SeasonRoad::TravelByTheMapTo(const std::string& chapter) {
    ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Map")) << Screen();
    ASSERT_TRUE(TapWhenShown("Map/View/Venues/" + chapter + "/Progress")) << "the venue is open\n" << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << "the venue's hub did not open\n" << Screen();
    ClearHub();
    _road.push_back("over the map to " + chapter);
}

/// From the hub over the map and its strip of every venue to the venue's hub.
void SeasonRoad::TravelTo(const std::string& chapter) {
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

std::string SeasonRoad::Road() const {
    std::string road;
    for (const std::string& step : _road) {
        road += step + "\n";
    }
    return road;
}

void SeasonRoad::PlayTheRoad() {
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
        if (_hasStopped) {
            return;
        }
    }
}

void SeasonRoad::PlayTheVariant(const std::string& chapter, const std::string& level, const std::string& variant) {
    // The list offers the variant of the star after those won; a variant beyond the next star is offered by the stars
    // before it, which change nothing in the shop.
    const int star = Constants::LevelVariantType::VariantForKey(variant).Star();
    Ref<IChapterStandardLevelData> record;
    ChapterSave(chapter)->InitializeLevel(Chapter(chapter)->Config()->GetLevel(level), record);
    record = ChapterSave(chapter)->GetLevel(level);
    ASSERT_TRUE(record) << chapter << " " << level;
    const int starsBefore = star > 3 || star < 1 ? 3 : star - 1;
    record->SetTotalStars(starsBefore);
    ASSERT_NO_FATAL_FAILURE(OpenTheList());
    const std::vector<Handle<VenueLevelCell>> cells = Cells(chapter);
    const auto cell =
        std::ranges::find_if(cells, [&](const Handle<VenueLevelCell>& each) { return KeyOf(each) == level; });
    ASSERT_TRUE(cell != cells.end() && IsOpen(*cell)) << chapter << " " << level << " is open\n" << Screen();
    if (KeyOf(*cell) != Selected()) {
        Hand::Mouse(*this).Tap(Hand::Target((*cell)->Container().As<VenueLevelContainer>()));
        StepSeconds(0.5f);
        ASSERT_EQ(Selected(), level) << "a tap on its cell selects it\n" << Screen();
    }
    ASSERT_NO_FATAL_FAILURE(PlayTheSelectedLevel(starsBefore));
    EXPECT_EQ(_played.back().variant, variant) << "the list offers it";
}

} // namespace Quill::Testing
