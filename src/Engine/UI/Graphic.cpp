/*
 * Draws a mesh on a canvas and tests pointers against its rectangle. The mesh is cached:
 * `CurrentMesh` refills it only when the rectangle differs from the one it was last filled for,
 * and a changed look forgets that rectangle to force a refill. Painting runs from `Paint`, which
 * checks culling and tint, through `Draw` to `DrawMesh`.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/PressHold.h"
#include "Engine/UI/ScreenPoints.h"

namespace Quill::Engine {

QUILL_REGISTER(Graphic, CanvasElement);

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field<&Graphic::_color>("color")
        .Field<&Graphic::_material>("material")
        .Field<&Graphic::_raycastTarget>("raycastTarget")
        .Field<&Graphic::_raycastPadding>("raycastPadding")
        .Method<&Graphic::SetColor>("SetColor")
        .Method<&Graphic::SetAlpha>("SetAlpha")
        .Method<&Graphic::SetMaterial>("SetMaterial")
        .Method<&Graphic::SetRaycastTarget>("SetRaycastTarget");
}

void Graphic::OnEnable() {
    _enabledFrame = Time::FrameCount();
}

void Graphic::OnDisable() {
    // Only a pointer target that outlived the frame it was enabled in is reported as a cover that
    // went away.
    if (!_raycastTarget || _enabledFrame == Time::FrameCount()) {
        return;
    }
    if (const std::optional<Rect> rect = ScreenRectOf(*GetObject())) {
        // Kept with its room: graphics go in many frames of play.
        thread_local std::vector<std::int64_t> drawnPlace;
        DrawnPlaceOf(*GetObject(), drawnPlace);
        PressHold::NoteCoverGone(*rect, GetObject()->Parent(), drawnPlace);
    }
}

void Graphic::SetColor(Engine::Color color) {
    ChangeLook(_color, color);
}

void Graphic::SetRaycastTarget(bool isTarget) {
    // The exchange stores the new value first, so whoever hears of the change already reads it. A
    // graphic without an object has no structure to report on.
    if (std::exchange(_raycastTarget, isTarget) != isTarget && GetObject()) {
        GetObject()->NoteStructureChange();
    }
}

Ref<Material> Graphic::Material() const {
    return _material ? _material : Engine::Material::Default();
}

Handle<Canvas> Graphic::Canvas() const {
    return GetComponentInParent<Engine::Canvas>();
}

Rect Graphic::LocalRect() const {
    return GetRectTransform()->LocalRect();
}

const Mesh& Graphic::CurrentMesh() {
    const Rect rectangle = LocalRect();
    // An empty `_filledRect` differs from every rectangle, so a mesh that is dirty or was never
    // filled gets filled here.
    if (_filledRect != rectangle) {
        // Set first, so that a filling that throws is not tried again every frame.
        _filledRect = rectangle;
        _mesh.Clear();
        _mesh.UseTexture(MainTexture());
        FillMesh(_mesh);
    }
    return _mesh;
}

// The point is tested in the graphic's own space, after the padding is applied. Culling is not
// asked about, so a culled graphic can still catch pointers.
bool Graphic::CatchesPointer(Vec2 screenPoint, const Handle<Camera>& camera) const {
    Vec2 point;
    return _raycastTarget && TryScreenToLocal(*GetTransform(), screenPoint, camera, point) &&
           _raycastPadding.Shrink(LocalRect()).Contains(point);
}

void Graphic::Paint(const CanvasPaint& paint) {
    if (!_isCulled && paint.tint.a > 0.0f) {
        Draw(paint);
    }
}

void Graphic::Draw(const CanvasPaint& paint) {
    if (_color.a > 0.0f) {
        DrawMesh(CurrentMesh(), paint, PaintedLocalToWorld(paint));
    }
}

void Graphic::FillMesh(Mesh& mesh) {
    mesh.AddRect(LocalRect(), WholeTexture, Color32::From(_color));
}

void Graphic::DrawMesh(const Mesh& mesh, const CanvasPaint& paint, const Matrix& localToWorld) const {
    // The graphic's colour is already in the vertices, while the tint is given anew with each
    // drawing, so a canvas can fade without refilling meshes.
    paint.context.Draw(mesh, localToWorld, {.tint = paint.tint, .material = _material.Get()});
}

} // namespace Quill::Engine
