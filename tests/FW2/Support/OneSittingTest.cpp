#include "FW2/Support/OneSittingTest.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "FW2/Core/Config/Levels/LevelCatalog.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelCell.h"
#include "FW2/Core/Hub/LevelList/Grid/VenueLevelContainer.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "Host/Play/PlayTargets.h"
#include "Support/Hand.h"

#include <sstream>

namespace Quill::Testing {

void OneSittingTest::SetUp() {
    Screen::SetSize(540, 960);
    Platform::InstallStandIns();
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

bool OneSittingTest::WaitFor(const std::string& path, float seconds) {
    return StepUntil([&] { return static_cast<bool>(Shown(path)); }, static_cast<int>(seconds * 60.0f));
}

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

Handle<LevelSession> OneSittingTest::AwaitLevelSession(float seconds) {
    Handle<LevelSession> session;
    const auto hasSession = [&] {
        const Handle<VenueGameplayController> gameplay =
            Global<SceneManager>().FindComponent<VenueGameplayController>();
        session = gameplay && gameplay->LevelDirector() ? gameplay->LevelDirector()->RootSession() : nullptr;
        return static_cast<bool>(session);
    };
    return StepUntil(hasSession, static_cast<int>(seconds * 60.0f)) ? session : nullptr;
}

} // namespace Quill::Testing
