#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"

namespace Quill::Engine {

/// How an image grows with its fill amount. The two round ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
QUILL_ENUM(FillMethod, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// Stretches a sprite over its rectangle, nine-sliced if the sprite has a border. Without one it is a plain rectangle.
class Image : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Ref<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(const Ref<Engine::Sprite>& sprite);

    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { ChangeLook(_fillMethod, method); }

    /// Whether the sprite keeps its proportions, as large as fits the rectangle.
    bool PreservesAspect() const { return _preserveAspect; }
    void SetPreservesAspect(bool preserves) { ChangeLook(_preserveAspect, preserves); }

    /// Gives the rectangle the size that the sprite was drawn for.
    void SetNativeSize();

    Ref<Texture> MainTexture() const override;
    LayoutDemand Demand(Axis axis) const override;
    LayoutPriority Priority() const override { return LayoutPriority::Background; }

protected:
    void OnEnable() override {
        Graphic::OnEnable();
        Layout::Invalidate(*this);
    }
    void OnDisable() override {
        Graphic::OnDisable();
        Layout::Invalidate(*this);
    }
    void FillMesh(Mesh& mesh) override;

private:
    float UnitsPerSpritePixel() const;
    Rect PictureArea() const;
    void AddWholePicture(Mesh& mesh, const Rect& area) const;

    Ref<Engine::Sprite> _sprite;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::FromLeft;
    bool _preserveAspect = false;
    float _borderScale = 1.0f;
};

} // namespace Quill::Engine
