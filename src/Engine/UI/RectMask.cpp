/*
 * Limits both the drawing of its subtree and the pointers that reach it to one area, its rectangle
 * shrunk by the padding. The clip that BeginSubtree pushes must be popped by EndSubtree.
 */
#include "Engine/UI/RectMask.h"

#include "Engine/Graphics/DrawContext.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/ScreenPoints.h"

namespace Quill::Engine {

QUILL_REGISTER(RectMask, CanvasElement);

void RectMask::Describe(TypeBuilder<RectMask>& type) {
    type.Field<&RectMask::_padding>("padding");
}

void RectMask::BeginSubtree(CanvasPaint& paint) {
    paint.context.PushClip(VisibleArea(), PaintedLocalToWorld(paint));
}

void RectMask::EndSubtree(const CanvasPaint& paint) {
    paint.context.PopClip();
}

bool RectMask::AdmitsPointer(Vec2 screenPoint, const Handle<Camera>& camera) const {
    Vec2 point;
    // A point that cannot be solved onto the mask's plane is refused too.
    return TryScreenToLocal(*GetTransform(), screenPoint, camera, point) && VisibleArea().Contains(point);
}

Rect RectMask::VisibleArea() const {
    return _padding.Shrink(GetRectTransform()->LocalRect());
}

} // namespace Quill::Engine
