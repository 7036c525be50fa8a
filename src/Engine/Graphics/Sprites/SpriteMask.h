#pragma once

#include "Engine/Graphics/MaskShape.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Quill::Engine {

/// An unseen shape inside or outside which renderers show, if their mask interaction says so.
///
/// Within a sorting group it acts on that group alone. On a rectangle it is stretched to fill it.
class SpriteMask final : public Component, public IMaskShape {
public:
    static void Describe(TypeBuilder<SpriteMask>& type);

    /// Its alpha is the shape. Without one, the shape is the object's whole rectangle.
    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(const Ref<Engine::Sprite>& sprite) { _sprite = sprite; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool ActsOn(const Component& masked) const override;
    void DrawShape(DrawContext& context) const override;

    Ref<Engine::Sprite> _sprite;
};

} // namespace Quill::Engine
