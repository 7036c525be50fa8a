/*
 * Builds the mesh of a sprite, or of a plain rectangle without one, and tells layouts how much
 * room the sprite prefers. `FillMesh` finds the area, adds the whole picture to it and, when the
 * fill amount is below 1, cuts away the rest with half planes. Setters mark the mesh dirty on a
 * change, but only a new sprite also invalidates the layout, since the demand does not depend on
 * the fill.
 */
#include "Engine/UI/Image.h"

#include "Engine/Scene/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quill::Engine {

namespace {

/// A sprite of 100 pixels to the world unit shows one pixel to the canvas unit.
constexpr float CanvasUnitsPerWorldUnit = 100.0f;

// Keeps the side of the line that the normal points to.
void AddHalfPlane(Mesh& mesh, const Mesh& source, Vec2 pointOnLine, Vec2 normal) {
    for (const MeshPart& part : source.Parts()) {
        mesh.AddCut(source, part, pointOnLine, normal);
    }
}

/// Adds what a hand sweeps between two fractions of a turn, at most half a turn apart.
void AddSweep(Mesh& mesh, const Mesh& source, Vec2 center, float from, float to, float sense) {
    // The direction in which the hand moves at that point of the turn. Clockwise, at 0 it points
    // up and moves right, (1, 0); at 0.25 it points right and moves down, (0, -1).
    const auto heading = [sense](float turns) {
        const float angle = turns * 2.0f * std::numbers::pi_v<float>;
        return Vec2(std::cos(angle) * sense, -std::sin(angle));
    };
    // Keeps what lies ahead of the start, then what lies behind the end. Clockwise from 0 to 0.25
    // that is the right half, then its upper part: the top right quarter.
    Mesh half;
    AddHalfPlane(half, source, center, heading(from));
    AddHalfPlane(mesh, half, center, -heading(to));
}

void AddFilledShare(Mesh& mesh, const Mesh& whole, const Rect& area, FillMethod method, float amount) {
    // Holds both axes, but each straight method has a normal along one axis, so the other
    // coordinate of the point has no effect.
    const Vec2 filled = area.size * amount;
    switch (method) {
    case FillMethod::FromLeft:
        return AddHalfPlane(mesh, whole, area.Min() + filled, {-1.0f, 0.0f});
    case FillMethod::FromRight:
        return AddHalfPlane(mesh, whole, area.Max() - filled, {1.0f, 0.0f});
    case FillMethod::FromBottom:
        return AddHalfPlane(mesh, whole, area.Min() + filled, {0.0f, -1.0f});
    case FillMethod::FromTop:
        return AddHalfPlane(mesh, whole, area.Max() - filled, {0.0f, 1.0f});
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise:
        const float sense = method == FillMethod::Clockwise ? 1.0f : -1.0f;
        // Two half planes cannot enclose more than half a turn, so a larger share takes two
        // sweeps. Clockwise at 0.75, the first adds the right half and the second the bottom left
        // quarter.
        AddSweep(mesh, whole, area.Center(), 0.0f, std::min(amount, 0.5f), sense);
        if (amount > 0.5f) {
            AddSweep(mesh, whole, area.Center(), 0.5f, amount, sense);
        }
    }
}

} // namespace

QUILL_REGISTER(Image, Graphic);

void Image::Describe(TypeBuilder<Image>& type) {
    type.Shorthand(ExpandSpriteShorthand)
        .Field<&Image::_sprite>("sprite")
        .Field<&Image::_fillAmount>("fillAmount")
        .Field<&Image::_fillMethod>("fillMethod")
        .Field<&Image::_preserveAspect>("preserveAspect")
        .Field<&Image::_borderScale>("borderScale")
        .Method<&Image::SetSprite>("SetSprite")
        .Method<&Image::SetFillAmount>("SetFillAmount")
        .Method<&Image::SetNativeSize>("SetNativeSize");
}

void Image::SetSprite(const Ref<Engine::Sprite>& sprite) {
    if (ChangeLook(_sprite, sprite)) {
        Layout::Invalidate(*this);
    }
}

void Image::SetFillAmount(float amount) {
    // Written so that the result of dividing zero by zero empties the image.
    ChangeLook(_fillAmount, amount > 0.0f ? std::min(amount, 1.0f) : 0.0f);
}

void Image::SetNativeSize() {
    if (_sprite) {
        GetRectTransform()->SetSize(_sprite->PixelSize() * UnitsPerSpritePixel());
    }
}

Ref<Texture> Image::MainTexture() const {
    return _sprite ? _sprite->Texture() : nullptr;
}

LayoutDemand Image::Demand(Axis axis) const {
    if (!_sprite) {
        return {};
    }
    const SpriteBorder& border = _sprite->Border();
    const Vec2 borders = Vec2(border.left + border.right, border.bottom + border.top) * _borderScale;
    // A sprite with a border asks only for its borders, as the middle can shrink to nothing. The
    // minimum and flexible room stay negative, which leaves them to other components.
    return {.preferred = Along(axis, _sprite->HasBorder() ? borders : _sprite->PixelSize()) * UnitsPerSpritePixel()};
}

void Image::FillMesh(Mesh& mesh) {
    const Rect area = PictureArea();
    if (_fillAmount >= 1.0f) {
        AddWholePicture(mesh, area);
    } else if (_fillAmount > 0.0f) {
        // Built at full size and then cut, so that a partial fill uncovers the picture instead of
        // squeezing it.
        Mesh whole;
        AddWholePicture(whole, area);
        AddFilledShare(mesh, whole, area, _fillMethod, _fillAmount);
    }
}

// Needs a sprite, so callers check for one first. At 50 pixels to the world unit, a pixel takes
// 100 / 50 = 2 canvas units.
float Image::UnitsPerSpritePixel() const {
    return CanvasUnitsPerWorldUnit / _sprite->PixelsPerUnit();
}

Rect Image::PictureArea() const {
    if (!_sprite || !_preserveAspect) {
        return LocalRect();
    }
    // The smaller scale makes both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle has
    // scales 4 and 2, and becomes 100 by 100.
    const Vec2 scales = LocalRect().size / _sprite->PixelSize();
    const Vec2 size = _sprite->PixelSize() * std::min(scales.x, scales.y);
    // Local space has its origin at the pivot, so the smaller picture is placed around that same
    // point.
    return {-GetRectTransform()->Pivot() * size, size};
}

void Image::AddWholePicture(Mesh& mesh, const Rect& area) const {
    const Color32 color = Color32::From(Color());
    if (area.Width() <= 0.0f || area.Height() <= 0.0f) {
        return;
    }
    if (!_sprite) {
        mesh.AddRect(area, WholeTexture, color);
    } else if (_sprite->HasBorder()) {
        _sprite->AddSlicedTo(mesh, area, UnitsPerSpritePixel() * _borderScale, color);
    } else {
        _sprite->AddTo(mesh, area, color);
    }
}

} // namespace Quill::Engine
