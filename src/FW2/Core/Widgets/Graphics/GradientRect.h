#pragma once

#include "Engine/Core/Gradient.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "FW2/Fwd.h"

#include <optional>

namespace Quill::FW2 {

/// How a gradient's times 0 to 1 lie across the rectangle.
enum class GradientDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
QUILL_ENUM(GradientDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A rectangle that fades between colours, for backgrounds, bars and banners that need no picture. Each key of the
/// gradient, colour or alpha, becomes an edge of one band of the mesh.
class GradientRect : public Graphic {
public:
    static void Describe(TypeBuilder<GradientRect>& type);

    const std::optional<Engine::Gradient>& Gradient() const { return _gradient; }
    void SetGradient(const std::optional<Engine::Gradient>& gradient) { ChangeLook(_gradient, gradient); }
    GradientDirection Direction() const { return _direction; }
    void SetDirection(GradientDirection direction) { ChangeLook(_direction, direction); }

    /// Where a point of the rectangle, from (0, 0) at its lower left to (1, 1), takes its texture.
    virtual Vec2 GetUVForNormalizedPosition(Vec2 position) const { return position; }

protected:
    void FillMesh(Mesh& mesh) override;

private:
    void AddBand(Mesh& mesh, const Rect& area, Engine::Color tint, float fromTime, Engine::Color fromColor,
                 float toTime, Engine::Color toColor) const;

    std::optional<Engine::Gradient> _gradient;
    GradientDirection _direction = GradientDirection::LeftToRight;
};

/// The same over a picture.
class GradientImage final : public GradientRect {
public:
    static void Describe(TypeBuilder<GradientImage>& type);

    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(const Ref<Engine::Sprite>& sprite) { ChangeLook(_sprite, sprite); }

    Ref<Texture> MainTexture() const override;
    Vec2 GetUVForNormalizedPosition(Vec2 position) const override;

private:
    Ref<Engine::Sprite> _sprite;
};

/// The same over a part of a texture.
class GradientTexture final : public GradientRect {
public:
    static void Describe(TypeBuilder<GradientTexture>& type);

    const Ref<Engine::Texture>& Texture() const { return _texture; }
    void SetTexture(const Ref<Engine::Texture>& texture) { ChangeLook(_texture, texture); }
    const Rect& UVRect() const { return _UVRect; }
    void SetUVRect(const Rect& uvRect) { ChangeLook(_UVRect, uvRect); }

    Ref<Engine::Texture> MainTexture() const override;
    Vec2 GetUVForNormalizedPosition(Vec2 position) const override;

private:
    Ref<Engine::Texture> _texture;
    Rect _UVRect = WholeTexture;
};

} // namespace Quill::FW2
