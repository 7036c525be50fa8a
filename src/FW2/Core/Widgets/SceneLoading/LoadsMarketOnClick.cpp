/*
 * Connects a button to the market's scene loader, which it asks for by an event on its first
 * frame. The answer decides who resolves the button's clicks: the invoker that came back, or this
 * object when there is none. A click then sends out the market options and goes on to the stored
 * action.
 */
#include "FW2/Core/Widgets/SceneLoading/LoadsMarketOnClick.h"

#include "FW2/Core/Events/ScreenSignals.h"
#include "FW2/Core/Widgets/SceneLoading/GameSceneLoaderInvoker.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(LoadsMarketOnClick, BaseBehaviour);

void LoadsMarketOnClick::Describe(TypeBuilder<LoadsMarketOnClick>& type) {
    type.Field<&LoadsMarketOnClick::_button>("button")
        .Field<&LoadsMarketOnClick::_marketSceneOptions>("marketSceneOptions")
        .Field<&LoadsMarketOnClick::_setMarketSceneOptions>("setMarketSceneOptions")
        .Method<&LoadsMarketOnClick::LoadMarketSceneOnClick>("LoadMarketSceneOnClick");
}

void LoadsMarketOnClick::LoadMarketSceneOnClick(const Ref<UIButtonClickEvent>& click) {
    // The options go out before the click is passed on, so listeners have them before the load is
    // requested.
    _setMarketSceneOptions.Raise(_marketSceneOptions);
    _onTryLoadMarketSceneOnButtonClick.InvokeIfSet(click);
}

void LoadsMarketOnClick::OnFirstFrame() {
    const auto choose = [this](const Handle<GameSceneLoaderInvoker>& invoker) { ChooseClickHandler(invoker); };
    GameSessionEventBroadcaster::Publish(OnGetMarketSceneLoaderInvokerEventData{.callback = WhileAlive(this, choose)});
}

void LoadsMarketOnClick::ChooseClickHandler(const Handle<GameSceneLoaderInvoker>& invoker) {
    // Content has wired the button to that invoker already.
    if (invoker && _button->OnClick().IsRegisteredResolver(invoker)) {
        // The stored action stays unset here, so the click is not passed to the invoker a second
        // time.
        return;
    }
    _onTryLoadMarketSceneOnButtonClick = [this, invoker](const Ref<UIButtonClickEvent>& click) {
        PassClick(invoker, click);
    };
    _button->OnClick().AddResolver(invoker ? Handle<IUIResolver>(invoker) : Handle<IUIResolver>(this));
}

void LoadsMarketOnClick::PassClick(const Handle<GameSceneLoaderInvoker>& invoker,
                                   const Ref<UIButtonClickEvent>& click) {
    if (invoker) {
        invoker->LoadGameSceneOnButtonClick(click);
    } else {
        // With no invoker this object is the button's resolver, so it has to finish the click
        // itself.
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
