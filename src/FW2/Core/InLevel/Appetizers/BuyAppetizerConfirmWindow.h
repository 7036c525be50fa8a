#pragma once

#include "FW2/Core/Economy/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

namespace Quill::Engine {
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// A second confirmation panel for an appetizer tier, with the amount and a price in coins or gems. The shop confirms
/// through its resource confirmation window instead; this one is kept for screens that show it themselves.
class BuyAppetizerConfirmWindow final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<BuyAppetizerConfirmWindow>& type);

    void UpdateAndShow(int appetizerAmount, const Ref<IPriceDefinition>& price, Action<> callback);
    /// Runs the stored callback once.
    void RunCallback();
    void OnShowWindow();
    void OnHideWindow();
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    /// Makes the text's rectangle as wide as the text wants to be.
    static void ResizeTMP(const Handle<Text>& text);

private:
    Handle<Text> _quantityText;
    Handle<Text> _priceText;
    Handle<SceneObject> _coinAsset;
    Handle<SceneObject> _gemAsset;
    Handle<SceneObject> _adButton;
    Handle<SceneObject> _buyButton;
    Event<> _onShowConfirmWindow;
    Event<> _onHideConfirmWindow;
    Action<> _callback;
};

} // namespace Quill::FW2
