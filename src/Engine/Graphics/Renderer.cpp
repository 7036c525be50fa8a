/*
 * Draws a component with its materials, mask and canvas tint, and reports when it comes into view.
 * `Draw` and `DrawOnCanvas` meet in `DrawMasked`, which calls the subclass's `DrawContent`; what
 * that draws through `DrawMesh` picks up the canvas tint and displacement from fields set for the
 * length of the call. An empty material list stands for the default material.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Core/Global.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/MaskShape.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Quill::Engine {

QUILL_REGISTER(Renderer, Drawable);

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field<&Renderer::_materials>("materials")
        .Field<&Renderer::_properties>("properties")
        .Field<&Renderer::_maskInteraction>("mask")
        .Field<&Renderer::_onBecameVisible>("onBecameVisible")
        .Method<&Renderer::SetSharedMaterial>("SetMaterial")
        .Method<&Renderer::SetMaskInteraction>("SetMaskInteraction");
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
    return _materials.empty() ? std::vector{Material::Default()} : _materials;
}

void Renderer::CopySharedMaterialsTo(std::vector<Ref<Material>>& materials) const {
    if (_materials.empty()) {
        materials.assign(1, Material::Default());
        return;
    }
    materials.assign(_materials.begin(), _materials.end());
}

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& materials) {
    // Copied into the room the list already has, since some set them on every frame.
    _materials = materials;
    // A list of just one null is stored as empty, so that `SharedMaterials` answers with the
    // default instead of a null.
    if (_materials.size() == 1 && !_materials.front()) {
        _materials.clear();
    }
}

Ref<Material> Renderer::InstanceMaterial() {
    // Puts the default into an empty list, so that `front` has an element to refer to.
    _materials = SharedMaterials();
    Ref<Material>& first = _materials.front();
    // `_instanceMaterial` remembers the copy made here. While that copy is still first it is
    // returned again; once another material has been set, that one is copied in its turn, and the
    // shared one stays as it was.
    if (!first || _instanceMaterial != first) {
        first = (first ? first : Material::Default())->Copy();
        _instanceMaterial = first;
    }
    return first;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled() || _isHidden) {
        return false;
    }
    return std::ranges::any_of(Camera::InDrawingOrder(), [this](const Handle<Camera>& camera) {
        return IsSeenBy(*camera) && camera->CanSee(LocalBounds(), GetTransform()->LocalToWorld());
    });
}

Observable<> Renderer::BecameVisible() {
    // Only the few renderers that somebody asks about are checked.
    if (!_visibilityCheck.IsActive()) {
        _visibilityCheck = Global<FrameLoop>().On(FramePhase::Draw).Subscribe(this, &Renderer::CheckVisibility);
    }
    return _onBecameVisible;
}

void Renderer::Draw(DrawContext& context) {
    DrawMasked(context);
}

void Renderer::DrawOnCanvas(DrawContext& context, Color tint, const Matrix& displacement) {
    _canvasTint = tint;
    _canvasDisplacement = displacement;
    // Both ways out reset the tint and displacement, which would otherwise colour and shift a
    // later plain `Draw`.
    try {
        DrawMasked(context);
    } catch (...) {
        _canvasTint = {};
        _canvasDisplacement = Matrix(1.0f);
        throw;
    }
    _canvasTint = {};
    _canvasDisplacement = Matrix(1.0f);
}

void Renderer::DrawMasked(DrawContext& context) {
    if (_isHidden) {
        return;
    }
    if (_maskInteraction == Engine::MaskInteraction::None) {
        DrawContent(context);
        return;
    }
    context.BeginMasked();
    DrawContent(context);
    context.EndMasked(_maskInteraction, [&] { IMaskShape::DrawThoseOver(*this, context); });
}

void Renderer::DrawMesh(DrawContext& context, const Mesh& mesh, Color tint) const {
    // The displacement stands on the left, so it moves the object after its own transform has been
    // applied. Outside a canvas it is the identity.
    const Matrix localToWorld = _canvasDisplacement * GetTransform()->LocalToWorld();
    size_t index = 0;
    for (const MeshPart& part : mesh.Parts()) {
        context.Draw(mesh, part, localToWorld, StyleOfPart(index++, tint * _canvasTint));
    }
}

DrawStyle Renderer::StyleOfPart(size_t index, Color tint) const {
    // Parts beyond the list share its last material: with two materials, the part with index 3
    // gets the one at index 1. An empty list gives a null material, and also keeps `size() - 1`
    // from wrapping round.
    const Material* material = _materials.empty() ? nullptr : _materials[std::min(index, _materials.size() - 1)].Get();
    return {tint, material, &_properties};
}

void Renderer::OnEnable() {
    Drawable::OnEnable();
    // Handlers wired to the event do not go through `BecameVisible`, so the check is started for
    // them here.
    if (_onBecameVisible.IsWired()) {
        BecameVisible();
    }
}

void Renderer::CheckVisibility() {
    // The exchange stores the new state and yields the old, so only a change to visible raises the
    // event: visible in three frames running, it is raised in the first. Disabling or hiding
    // counts as not visible, so coming back into view raises it again.
    const bool wasVisible = std::exchange(_wasVisible, IsVisible());
    if (_wasVisible && !wasVisible) {
        _onBecameVisible.Raise();
    }
}

} // namespace Quill::Engine
