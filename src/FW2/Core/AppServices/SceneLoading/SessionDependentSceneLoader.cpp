/*
 * Chooses what to load from the root scene key kept in the application's state data. A matching
 * entry leads to a preset in the scene settings, whose descriptor is copied, given the entry's
 * options scene by scene, and handed to the scene manager; with no match, or no such preset, the
 * default preset is loaded instead. `Load` makes this choice a frame later, while
 * `LoadDefaultPreset` skips it and asks at once.
 */
#include "FW2/Core/AppServices/SceneLoading/SessionDependentSceneLoader.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/ApplicationManager.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"
#include "FW2/Core/Save/Device/ApplicationGameStateData.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"

namespace Quill::FW2 {

namespace {

// Copies of a descriptor share their entries with the scene settings, which must not gain these parameters.

void AddRestoredOptions(GameSceneDescriptor& scene, const RestorableGameScenePreset& restorable) {
    RestorableGameScenePreset::GameSceneOptions entry;
    // A scene with no entry of its own keeps the parameters it came with.
    if (restorable.TryGetOptionsForGameScene(scene.GetGameScene(), entry)) {
        scene.AddParameters(ParametersFor(entry.options));
    }
}

void AddRestoredOptions(GameSceneGroupDescriptor& group, const RestorableGameScenePreset& restorable) {
    // Has to come before the loop: without it the parameters would be written into the shared
    // entries and turn up again in later loads of the same preset.
    group.gameSceneDescriptors.Detach();
    for (GameSceneGroupDescriptorEntry& entry : *group.gameSceneDescriptors) {
        AddRestoredOptions(entry.gameSceneDescriptor, restorable);
    }
}

void AddRestoredOptions(GameSceneSequenceDescriptor& sequence, const RestorableGameScenePreset& restorable) {
    sequence.gameSceneGroups.Detach();
    for (GameSceneSequenceDescriptorEntry& entry : *sequence.gameSceneGroups) {
        // The groups' own lists lie one level deeper, so the overload above detaches each of them
        // in its turn.
        AddRestoredOptions(entry.gameSceneGroup, restorable);
    }
}

/// Empty when the scene settings lack the preset.
Ref<ProgressHandle> LoadRestoredPreset(GameSceneManager& manager, const RestorableGameScenePreset& restorable) {
    const Handle<GameSceneSettings> settings = GameSceneSettings::Instance();
    const auto& [key, type] = restorable.preset;
    const GameScene loadingScene = LoadingSceneFor(restorable.loadingSceneKey);

    // The type is tested before the look-up, so a key is searched for only among presets of its
    // own kind. A type that matches none of the three branches ends in the null return.
    if (GameSceneDescriptor scene;
        type == GameScenePresetType::Single && settings->TryGetGameSceneDescriptorPreset(key, scene)) {
        AddRestoredOptions(scene, restorable);
        return manager.LoadGameScene(scene, loadingScene);
    }
    if (GameSceneGroupDescriptor group;
        type == GameScenePresetType::Group && settings->TryGetGameSceneGroupPreset(key, group)) {
        AddRestoredOptions(group, restorable);
        return manager.LoadGameSceneGroup(group, loadingScene);
    }
    if (GameSceneSequenceDescriptor sequence;
        type == GameScenePresetType::Sequence && settings->TryGetGameSceneSequencePreset(key, sequence)) {
        AddRestoredOptions(sequence, restorable);
        return manager.LoadGameSceneSequence(sequence, loadingScene);
    }
    return nullptr;
}

} // namespace

QUILL_REGISTER(SessionDependentSceneLoader, GameSceneLoaderBase);

void RestorableGameScenePreset::GameSceneOptions::Describe(TypeBuilder<GameSceneOptions>& type) {
    type.Field<&GameSceneOptions::gameSceneKey>("gameSceneKey").Field<&GameSceneOptions::options>("options");
}

void RestorableGameScenePreset::Describe(TypeBuilder<RestorableGameScenePreset>& type) {
    type.Field<&RestorableGameScenePreset::gameSceneKey>("gameSceneKey")
        .Field<&RestorableGameScenePreset::preset>("preset")
        .Field<&RestorableGameScenePreset::loadingSceneKey>("loadingSceneKey")
        .Field<&RestorableGameScenePreset::options>("options");
}

// `entry` is written on a miss too, as an empty one, so nothing from an earlier call stays in it.
// Since the map is built only once, changes made to `options` after the first look-up have no
// effect here.
bool RestorableGameScenePreset::TryGetOptionsForGameScene(const GameScene& gameScene, GameSceneOptions& entry) const {
    if (!_optionsMap) {
        _optionsMap.emplace();
        // At most one entry a scene; should content give two, the first counts.
        for (const GameSceneOptions& each : options) {
            _optionsMap->TryAdd(each.gameSceneKey, each);
        }
    }
    const GameSceneOptions* found = _optionsMap->Find(gameScene.Key());
    entry = found ? *found : GameSceneOptions();
    return found != nullptr;
}

void SessionDependentSceneLoader::Describe(TypeBuilder<SessionDependentSceneLoader>& type) {
    type.Field<&SessionDependentSceneLoader::_defaultGameScenePreset>("defaultGameScenePreset")
        .Field<&SessionDependentSceneLoader::_defaultLoadingSceneKey>("defaultLoadingSceneKey")
        .Field<&SessionDependentSceneLoader::_tryRestoreLastRoot>("tryRestoreLastRoot")
        .Field<&SessionDependentSceneLoader::_restoreGameScenePresets>("restoreGameScenePresets")
        .Method<&SessionDependentSceneLoader::LoadDefaultPreset>("LoadDefaultPreset");
}

Ref<ProgressHandle> SessionDependentSceneLoader::Load() {
    // The last root is looked up inside the callback, so the choice rests on the state data as it
    // is a frame from now.
    return LoadNextFrame([this](GameSceneManager& manager) { return LoadLastRoot(manager); });
}

void SessionDependentSceneLoader::LoadDefaultPreset() {
    // This path does not go through `LoadNextFrame`, so the load is handed to `Follow` here; a
    // null one is not.
    if (const Ref<ProgressHandle> load = RequestDefaultPreset(*GameSceneManager::Instance())) {
        Follow(load);
    }
}

Ref<ProgressHandle> SessionDependentSceneLoader::LoadLastRoot(GameSceneManager& manager) const {
    if (const RestorableGameScenePreset* restorable = FindPresetToRestore()) {
        if (const Ref<ProgressHandle> load = LoadRestoredPreset(manager, *restorable)) {
            return load;
        }
        // A missing preset costs only this message: control falls through to the default one.
        Log::Error(Format("The scene settings have no preset \"{0}\" to restore.", restorable->preset.presetKey));
    }
    return RequestDefaultPreset(manager);
}

Ref<ProgressHandle> SessionDependentSceneLoader::RequestDefaultPreset(GameSceneManager& manager) const {
    return LoadPreset(manager, _defaultGameScenePreset, LoadingSceneFor(_defaultLoadingSceneKey));
}

// The result points into `_restoreGameScenePresets`, so it holds only as long as that list is left
// unchanged.
const RestorableGameScenePreset* SessionDependentSceneLoader::FindPresetToRestore() const {
    const Handle<ApplicationManager> application = ApplicationManager::FindRegisteredInstance();
    // The state data is read only past this test, which also wants a player data controller to
    // exist.
    if (!_tryRestoreLastRoot || !PlayerDataController::GetInstance() || !application || !application->HasStateData()) {
        return nullptr;
    }
    const std::string lastKey = application->GameStateData()->LastBootSceneKey();
    for (const RestorableGameScenePreset& restorable : _restoreGameScenePresets) {
        // An empty last key matches nothing, not even an entry whose own key was left empty. If
        // two entries share a key, the first one wins.
        if (!lastKey.empty() && restorable.gameSceneKey == lastKey) {
            return &restorable;
        }
    }
    return nullptr;
}

} // namespace Quill::FW2
