#pragma once

#include "Trellis/GameSkeleton/Kernel/GameSystem.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Trellis {

/// The controller of the first scene. It tells the scene manager about that scene, which nobody requested, and starts
/// the game system before its own phases.
class BootLoaderSceneController : public GameSceneController {
public:
    static void Describe(TypeBuilder<BootLoaderSceneController>& type);

protected:
    virtual void RegisterAsBootLoader();

    void RegisterWithGameSceneManager() override;
    void OnFirstFrame() override;

private:
    void OnGameSystemInitialized();

    Handle<GameSystem> _gameSystem;
    Handle<GameSceneManager> _gameSceneManager;
};

} // namespace Quill::Trellis
