/*
 * Shows what is about to be bought and turns the window's two buttons into events. It neither buys
 * anything nor closes itself: whoever listens to the confirm and close events does that, after
 * filling the window through SetInfo.
 */
#include "FW2/Core/InLevel/Appetizers/ResourceShopConfirmWindow.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Widgets/UIResolverExtensions.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResourceShopConfirmWindow, UIView);

void ResourceShopConfirmWindow::Describe(TypeBuilder<ResourceShopConfirmWindow>& type) {
    using Self = ResourceShopConfirmWindow;
    type.Field<&Self::_appetizerIcon>("appetizerIcon")
        .Field<&Self::_costText>("costText")
        .Field<&Self::_onConfirmEvent>("onConfirmEvent")
        .Field<&Self::_onCloseEvent>("onCloseEvent")
        .Method<&Self::ConfirmPurchase>("ConfirmPurchase")
        .Method<&Self::OnCloseButtonClicked>("OnCloseButtonClicked")
        .Method<&Self::ResolveClicks>("ResolveClicks");
}

void ResourceShopConfirmWindow::SetInfo(const Ref<Engine::Sprite>& sprite, const std::string& cost) {
    if (_appetizerIcon) {
        _appetizerIcon->SetSprite(sprite);
    }
    if (_costText) {
        _costText->SetText(cost);
    }
}

// The event is raised first and the click is resolved by a routine started afterwards, so
// listeners act while the click is still pending.
void ResourceShopConfirmWindow::ConfirmPurchase(const Ref<UIButtonClickEvent>& click) {
    _onConfirmEvent.Raise();
    ResolveClicks(click);
}

void ResourceShopConfirmWindow::OnCloseButtonClicked(const Ref<UIButtonClickEvent>& click) {
    _onCloseEvent.Raise();
    ResolveClicks(click);
}

// A null or unresolvable click starts no routine; the confirm or close event has been raised by
// then all the same.
void ResourceShopConfirmWindow::ResolveClicks(const Ref<UIButtonClickEvent>& click) {
    if (click && click->IsResolvable()) {
        StartRoutine(UIResolverExtensions::ResolveAfterFrame(this, click));
    }
}

} // namespace Quill::FW2
