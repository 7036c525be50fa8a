/*
 * Turns a scene and its options into a load request, by way of the scene manager, a presenting
 * view or a navigation stack. The first route passes the options as a scene parameter under their
 * own key; the other two pass them by position in a list of view options. Each returns the handle
 * of the load it asked for.
 */
#include "FW2/Core/AppServices/SceneLoading/LoadingMechanism.h"

#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationStack.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::FW2 {

namespace {

// The options go at the index they ask for, behind that many empty entries: index 2 gives two
// empty entries and then the options, three in all. Without options the list still holds one
// entry, a null reference.
UIOptions ViewOptionsFor(const Ref<ISceneOptions>& options) {
    UIOptions passed(options ? options->UIParamsOptionsIndex() : 0);
    passed.emplace_back(options);
    return passed;
}

} // namespace

QUILL_REGISTER(StandardLoadingMechanism, LoadingMechanism);
QUILL_REGISTER(UIViewLoadAndPresentMechanism, LoadingMechanism);
QUILL_REGISTER(UINavigationStackLoadAndPushMechanism, LoadingMechanism);

GameScene LoadingSceneFor(std::string_view loadingSceneKey) {
    GameScene scene;
    // A failed look-up and a key that yields an invalid scene both end as `None`.
    return GameScene::TryGetFromKey(loadingSceneKey, scene) && !scene.IsInvalid() ? scene : GameScene::None;
}

GameSceneParameters ParametersFor(const Ref<ISceneOptions>& options) {
    if (!options) {
        return {};
    }
    return {{options->GameSceneParamsKey(), options}};
}

void StandardLoadingMechanism::Describe(TypeBuilder<StandardLoadingMechanism>& type) {
    type.Field<&StandardLoadingMechanism::_loadMode>("loadMode")
        .Field<&StandardLoadingMechanism::_loadingSceneKey>("loadingSceneKey");
}

Ref<GameSceneHandle> StandardLoadingMechanism::Load(const GameScene& gameScene,
                                                    const Ref<ISceneOptions>& options) const {
    return GameSceneManager::Instance()->LoadGameScene(gameScene, _loadMode, ParametersFor(options),
                                                       LoadingSceneFor(_loadingSceneKey));
}

void UIViewLoadAndPresentMechanism::Describe(TypeBuilder<UIViewLoadAndPresentMechanism>& type) {
    type.Field<&UIViewLoadAndPresentMechanism::_presentingView>("presentingView");
}

Ref<GameSceneHandle> UIViewLoadAndPresentMechanism::Load(const GameScene& gameScene,
                                                         const Ref<ISceneOptions>& options) const {
    // The options travel in the last argument alone; the middle one stays empty.
    return _presentingView->LoadAndPresent(gameScene, {}, ViewOptionsFor(options));
}

void UINavigationStackLoadAndPushMechanism::Describe(TypeBuilder<UINavigationStackLoadAndPushMechanism>& type) {
    type.Field<&UINavigationStackLoadAndPushMechanism::_navigationStack>("navigationStack");
}

Ref<GameSceneHandle> UINavigationStackLoadAndPushMechanism::Load(const GameScene& gameScene,
                                                                 const Ref<ISceneOptions>& options) const {
    return _navigationStack->LoadAndPush(gameScene, {}, ViewOptionsFor(options));
}

} // namespace Quill::FW2
