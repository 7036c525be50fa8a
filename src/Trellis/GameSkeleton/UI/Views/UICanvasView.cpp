/*
 * Extends a view's hidden and enabled setters to its canvas: each updates the base state first,
 * then switches the canvas to match.
 */
#include "Trellis/GameSkeleton/UI/Views/UICanvasView.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICanvasView, UIView);

void UICanvasView::Describe(TypeBuilder<UICanvasView>& type) {
    type.Field<&UICanvasView::_canvas>("canvas");
}

void UICanvasView::SetHidden(bool isHidden) {
    UIView::SetHidden(isHidden);
    GetCanvas()->SetEnabled(!isHidden);
}

void UICanvasView::SetEnabled(bool isEnabled) {
    UIView::SetEnabled(isEnabled);
    GetCanvas()->SetEnabled(isEnabled);
}

} // namespace Quill::Trellis
