/*
 * Brackets the drawing of a subtree: BeginSubtree opens a masked section, and EndSubtree closes it
 * with a callback that draws the object's own graphic as the shape. Enabling or disabling the mask
 * switches the culling of that graphic's normal drawing.
 */
#include "Engine/UI/Mask.h"

#include "Engine/Graphics/DrawContext.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScreenPoints.h"

namespace Quill::Engine {

QUILL_REGISTER(Mask, CanvasElement);

void Mask::Describe(TypeBuilder<Mask>& type) {
    type.Field<&Mask::_showGraphic>("showGraphic");
}

void Mask::BeginSubtree(CanvasPaint& paint) {
    paint.context.BeginMasked();
}

void Mask::EndSubtree(const CanvasPaint& paint) {
    paint.context.EndMasked(MaskInteraction::VisibleInside, [this, &paint] {
        // White replaces the inherited tint, which therefore does not alter the shape. Without a
        // graphic the callback draws nothing.
        if (const Handle<Graphic> shape = GetComponent<Graphic>()) {
            shape->Draw({paint.context, Color::White(), paint.displacement});
        }
    });
}

bool Mask::AdmitsPointer(Vec2 screenPoint, const Handle<Camera>& camera) const {
    return ContainsScreenPoint(*GetRectTransform(), screenPoint, camera);
}

void Mask::CullShape(bool isCulled) {
    if (const Handle<Graphic> shape = GetComponent<Graphic>()) {
        shape->SetCulled(isCulled);
    }
}

} // namespace Quill::Engine
