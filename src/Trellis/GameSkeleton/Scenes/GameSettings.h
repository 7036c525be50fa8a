/*
 * Defines the global asset through which the scene settings are reached:
 * `GameSceneSettings::Instance` follows the reference held here, so replacing it redirects later
 * look-ups of scene presets.
 */
#pragma once

#include "Trellis/Core/GlobalAsset.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneSettings.h"

namespace Quill::Trellis {

/// The kernel's settings: "resources/GameSettings".
class GameSettings final : public GlobalAsset<GameSettings> {
public:
    static void Describe(TypeBuilder<GameSettings>& type);

    Handle<GameSceneSettings> GetGameSceneSettings() const { return _gameSceneSettings; }
    void SetGameSceneSettings(const Ref<GameSceneSettings>& settings) { _gameSceneSettings = settings; }

private:
    Ref<GameSceneSettings> _gameSceneSettings;
};

} // namespace Quill::Trellis
