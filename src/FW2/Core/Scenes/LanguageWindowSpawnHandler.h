#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Async/Task.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::FW2 {

class SettingsSceneController;
class SettingsWindowController;

/// Opens the language window over the settings, and reloads the root screen (title, hub or map) when the game's
/// language changes, so that every text of it is made again in the new language.
///
/// It listens once however often the window is opened, so that one change reloads the screen once.
class LanguageWindowSpawnHandler final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LanguageWindowSpawnHandler>& type);

    Task<> SpawnLanguageSelector();
    void OnSelectedLocaleChanged(const std::string& locale);

    const Handle<SceneObject>& InstantiatedObject() const { return _instantiatedObject; }

private:
    void OnDestroy() override { _onSelectedLocaleChanged.Dispose(); }

    AssetReference _template;
    Handle<SettingsWindowController> _settingsRootController;
    Handle<SettingsSceneController> _sceneController;
    Handle<SceneObject> _instantiatedObject;
    Handle<Transform> _spawnParent;
    Subscription _onSelectedLocaleChanged;
};

} // namespace Quill::FW2
