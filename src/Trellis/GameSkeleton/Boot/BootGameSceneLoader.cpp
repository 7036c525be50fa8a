/*
 * Picks the first scenes of the game and starts loading them. Load defers the work through
 * LoadNextFrame, and LoadChosenPreset then takes a preset from the start request, the delegate or
 * the default index, in that order, and passes it on with a loading scene. The delegate is
 * optional and attaches itself in OnAwake, so it has to wake before the choice is made.
 */
#include "Trellis/GameSkeleton/Boot/BootGameSceneLoader.h"

#include "Engine/Application.h"

#include <algorithm>

namespace Quill::Trellis {

QUILL_REGISTER(BootGameSceneLoader, GameSceneLoaderBase);
QUILL_REGISTER(BootGameSceneLoaderDelegate, BaseBehaviour);

void BootGameSceneLoader::Describe(TypeBuilder<BootGameSceneLoader>& type) {
    type.Field<&BootGameSceneLoader::_gameScenePresets>("gameScenePresets")
        .Field<&BootGameSceneLoader::_defaultGameScenePreset>("defaultGameScenePreset")
        .Field<&BootGameSceneLoader::_defaultLoadingSceneKey>("defaultLoadingSceneKey")
        .Method<&BootGameSceneLoader::Load>("OnInitialized");
}

bool BootGameSceneLoader::TryGetGameScenePresetToLoad(GameScenePreset& preset) const {
    // A screen asked for at start, such as a tester, is opened in place of the usual first one when it is offered.
    const std::string& asked = Global<StartRequest>().firstScreen;
    if (!asked.empty()) {
        const auto named = [&asked](const GameScenePreset& offered) { return offered.presetKey == asked; };
        // The key must match exactly, and the first of several presets with the same key wins.
        // Without a match, control falls through to the index below.
        if (const auto found = std::ranges::find_if(_gameScenePresets, named); found != _gameScenePresets.end()) {
            preset = *found;
            return true;
        }
        Log::Warning("The screen " + asked + " cannot be opened first; the usual start follows.");
    }
    // A delegate replaces the default index entirely. With three presets, index 2 picks the last
    // one, while index 3 returns false and leaves the preset unwritten.
    const int index = _delegate ? _delegate->GetGameScenePresetIndex() : _defaultGameScenePreset;
    if (!HasIndex(_gameScenePresets, index)) {
        return false;
    }
    preset = _gameScenePresets[index];
    return true;
}

Ref<ProgressHandle> BootGameSceneLoader::Load() {
    // The choice is made inside the callback, so a delegate that is set after this call but before
    // the callback runs still counts.
    return LoadNextFrame([this](GameSceneManager& manager) { return LoadChosenPreset(manager); });
}

Ref<ProgressHandle> BootGameSceneLoader::LoadChosenPreset(GameSceneManager& manager) const {
    GameScenePreset preset;
    if (!TryGetGameScenePresetToLoad(preset)) {
        Log::Error("Error: GameSceneLoader tried to load a GameScene preset index that isn't registered.");
        return nullptr;
    }
    return LoadPreset(manager, preset, _delegate ? _delegate->GetLoadingGameScene() : DefaultLoadingScene());
}

void BootGameSceneLoaderDelegate::Describe(TypeBuilder<BootGameSceneLoaderDelegate>& type) {
    type.Field<&BootGameSceneLoaderDelegate::_bootGameSceneLoader>("bootGameSceneLoader");
}

void BootGameSceneLoaderDelegate::OnAwake() {
    if (_bootGameSceneLoader) {
        _bootGameSceneLoader->SetDelegate(this);
    }
}

} // namespace Quill::Trellis
