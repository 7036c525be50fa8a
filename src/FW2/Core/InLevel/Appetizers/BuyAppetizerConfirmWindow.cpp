/*
 * Fills the confirmation window for an appetizer purchase and holds one callback for its
 * confirmation. `UpdateAndShow` sets the content, stores the callback and raises the show event;
 * `RunCallback` later uses the callback up. Showing and hiding are only events here, so what
 * appears on screen depends on their listeners.
 */
#include "FW2/Core/InLevel/Appetizers/BuyAppetizerConfirmWindow.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Economy/Prices/PriceDefinition.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"
#include "FW2/Core/Widgets/Visibility.h"

#include <string>

namespace Quill::FW2 {

QUILL_REGISTER(BuyAppetizerConfirmWindow, BaseBehaviour);

void BuyAppetizerConfirmWindow::Describe(TypeBuilder<BuyAppetizerConfirmWindow>& type) {
    using Self = BuyAppetizerConfirmWindow;
    type.Field<&Self::_quantityText>("quantityText")
        .Field<&Self::_priceText>("priceText")
        .Field<&Self::_coinAsset>("coinAsset")
        .Field<&Self::_gemAsset>("gemAsset")
        .Field<&Self::_adButton>("adButton")
        .Field<&Self::_buyButton>("buyButton")
        .Field<&Self::_onShowConfirmWindow>("onShowConfirmWindow")
        .Field<&Self::_onHideConfirmWindow>("onHideConfirmWindow")
        .Method<&Self::RunCallback>("RunCallback")
        .Method<&Self::OnShowWindow>("OnShowWindow")
        .Method<&Self::OnHideWindow>("OnHideWindow")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void BuyAppetizerConfirmWindow::UpdateAndShow(int appetizerAmount, const Ref<IPriceDefinition>& price,
                                              Action<> callback) {
    if (_quantityText) {
        _quantityText->SetText(AmountText::Figure(appetizerAmount));
    }
    // Without a price the label keeps its previous text.
    if (_priceText && price) {
        _priceText->SetText(AmountText::Figure(price->Quantity()));
    }
    const Ref<IPayable> payable = price && price->Config() ? price->Config()->Content() : nullptr;
    // With any other payable, or none, the buttons and icons stay as they were.
    if (payable.Is<CoinConfig>() || payable.Is<GemConfig>()) {
        const bool coins = payable.Is<CoinConfig>();
        SetShown(_adButton, false);
        SetShown(_buyButton, true);
        SetShown(_coinAsset, coins);
        SetShown(_gemAsset, !coins);
    }
    // The width depends on the text, so resizing has to follow the new figures.
    ResizeTMP(_quantityText);
    ResizeTMP(_priceText);
    // Stored before the event, so a listener may already run it. It replaces a callback that was
    // not used.
    _callback = std::move(callback);
    _onShowConfirmWindow.Raise();
}

void BuyAppetizerConfirmWindow::RunCallback() {
    // Taken out and cleared before the call, so a second confirmation does nothing, and a callback
    // that calls `UpdateAndShow` does not lose the new one it stores.
    Action<> callback = std::move(_callback);
    _callback = {};
    callback.InvokeIfSet();
}

void BuyAppetizerConfirmWindow::OnShowWindow() {
    _onShowConfirmWindow.Raise();
}

void BuyAppetizerConfirmWindow::OnHideWindow() {
    // The stored callback is kept when the window hides; only `RunCallback` or the next
    // `UpdateAndShow` replaces it.
    _onHideConfirmWindow.Raise();
}

void BuyAppetizerConfirmWindow::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

void BuyAppetizerConfirmWindow::ResizeTMP(const Handle<Text>& text) {
    if (text) {
        text->ResizeToPreferredWidth();
    }
}

} // namespace Quill::FW2
