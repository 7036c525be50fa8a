#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/MeshGraphic.h"
#include "SpineExtensions/Fwd.h"

namespace Quill::SpineExtensions {

class SkeletonRenderTextureTarget;

/// How a `SkeletonRenderTextureTarget` shows its quad.
class RendererAdapter : public Object {
public:
    static void Describe(TypeBuilder<RendererAdapter>& type);

    /// Finds what it needs on the target's object, or adds it.
    virtual void InitializeWith(SkeletonRenderTextureTarget& target) = 0;
    virtual void OnEnableFor(SkeletonRenderTextureTarget& target) = 0;
    virtual void OnDisableFor(SkeletonRenderTextureTarget& target) = 0;
    virtual void OnMeshPrepared(const Ref<Mesh>& mesh) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void SetTexture(const Ref<Texture>& texture) = 0;

protected:
    void OnInitialized(SkeletonRenderTextureTarget& target);

    /// The object's `T`, added if it has none.
    template <class T>
    static void AddOrGetComponent(const Handle<SceneObject>& object, Handle<T>& component) {
        component = object->GetOrAddComponent<T>();
    }

private:
    Event<Handle<SkeletonRenderTextureTarget>> _onInitialized;
};

/// Shows the quad in the world.
class MeshRendererAdapter final : public RendererAdapter {
public:
    static void Describe(TypeBuilder<MeshRendererAdapter>& type);

    /// The quad is drawn with a copy of this; with a plain material if there is none.
    const Ref<Material>& QuadMaterial() const { return _quadMaterial; }
    void SetQuadMaterial(Ref<Material> material) { _quadMaterial = std::move(material); }

    void InitializeWith(SkeletonRenderTextureTarget& target) override;
    void OnEnableFor(SkeletonRenderTextureTarget& target) override;
    void OnDisableFor(SkeletonRenderTextureTarget& target) override;
    void OnMeshPrepared(const Ref<Mesh>& mesh) override;
    void SetColor(Color color) override;
    void SetTexture(const Ref<Texture>& texture) override;

private:
    Ref<Material> _quadMaterial;
    Handle<MeshRenderer> _renderer;
};

/// Shows the quad on a canvas.
class CanvasRendererAdapter final : public RendererAdapter {
public:
    void InitializeWith(SkeletonRenderTextureTarget& target) override;
    void OnEnableFor(SkeletonRenderTextureTarget& target) override;
    void OnDisableFor(SkeletonRenderTextureTarget& target) override;
    void OnMeshPrepared(const Ref<Mesh>& mesh) override;
    void SetColor(Color color) override;
    void SetTexture(const Ref<Texture>& texture) override;

private:
    Handle<MeshGraphic> _graphic;
};

} // namespace Quill::SpineExtensions
