/*
 * Shows a message with a title and a description, and closes it on a click. SetAdFailureDetails
 * picks two keys and passes them to SetDetails, which makes localized strings of them for
 * SetTexts, the one place that writes to the labels. OnClick hands the view to ClosePopup, a free
 * function that works for other canvas views too.
 */
#include "FW2/Core/Widgets/Popups/SimplePopup.h"

#include "Engine/Text/LocalizedString.h"
#include "Trellis/GameSkeleton/UI/Navigation/UIStackableContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(SimplePopup, UICanvasView);

void ClosePopup(UICanvasView& popup) {
    const Handle<SceneObject> object = popup.GetObject();
    // Captures the object's handle rather than the view, so the callback does not reach through a
    // reference to a view that may be gone.
    const auto destroy = [object] { Destroy(object); };
    const Handle<UIStackableContainer> container = popup.GetComponent<UIStackableContainer>();
    // The stack is asked first, then the superview, and a popup with neither dismisses itself.
    // Each way gets the same callback, so the object is destroyed whichever is taken.
    if (const Handle<IUINavigationStack> stack = container ? container->NavigationStack() : nullptr) {
        stack->Pop(destroy, {});
    } else if (const Handle<IUIView> superview = popup.Superview()) {
        superview->Dismiss(&popup, destroy, {});
    } else {
        popup.OnDismiss(&popup, destroy, {});
    }
}

void SimplePopup::Describe(TypeBuilder<SimplePopup>& type) {
    type.Field<&SimplePopup::_title>("title")
        .Field<&SimplePopup::_description>("description")
        .Method<&SimplePopup::SetDetails>("SetDetails")
        .Method<&SimplePopup::OnClick>("OnClick");
}

void SimplePopup::SetDetails(const std::string& titleKey, const std::string& descriptionKey) {
    SetTexts(LocalizedString(std::string(LocalizedString::DefaultTable), titleKey),
             LocalizedString(std::string(LocalizedString::DefaultTable), descriptionKey));
}

void SimplePopup::SetTexts(const LocalizedString& title, const LocalizedString& description) {
    // Either label may be unbound, and the other is still set.
    if (_title) {
        _title->SetStringReference(title);
    }
    if (_description) {
        _description->SetStringReference(description);
    }
}

void SimplePopup::SetAdFailureDetails(Constants::AdErrorCode error) {
    switch (error) {
    case Constants::AdErrorCode::NetworkError:
        SetDetails("label.failed.connection", "label.failed.connection.description");
        break;
    case Constants::AdErrorCode::AdLoadFailed:
        SetDetails("label.failed.ad.unavailable", "label.failed.ad.unavailable.description");
        break;
    // Codes without a text of their own, later additions included, get the general message.
    default:
        SetDetails("label.failed.ad", "label.failed.ad.unknown");
        break;
    }
}

void SimplePopup::OnClick(const Ref<UIButtonClickEvent>&) {
    ClosePopup(*this);
}

} // namespace Quill::FW2
