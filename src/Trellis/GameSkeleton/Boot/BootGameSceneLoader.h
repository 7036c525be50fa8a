#pragma once

#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"

namespace Quill::Trellis {

/// Chooses at run time what the boot loads.
class IBootGameSceneLoaderDelegate : public virtual Object {
public:
    virtual int GetGameScenePresetIndex() const = 0;
    virtual GameScene GetLoadingGameScene() const = 0;
};

/// The last step of the boot: loads the game's first scenes as one of its presets.
class BootGameSceneLoader final : public GameSceneLoaderBase {
public:
    static void Describe(TypeBuilder<BootGameSceneLoader>& type);

    void SetDelegate(const Handle<IBootGameSceneLoaderDelegate>& delegate) { _delegate = delegate; }
    GameScene DefaultLoadingScene() const { return GameScene::FromKey(_defaultLoadingSceneKey); }
    bool TryGetGameScenePresetToLoad(GameScenePreset& preset) const;

    Ref<ProgressHandle> Load() override;

private:
    Ref<ProgressHandle> LoadChosenPreset(GameSceneManager& manager) const;

    std::vector<GameScenePreset> _gameScenePresets;
    int _defaultGameScenePreset = 0;
    std::string _defaultLoadingSceneKey = GameScene::None.Key();
    Handle<IBootGameSceneLoaderDelegate> _delegate;
};

/// A delegate that attaches itself to its loader when it wakes.
class BootGameSceneLoaderDelegate : public BaseBehaviour, public IBootGameSceneLoaderDelegate {
public:
    static void Describe(TypeBuilder<BootGameSceneLoaderDelegate>& type);

protected:
    void OnAwake() override;

private:
    Handle<BootGameSceneLoader> _bootGameSceneLoader;
};

} // namespace Quill::Trellis
