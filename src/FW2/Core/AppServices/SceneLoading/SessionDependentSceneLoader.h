#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/ISceneOptions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"
#include "Trellis/GameSkeleton/Scenes/GameScenePresets.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// What to load when the game last showed a certain root screen.
struct RestorableGameScenePreset {
    /// The options for one of the preset's scenes.
    struct GameSceneOptions {
        static void Describe(TypeBuilder<GameSceneOptions>& type);

        std::string gameSceneKey;
        Ref<ISceneOptions> options;
    };

    static void Describe(TypeBuilder<RestorableGameScenePreset>& type);

    bool TryGetOptionsForGameScene(const GameScene& gameScene, GameSceneOptions& entry) const;

    std::string gameSceneKey;
    GameScenePreset preset;
    std::string loadingSceneKey = GameScene::None.Key();
    std::vector<GameSceneOptions> options;

private:
    /// The entries of `options` by scene key, made on the first look-up and kept.
    mutable std::optional<OrderedMap<std::string, GameSceneOptions>> _optionsMap;
};

/// Takes the player back to the root screen that the game last showed, or else to a default one.
class SessionDependentSceneLoader final : public GameSceneLoaderBase {
public:
    static void Describe(TypeBuilder<SessionDependentSceneLoader>& type);

    Ref<ProgressHandle> Load() override;
    /// Starts inside the call, whatever was shown last.
    void LoadDefaultPreset();

private:
    Ref<ProgressHandle> LoadLastRoot(GameSceneManager& manager) const;
    Ref<ProgressHandle> RequestDefaultPreset(GameSceneManager& manager) const;
    const RestorableGameScenePreset* FindPresetToRestore() const;

    GameScenePreset _defaultGameScenePreset;
    std::string _defaultLoadingSceneKey = GameScene::None.Key();
    bool _tryRestoreLastRoot = false;
    std::vector<RestorableGameScenePreset> _restoreGameScenePresets;
};

} // namespace Quill::FW2
