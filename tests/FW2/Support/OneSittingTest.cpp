/*
 * Drives the whole program in one run, from boot through the title, the hub and the level list
 * into a level, by tapping what is on screen. Nearly every step rests on the same lookup of active
 * objects by path: a wait polls it frame by frame, and a tap follows once it succeeds. The void
 * steps assert and print the screen's tree on failure, while the others hand back false or null
 * for the caller to check. The steps build on each other: progress is set up at the title, then
 * come the hub, the list, a chosen cell and its play button.
 */
#include "FW2/Support/OneSittingTest.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "Host/Play/PlayTargets.h"
#include "Support/Hand.h"

#include <sstream>

namespace Quill::Testing {

void OneSittingTest::SetUp() {
    Screen::SetSize(540, 960);
    Platform::InstallStandIns();
    // As the program reads them, before it opens its window.
    App().ReadStoredSettings();
    App().Boot();
}

Handle<SceneObject> OneSittingTest::Shown(const std::string& path) {
    const Handle<SceneObject> object = Global<SceneManager>().FindObject(path, Inactive::Skip);
    return object && object->IsActiveInHierarchy() ? object : Handle<SceneObject>();
}

std::string OneSittingTest::Screen() {
    std::ostringstream tree;
    Host::PlayTargets::PrintTree(tree);
    return tree.str();
}

// Seconds become a limit in steps at sixty a second, so 5.0f allows 300.
bool OneSittingTest::WaitFor(const std::string& path, float seconds) {
    return StepUntil([&] { return static_cast<bool>(Shown(path)); }, static_cast<int>(seconds * 60.0f));
}

// True means that the tap was made, not that it had an effect; a caller that needs the effect
// waits for what should show next.
bool OneSittingTest::TapWhenShown(const std::string& path, float seconds) {
    if (!WaitFor(path, seconds)) {
        return false;
    }
    StepSeconds(_settle);
    Hand::Mouse(*this).Tap(path);
    StepSeconds(_settle);
    return true;
}

void OneSittingTest::ClearHub() {
    // Each look deals with at most one popup, so one that appears after another has closed is met
    // on a later look. Results of the taps are ignored, since a popup's second button need not
    // show.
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

void OneSittingTest::AsAPlayerWhoHasWon(const std::vector<std::string>& levels) {
    ASSERT_TRUE(WaitFor("Title/Play")) << Screen();
    PassFirstSession();
    for (const std::string& key : levels) {
        Ref<IChapterStandardLevelData> level;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel(key), level);
        level->SetTotalStars(1);
    }
    GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
}

void OneSittingTest::FromTheTitleToTheHub() {
    // Progress set up at the title is so far only in memory; it is written out before the tap
    // leaves the title.
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    ASSERT_TRUE(TapWhenShown("Title/Play")) << Screen();
    ASSERT_TRUE(WaitFor("Hub/View/Buttons/Play")) << Screen();
    ClearHub();
}

void OneSittingTest::OpenTheList() {
    ASSERT_TRUE(TapWhenShown("Hub/View/Buttons/Play")) << Screen();
    ASSERT_TRUE(WaitFor("List/Frame/Panel/Stars/Play")) << Screen();
    StepSeconds(1.0f);
}

void OneSittingTest::SelectLevel(const std::string& levelKey) {
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(CellOf(levelKey)); }, 15 * 60)) << Screen();
    StepSeconds(1.0f);
    // Looked up again after the pause, so the tap goes to the container that holds the level by
    // then.
    Hand::Mouse(*this).Tap(CellOf(levelKey)->GetObject());
    // The star panel moves in once the cell is chosen.
    StepSeconds(2.0f);
}

Handle<LevelSession> OneSittingTest::PlayTheOfferedLevel(const Handle<LevelSession>& before) {
    if (!TapWhenShown("List/Frame/Panel/Stars/Play")) {
        return nullptr;
    }
    return AwaitLevelSession(20.0f, before);
}

Handle<VenueLevelContainer> OneSittingTest::CellOf(const std::string& levelKey) {
    for (const Handle<VenueLevelContainer>& container : Global<SceneManager>().FindComponents<VenueLevelContainer>()) {
        const Handle<VenueLevelCell>& cell = container->LevelCell();
        if (container->GetObject()->IsActiveInHierarchy() && cell && cell->VenueLevelData().LevelDefinition() &&
            cell->VenueLevelData().LevelDefinition()->Key() == levelKey) {
            return container;
        }
    }
    return nullptr;
}

Handle<LevelSession> OneSittingTest::AwaitLevelSession(float seconds, const Handle<LevelSession>& before) {
    Handle<LevelSession> session;
    const auto hasSession = [&] {
        const Handle<VenueGameplayController> gameplay =
            Global<SceneManager>().FindComponent<VenueGameplayController>();
        session = gameplay && gameplay->LevelDirector() ? gameplay->LevelDirector()->RootSession() : nullptr;
        // While the next level loads, the finished one's session can still be found; without the
        // comparison the wait would end at once with it.
        return session && session != before;
    };
    // On a timeout `session` may still hold `before`, so null is returned in its place.
    return StepUntil(hasSession, static_cast<int>(seconds * 60.0f)) ? session : nullptr;
}

} // namespace Quill::Testing
