#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"

namespace Quill::FW2 {

class GameSceneLoaderInvoker;

/// Makes a button open the market through whichever market loader is current when the button first shows.
class LoadsMarketOnClick final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<LoadsMarketOnClick>& type);

    void LoadMarketSceneOnClick(const Ref<UIButtonClickEvent>& click);

private:
    void OnFirstFrame() override;
    void ChooseClickHandler(const Handle<GameSceneLoaderInvoker>& invoker);
    void PassClick(const Handle<GameSceneLoaderInvoker>& invoker, const Ref<UIButtonClickEvent>& click);

    Handle<UIButton> _button;
    Ref<MarketSceneOptions> _marketSceneOptions = New<MarketSceneOptions>();
    Event<Ref<MarketSceneOptions>> _setMarketSceneOptions;
    Action<Ref<UIButtonClickEvent>> _onTryLoadMarketSceneOnButtonClick;
};

} // namespace Quill::FW2
