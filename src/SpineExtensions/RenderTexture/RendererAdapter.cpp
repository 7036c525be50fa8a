/*
 * Puts a finished picture on show, through a mesh renderer in the world or a graphic on a canvas.
 * InitializeWith comes first: it fetches the component that the other calls work on, gives it a
 * material of its own and then raises the event. After that the component can be switched on and
 * off and given a mesh, a colour and a texture.
 */
#include "SpineExtensions/RenderTexture/RendererAdapter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureTarget.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(RendererAdapter, Object);
QUILL_REGISTER(MeshRendererAdapter, RendererAdapter);
QUILL_REGISTER(CanvasRendererAdapter, RendererAdapter);

void RendererAdapter::Describe(TypeBuilder<RendererAdapter>& type) {
    type.Field<&RendererAdapter::_onInitialized>("onInitialized");
}

void RendererAdapter::OnInitialized(SkeletonRenderTextureTarget& target) {
    // Both adapters call this as their last step, so handlers find the component already set up.
    _onInitialized.Raise(&target);
}

void MeshRendererAdapter::Describe(TypeBuilder<MeshRendererAdapter>& type) {
    type.Field<&MeshRendererAdapter::_quadMaterial>("quadMaterial");
}

void MeshRendererAdapter::InitializeWith(SkeletonRenderTextureTarget& target) {
    AddOrGetComponent(target.GetObject(), _renderer);
    // SetColor and SetTexture write into the material, so without the copy they would change
    // whatever else uses it.
    _renderer->SetSharedMaterial((_quadMaterial ? _quadMaterial : Material::Default())->Copy());
    _renderer->SetEnabled(true);
    OnInitialized(target);
}

void MeshRendererAdapter::OnEnableFor(SkeletonRenderTextureTarget&) {
    _renderer->SetEnabled(true);
}

void MeshRendererAdapter::OnDisableFor(SkeletonRenderTextureTarget&) {
    _renderer->SetEnabled(false);
}

void MeshRendererAdapter::OnMeshPrepared(const Ref<Mesh>& mesh) {
    _renderer->SetMesh(mesh);
}

void MeshRendererAdapter::SetColor(Color color) {
    // A colour set before InitializeWith is dropped, not kept for later.
    if (_renderer) {
        _renderer->SharedMaterial()->SetColor(MaterialProperty::Color, color);
    }
}

void MeshRendererAdapter::SetTexture(const Ref<Texture>& texture) {
    if (_renderer) {
        _renderer->SharedMaterial()->SetMainTexture(texture);
    }
}

void CanvasRendererAdapter::InitializeWith(SkeletonRenderTextureTarget& target) {
    AddOrGetComponent(target.GetObject(), _graphic);
    _graphic->SetMaterial(Material::Default()->Copy());
    // The figure itself goes on catching the pointers.
    _graphic->SetRaycastTarget(false);
    OnInitialized(target);
}

void CanvasRendererAdapter::OnEnableFor(SkeletonRenderTextureTarget&) {
    _graphic->SetEnabled(true);
}

void CanvasRendererAdapter::OnDisableFor(SkeletonRenderTextureTarget&) {
    _graphic->SetEnabled(false);
}

void CanvasRendererAdapter::OnMeshPrepared(const Ref<Mesh>& mesh) {
    _graphic->SetMesh(mesh);
}

void CanvasRendererAdapter::SetColor(Color color) {
    // The colour goes to the graphic and not into the material, unlike in the world.
    _graphic->SetColor(color);
}

void CanvasRendererAdapter::SetTexture(const Ref<Texture>& texture) {
    _graphic->Material()->SetMainTexture(texture);
}

} // namespace Quill::SpineExtensions
