#pragma once

#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneLoader.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <vector>

namespace Quill::FW2 {

/// Starts a loader from a button and, with `resolveOnLoad`, keeps the click open until the scene is there.
class GameSceneLoaderInvoker final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<GameSceneLoaderInvoker>& type);

    void LoadGameScene() { _gameSceneLoader->Load(); }
    void LoadGameSceneOnButtonClick(const Ref<UIButtonClickEvent>& click);

private:
    void OnLoad();

    bool _resolveOnLoad = false;
    Handle<GameSceneLoaderBase> _gameSceneLoader;
    /// Several buttons may share one invoker.
    std::vector<Ref<UIButtonClickEvent>> _heldClicks;
};

/// Loads a preset when a button is bound to it.
class LoadGameSceneButton : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<LoadGameSceneButton>& type);

    void Load();

private:
    Handle<GameScenePresetLoader> _loader;
};

/// Counts down on a label, and then loads a preset.
class LoadGameSceneTimer final : public LoadGameSceneButton {
public:
    static void Describe(TypeBuilder<LoadGameSceneTimer>& type);

private:
    void OnAwake() override { ShowTimer(); }
    void OnFirstFrame() override { StartRoutine(CountDown()); }
    Routine CountDown();
    void ShowTimer() const;

    Handle<Text> _text;
    float _timer = 1.0f;
};

} // namespace Quill::FW2
