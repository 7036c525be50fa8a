#pragma once

#include "Engine/Graphics/Sprites/Sprite.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <string>

namespace Quill::Engine {
class Image;
class Text;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Asks the player to confirm a purchase in the appetizer shop: what is bought and what it costs. The button that
/// opened it listens to its confirm and close events while it is open.
class ResourceShopConfirmWindow final : public UIView, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<ResourceShopConfirmWindow>& type);

    void SetInfo(const Ref<Engine::Sprite>& sprite, const std::string& cost);
    void ConfirmPurchase(const Ref<UIButtonClickEvent>& click);
    void OnCloseButtonClicked(const Ref<UIButtonClickEvent>& click);
    void ResolveClicks(const Ref<UIButtonClickEvent>& click);

    Observable<> OnConfirmEvent() const { return _onConfirmEvent; }
    Observable<> OnCloseEvent() const { return _onCloseEvent; }

private:
    Handle<Image> _appetizerIcon;
    Handle<Text> _costText;
    Event<> _onConfirmEvent;
    Event<> _onCloseEvent;
};

} // namespace Quill::FW2
