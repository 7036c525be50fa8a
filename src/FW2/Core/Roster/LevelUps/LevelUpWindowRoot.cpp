/*
 * Turns a patron's level-up into options for the character sequence scene and hands them to the
 * scene controller. ShowWindow first hides a window instance that is still held, then looks the
 * patron up and passes on both scene callbacks. The definition found last stays in the component
 * and serves again when a later lookup fails. HideWindow pairs the instance with the reference at
 * the stored index, so the two have to change together.
 */
#include "FW2/Core/Roster/LevelUps/LevelUpWindowRoot.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Roster/LevelUps/CharacterSequenceSceneController.h"
#include "FW2/Core/Roster/LevelUps/LevelUpWindow.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelUpWindowRoot, BaseBehaviour);

void LevelUpWindowRoot::Describe(TypeBuilder<LevelUpWindowRoot>& type) {
    type.Field<&LevelUpWindowRoot::_levelUpWindowRefs>("levelUpWindowRefs")
        .Field<&LevelUpWindowRoot::_levelUpWindows>("levelUpWindows")
        .Field<&LevelUpWindowRoot::_portraitAnimations>("portraitAnimations")
        .Field<&LevelUpWindowRoot::_onHideWindow>("onHideWindow")
        .Method<&LevelUpWindowRoot::SetWindow>("SetWindow")
        .Method<&LevelUpWindowRoot::HideWindow>("HideWindow");
}

LevelUpWindowRoot::LevelUpWindowRoot() = default;
LevelUpWindowRoot::~LevelUpWindowRoot() = default;

void LevelUpWindowRoot::SetWindow(const std::string& characterKey, const std::string& levelUpWindowKey) {
    _characterKey = characterKey;
    _levelUpWindowKey = levelUpWindowKey;
}

Task<> LevelUpWindowRoot::ShowWindow(std::string characterKey, Handle<PatronWorkerGameDataProvider> gameDataProvider,
                                     std::string /*levelUpWindowKey*/, Handle<PatronView> previousSpine,
                                     Action<> openSceneCallback, Action<> closeSceneCallback) {
    _previousSpine = previousSpine;
    if (_levelUpWindowInstance) {
        HideWindow();
    }
    // The index is reset after HideWindow, which still needs the old value to release the
    // reference that belongs to the old instance.
    _levelUpWindowInstanceRefIndex = 0;
    Ref<IPatronDefinitionBridge> patron;
    // The lookup fills a local, so a failed one leaves the definition of the previous call in
    // place.
    if (gameDataProvider && gameDataProvider->GetPatronFromCatalog(characterKey, patron)) {
        _patronDefinition = patron;
    }
    const Ref<LevelUpUISceneOptions> options = New<LevelUpUISceneOptions>();
    options->SetPatronLevelUps({{.patron = _patronDefinition}});
    options->SetOpenSceneCallback(std::move(openSceneCallback));
    options->SetCloseSceneCallback(std::move(closeSceneCallback));
    // Nothing is awaited here, so the end of this task does not mean that the sequence is over.
    CharacterSequenceSceneController::LoadScene(options, {});
    co_return;
}

void LevelUpWindowRoot::HideWindow() {
    // Raised before the check, so listeners hear of the hiding even when no instance is held.
    _onHideWindow.Raise();
    if (!_levelUpWindowInstance) {
        return;
    }
    // The window was made from one of the references, which gives its asset back with it.
    if (_levelUpWindowInstanceRefIndex < static_cast<int>(_levelUpWindowRefs.size())) {
        _levelUpWindowRefs[_levelUpWindowInstanceRefIndex].Release();
    }
    Destroy(_levelUpWindowInstance);
    _levelUpWindowInstance = nullptr;
}

} // namespace Quill::FW2
