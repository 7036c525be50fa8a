#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Materials/Material.h"

#include <vector>

namespace Quill::Engine {

/// Base of what is drawn in the world, at its object's transform and with materials.
class Renderer : public Drawable {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// One for each part of the mesh, the last serving the rest. Never empty: the default stands in for none.
    std::vector<Ref<Material>> SharedMaterials() const;
    /// The same, written into `materials` in the room it has: for what reads them on every frame of an animation.
    void CopySharedMaterialsTo(std::vector<Ref<Material>>& materials) const;
    void SetSharedMaterials(const std::vector<Ref<Material>>& materials);
    Ref<Material> SharedMaterial() const { return SharedMaterials().front(); }
    void SetSharedMaterial(const Ref<Material>& material) { SetSharedMaterials({material}); }

    /// Its first material, replaced by a private copy unless it already is one.
    Ref<Material> InstanceMaterial();

    /// Values that override those of its materials, for this renderer alone.
    MaterialProperties& Properties() { return _properties; }

    /// How it answers to masks (`IMaskShape`).
    Engine::MaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(Engine::MaskInteraction interaction) { _maskInteraction = interaction; }

    /// A hidden renderer stays enabled and goes on updating, but draws nothing.
    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool isHidden) { _isHidden = isHidden; }

    /// Whether, below a canvas, it is drawn by that canvas in the order of its graphics, clipped, masked and faded
    /// like them, and by no pass of its own. Pointers pass through it there as through any renderer.
    bool JoinsCanvas() const override { return _joinsCanvas; }
    void SetJoinsCanvas(bool joins) { _joinsCanvas = joins; }

    /// Draws it as a canvas draws its graphics: tinted, and moved for the eye alone by `displacement`.
    void DrawOnCanvas(DrawContext& context, Color tint, const Matrix& displacement);

    /// The rectangle around what it draws, in its own space.
    virtual Rect LocalBounds() const = 0;

    /// Whether its bounds reach into the view of a camera that shows it.
    bool IsVisible() const;
    /// Emits at the end of a frame in which `IsVisible` has become true, whether or not the frame is drawn.
    Observable<> BecameVisible();

    void Draw(DrawContext& context) final;

protected:
    virtual void DrawContent(DrawContext& context) = 0;

    /// Draws a mesh at this renderer's transform, with its materials and properties.
    void DrawMesh(DrawContext& context, const Mesh& mesh, Color tint = {}) const;
    /// The style in which `DrawMesh` draws the part with that index.
    DrawStyle StyleOfPart(size_t index, Color tint = {}) const;

    void OnEnable() override;

private:
    void CheckVisibility();
    void DrawMasked(DrawContext& context);

    std::vector<Ref<Material>> _materials;
    Handle<Material> _instanceMaterial;
    MaterialProperties _properties;
    Engine::MaskInteraction _maskInteraction = Engine::MaskInteraction::None;
    bool _isHidden = false;
    bool _joinsCanvas = false;
    /// What the canvas that draws it lays over its own tint and placement, for the length of that drawing.
    Color _canvasTint;
    Matrix _canvasDisplacement{1.0f};
    bool _wasVisible = false;
    Subscription _visibilityCheck;
    Event<> _onBecameVisible;
};

} // namespace Quill::Engine
