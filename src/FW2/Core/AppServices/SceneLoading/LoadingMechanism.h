#pragma once

#include "FW2/Core/Data/ISceneOptions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneInstance.h"
#include "Trellis/GameSkeleton/UI/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// The scene of that key, or `GameScene::None`, without a word, when the key is empty or names no scene.
GameScene LoadingSceneFor(std::string_view loadingSceneKey);

/// The parameter that carries the options under their own key; none without options.
GameSceneParameters ParametersFor(const Ref<ISceneOptions>& options);

/// How a loader hands its scene and the scene's options to the scene manager.
class LoadingMechanism : public virtual Object {
public:
    virtual Ref<GameSceneHandle> Load(const GameScene& gameScene, const Ref<ISceneOptions>& options) const = 0;
};

/// Loads the scene in any mode, behind a loading scene if it names one.
class StandardLoadingMechanism final : public LoadingMechanism {
public:
    static void Describe(TypeBuilder<StandardLoadingMechanism>& type);

    Ref<GameSceneHandle> Load(const GameScene& gameScene, const Ref<ISceneOptions>& options) const override;

private:
    GameSceneLoadMode _loadMode = GameSceneLoadMode::SingleRoot;
    std::string _loadingSceneKey;
};

/// Has the scene's root view presented on a view.
class UIViewLoadAndPresentMechanism final : public LoadingMechanism {
public:
    static void Describe(TypeBuilder<UIViewLoadAndPresentMechanism>& type);

    Ref<GameSceneHandle> Load(const GameScene& gameScene, const Ref<ISceneOptions>& options) const override;

private:
    Handle<UIView> _presentingView;
};

/// Has the scene's root view pushed onto a navigation stack.
class UINavigationStackLoadAndPushMechanism final : public LoadingMechanism {
public:
    static void Describe(TypeBuilder<UINavigationStackLoadAndPushMechanism>& type);

    Ref<GameSceneHandle> Load(const GameScene& gameScene, const Ref<ISceneOptions>& options) const override;

private:
    Handle<UINavigationStack> _navigationStack;
};

} // namespace Quill::FW2
