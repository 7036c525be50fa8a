/*
 * Registers the navigation link and button with reflection and names their stored fields: port and
 * destination for the link, destination alone for the button.
 */
#include "Trellis/GameSkeleton/UI/Navigation/UINavigationLink.h"

namespace Quill::Trellis {

QUILL_REGISTER(UINavigationLink, UIBehaviour);
QUILL_REGISTER(UINavigationButton, UIButton);

void UINavigationLink::Describe(TypeBuilder<UINavigationLink>& type) {
    type.Field<&UINavigationLink::_port>("port").Field<&UINavigationLink::_destination>("destination");
}

void UINavigationButton::Describe(TypeBuilder<UINavigationButton>& type) {
    type.Field<&UINavigationButton::_destination>("destination");
}

} // namespace Quill::Trellis
