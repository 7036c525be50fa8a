/*
 * Gives content the Show and Hide methods of the resource widgets, with the two events they raise.
 */
#include "FW2/Core/Widgets/Resources/UIProgressableResource.h"

namespace Quill::FW2 {

QUILL_REGISTER(UIProgressableResource, BaseBehaviour);

void UIProgressableResource::Describe(TypeBuilder<UIProgressableResource>& type) {
    type.Field<&UIProgressableResource::_onShow>("onShow")
        .Field<&UIProgressableResource::_onHide>("onHide")
        .Method<&UIProgressableResource::Show>("Show")
        .Method<&UIProgressableResource::Hide>("Hide");
}

void UIProgressableResource::Show() {
    GetObject()->SetActive(true);
    _onShow.Raise();
}

void UIProgressableResource::Hide() {
    // With no handler bound to this event, Hide has no visible effect.
    _onHide.Raise();
}

} // namespace Quill::FW2
