#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/Padding.h"

#include <optional>

namespace Quill::Engine {

class Canvas;

/// Base of everything that a canvas shows or that catches pointers. By itself it is a plain coloured rectangle.
class Graphic : public CanvasElement {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// The default material unless one was set. It is shared: set a copy before changing it.
    Ref<Engine::Material> Material() const;
    void SetMaterial(Ref<Engine::Material> material) { _material = std::move(material); }

    /// Whether its rectangle catches pointers, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget);

    /// A culled graphic is not shown, and otherwise goes on as before.
    bool IsCulled() const { return _isCulled; }
    void SetCulled(bool isCulled) { _isCulled = isCulled; }

    /// The nearest canvas at or above it.
    Handle<Engine::Canvas> Canvas() const;

    Rect LocalRect() const;

    /// What `FillMesh` starts out with. None draws the material's texture, or the colours alone.
    virtual Ref<Texture> MainTexture() const { return nullptr; }

    /// Has `FillMesh` run before the next drawing. A change of the colour or the rectangle does so by itself.
    void SetVerticesDirty() { _filledRect.reset(); }

    /// Fills the mesh if it is out of date.
    const Mesh& CurrentMesh();

    bool CanCatchPointer() const override { return _raycastTarget; }
    bool CatchesPointer(Vec2 screenPoint, const Handle<Camera>& camera) const override;
    void Paint(const CanvasPaint& paint) override;

    /// Draws it even if it is culled.
    virtual void Draw(const CanvasPaint& paint);

protected:
    void OnEnable() override;
    /// What it covered comes to the player's eyes, if it was ever drawn over it.
    void OnDisable() override;

    /// Adds the triangles, in local space and with `Color` applied, to an empty mesh.
    virtual void FillMesh(Mesh& mesh);

    void DrawMesh(const Mesh& mesh, const CanvasPaint& paint, const Matrix& localToWorld) const;

    /// The body of a setter for something that `FillMesh` reads. Answers whether it was a change.
    template <class T>
    bool ChangeLook(T& setting, const T& value) {
        if (setting == value) {
            return false;
        }
        setting = value;
        SetVerticesDirty();
        return true;
    }

private:
    Engine::Color _color;
    Ref<Engine::Material> _material;
    bool _raycastTarget = true;
    /// Negative sides make a small control easier to hit.
    Padding _raycastPadding;
    bool _isCulled = false;
    /// The frame that it came on in: one that goes in the same frame was never seen.
    int _enabledFrame = -1;
    Mesh _mesh;
    std::optional<Rect> _filledRect;
};

} // namespace Quill::Engine
