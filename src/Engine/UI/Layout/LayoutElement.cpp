/*
 * Keeps the room an object asks for on each axis and whether the parent's group leaves it out.
 * Both setters invalidate the layout even when the value stays the same, as no comparison is made
 * here.
 */
#include "Engine/UI/Layout/LayoutElement.h"

namespace Quill::Engine {

QUILL_REGISTER(LayoutElement, Component);

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Attribute(NeedsRectTransform{})
        .Field<&LayoutElement::_width>("width")
        .Field<&LayoutElement::_height>("height")
        .Field<&LayoutElement::_ignoreLayout>("ignoreLayout")
        .Method<&LayoutElement::SetIgnoresLayout>("SetIgnoresLayout");
}

void LayoutElement::SetIgnoresLayout(bool ignoresLayout) {
    _ignoreLayout = ignoresLayout;
    Layout::Invalidate(*this);
}

void LayoutElement::SetDemand(Axis axis, const LayoutDemand& demand) {
    (axis == Axis::Horizontal ? _width : _height) = demand;
    Layout::Invalidate(*this);
}

} // namespace Quill::Engine
