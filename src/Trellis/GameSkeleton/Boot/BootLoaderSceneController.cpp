#include "Trellis/GameSkeleton/Boot/BootLoaderSceneController.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Text/Localization.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"
#include "Trellis/GameSkeleton/Scenes/GameSettings.h"

#include <string>

namespace Quill::Trellis {

QUILL_REGISTER(BootLoaderSceneController, GameSceneController);

void BootLoaderSceneController::Describe(TypeBuilder<BootLoaderSceneController>& type) {
    type.Field<&BootLoaderSceneController::_gameSystem>("gameSystem")
        .Field<&BootLoaderSceneController::_gameSceneManager>("gameSceneManager");
}

namespace {

/// What the boot cannot go without: the scene settings, which the boot's own instance and every preset come from, and
/// the texts of the first language, which every other falls back on. Without them the game starts on a screen that
/// never changes, or shows no text at all. Gives the sentence that the start is refused with, or nothing.
std::string MissingStartUpFiles() {
    AssetStore& store = Global<AssetStore>();
    const std::string settings = "resources/" + GameSettings::GetResourcePath();
    if (!store.Contains(settings)) {
        return "There is no " + store.PathOf(settings + ".json") + ", which names the scene settings of the game.";
    }
    if (!GameSceneSettings::Instance()) {
        return store.PathOf(settings + ".json") + " names no scene settings, which the game starts with.";
    }
    if (!Global<Localization>().HasLocale(Localization::DefaultLocale)) {
        return "There is no folder " + store.PathOf("strings/" + std::string(Localization::DefaultLocale)) +
               " with the texts of the game in its first language.";
    }
    return "";
}

} // namespace

void BootLoaderSceneController::RegisterAsBootLoader() {
    if (!_gameSceneManager) {
        Log::Error("Can't register BootLoaderSceneController without GameSceneManager.");
        return;
    }
    if (const std::string missing = MissingStartUpFiles(); !missing.empty()) {
        Global<FrameLoop>().RefuseToStart(missing);
        return;
    }
    GameSceneDescriptor descriptor("BootLoader", GetGameScene(), true, GameSceneLoadMode::SingleRoot);
    descriptor.loadWeight = 0.0f;
    descriptor.SetGameSceneInstanceId(GameSceneSettings::Instance()->BootLoaderInstanceId());
    _gameSceneManager->LateLoadGameScene(descriptor);
    _gameSceneManager->AssignInstance(*this);
}

void BootLoaderSceneController::RegisterWithGameSceneManager() {
    if (!_gameSystem) {
        Log::Error("BootLoaderSceneController needs a reference to the GameSystem.");
    } else if (!_gameSceneManager) {
        Log::Error("BootLoaderSceneController needs a reference to the GameSceneManager.");
    } else {
        RegisterAsBootLoader();
    }
}

void BootLoaderSceneController::OnFirstFrame() {
    if (!_gameSystem) {
        Log::Error("Error: Assign a GameSystem to BootLoaderSceneController.");
        return;
    }
    GameSystem::SetInstance(_gameSystem);
    _gameSystem->OnInitializedAsObservable().First().Subscribe(this,
                                                               &BootLoaderSceneController::OnGameSystemInitialized);
    _gameSystem->InitializeOnBoot();
}

void BootLoaderSceneController::OnGameSystemInitialized() {
    GameSceneController::OnFirstFrame();
}

} // namespace Quill::Trellis
