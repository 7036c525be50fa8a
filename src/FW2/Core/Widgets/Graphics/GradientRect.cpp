/*
 * Builds a rectangle's mesh as a row of bands whose edges lie at the gradient's key times, and
 * lets the vertex colours blend in between. FillMesh walks those times in order, evaluates the
 * gradient at each and hands neighbouring pairs to AddBand, which places them by direction.
 * AddBand asks the virtual GetUVForNormalizedPosition for texture coordinates, and this is where
 * the image and texture kinds differ from the plain one, along with the texture they supply.
 */
#include "FW2/Core/Widgets/Graphics/GradientRect.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Numeric.h"

#include <array>
#include <limits>

namespace Quill::FW2 {

QUILL_REGISTER(GradientRect, Graphic);
QUILL_REGISTER(GradientImage, GradientRect);
QUILL_REGISTER(GradientTexture, GradientRect);

namespace {

/// The times of a gradient's colour and alpha keys, each once and in ascending order, between a point at 0 and one at
/// 1. It walks the keys as it goes and keeps no list.
class GradientPoints {
public:
    explicit GradientPoints(const Gradient& gradient) : _gradient(gradient) {
        const auto& colors = gradient.ColorKeys();
        const auto& alphas = gradient.AlphaKeys();
        // Next gives the point at 0 by itself, so a first key at 0 is stepped over here; otherwise
        // it would come twice and make a band of no width.
        _colorIndex = !colors.empty() && colors.front().time == 0.0f ? 1 : 0;
        _alphaIndex = !alphas.empty() && alphas.front().time == 0.0f ? 1 : 0;
    }

    // Merges two sorted key lists. Colour keys at 0, 0.5 and 1 with alpha keys at 0, 0.25 and 1
    // give 0, 0.25, 0.5 and 1, then false.
    bool Next(float& time) {
        if (!_hasStarted) {
            _hasStarted = true;
            time = _last = 0.0f;
            return true;
        }
        const float colorTime = TimeAt(_gradient.ColorKeys(), _colorIndex);
        const float alphaTime = TimeAt(_gradient.AlphaKeys(), _alphaIndex);
        if (IsExhausted(_gradient.ColorKeys(), _colorIndex) && IsExhausted(_gradient.AlphaKeys(), _alphaIndex)) {
            // With both lists used up, a last key before 1 still needs a closing point, so that
            // the bands reach the far edge. If the last key was at 1, the walk ends without it.
            if (_hasClosed || _last >= 1.0f) {
                return false;
            }
            _hasClosed = true;
            time = _last = 1.0f;
            return true;
        }
        time = std::min(colorTime, alphaTime);
        // Equal times pass both tests and advance both lists, so a time shared by a colour and an
        // alpha key comes out once.
        if (colorTime <= alphaTime) {
            ++_colorIndex;
        }
        if (alphaTime <= colorTime) {
            ++_alphaIndex;
        }
        _last = time;
        return true;
    }

private:
    template <class Key>
    static bool IsExhausted(const std::vector<Key>& keys, size_t index) {
        return index >= keys.size();
    }

    template <class Key>
    static float TimeAt(const std::vector<Key>& keys, size_t index) {
        // An exhausted list reports the largest float, so the minimum in Next picks the other
        // list's key.
        return IsExhausted(keys, index) ? std::numeric_limits<float>::max() : keys[index].time;
    }

    // Held by reference, so the gradient must outlive the walk and keep its keys unchanged during
    // it.
    const Gradient& _gradient;
    size_t _colorIndex = 0;
    size_t _alphaIndex = 0;
    float _last = 0.0f;
    bool _hasStarted = false;
    bool _hasClosed = false;
};

/// The points of a gradient, walked as they are asked for.
GradientPoints EnumerateGradient(const Gradient& gradient) {
    return GradientPoints(gradient);
}

} // namespace

void GradientRect::Describe(TypeBuilder<GradientRect>& type) {
    type.Field<&GradientRect::_gradient>("gradient").Field<&GradientRect::_direction>("direction");
}

void GradientRect::FillMesh(Mesh& mesh) {
    // Without a gradient nothing is added to the mesh.
    if (!_gradient) {
        return;
    }
    const Rect area = LocalRect();
    const Engine::Color tint = Color();
    GradientPoints points = EnumerateGradient(*_gradient);
    float fromTime = 0.0f;
    if (!points.Next(fromTime)) {
        return;
    }
    Engine::Color fromColor = _gradient->Evaluate(fromTime);
    // Each band starts where the last one ended, with the colour already evaluated there, so four
    // points make three bands.
    for (float toTime = 0.0f; points.Next(toTime);) {
        const Engine::Color toColor = _gradient->Evaluate(toTime);
        AddBand(mesh, area, tint, fromTime, fromColor, toTime, toColor);
        fromTime = toTime;
        fromColor = toColor;
    }
}

void GradientRect::AddBand(Mesh& mesh, const Rect& area, Engine::Color tint, float fromTime, Engine::Color fromColor,
                           float toTime, Engine::Color toColor) const {
    bool isHorizontal = true;
    float from = fromTime;
    float to = toTime;
    // The reversed directions mirror the times: from top to bottom, a band from 0 to 0.25 lies
    // between heights 1 and 0.75.
    switch (_direction) {
    case GradientDirection::LeftToRight:
        break;
    case GradientDirection::RightToLeft:
        from = 1.0f - fromTime;
        to = 1.0f - toTime;
        break;
    case GradientDirection::BottomToTop:
        isHorizontal = false;
        break;
    case GradientDirection::TopToBottom:
        isHorizontal = false;
        from = 1.0f - fromTime;
        to = 1.0f - toTime;
        break;
    default:
        throw OutOfRangeError("_direction");
    }
    const Color32 fromVertex = Color32::From(tint * fromColor);
    const Color32 toVertex = Color32::From(tint * toColor);
    // Lower left, upper left, upper right, lower right of the band, with the colour of the edge each lies on.
    const std::array<Vec2, 4> corners = isHorizontal
                                            ? std::array<Vec2, 4>{{{from, 0.0f}, {from, 1.0f}, {to, 1.0f}, {to, 0.0f}}}
                                            : std::array<Vec2, 4>{{{0.0f, from}, {0.0f, to}, {1.0f, to}, {1.0f, from}}};
    // Must stay in the order of the corners. A horizontal band shares the starting colour between
    // corners 0 and 1, a vertical one between corners 0 and 3.
    const Color32 colors[4] = {fromVertex, isHorizontal ? fromVertex : toVertex, toVertex,
                               isHorizontal ? toVertex : fromVertex};
    // Vertices of earlier bands are already in the mesh, so the triangle indices count from here.
    // If the first band starts at 0, the second starts at 4 and uses 4, 5, 6 and 6, 7, 4.
    const int first = mesh.VertexCount();
    for (int index = 0; index < 4; ++index) {
        const Vec2 normalized = corners[index];
        // Clamping keeps the vertices inside the rectangle even for a key time outside 0 to 1.
        const Vec3 position(area.position.x + area.size.x * Clamp01(normalized.x),
                            area.position.y + area.size.y * Clamp01(normalized.y), 0.0f);
        mesh.AddVertex({position, GetUVForNormalizedPosition(normalized), colors[index]});
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first + 2, first + 3, first);
}

void GradientImage::Describe(TypeBuilder<GradientImage>& type) {
    type.Field<&GradientImage::_sprite>("sprite");
}

// The sprite's texture comes first, then the material's main texture, and null if there is
// neither.
Ref<Texture> GradientImage::MainTexture() const {
    if (_sprite) {
        return _sprite->Texture();
    }
    return Material() ? Material()->MainTexture() : nullptr;
}

Vec2 GradientImage::GetUVForNormalizedPosition(Vec2 position) const {
    if (!_sprite) {
        return position;
    }
    // A sprite spans its whole texture.
    const Rect outer = WholeTexture;
    return {outer.position.x + Clamp01(position.x) * outer.size.x,
            outer.position.y + Clamp01(position.y) * outer.size.y};
}

void GradientTexture::Describe(TypeBuilder<GradientTexture>& type) {
    type.Field<&GradientTexture::_texture>("texture").Field<&GradientTexture::_UVRect>("uvRect");
}

Ref<Texture> GradientTexture::MainTexture() const {
    if (_texture) {
        return _texture;
    }
    return Material() ? Material()->MainTexture() : nullptr;
}

// Maps the rectangle onto the chosen part of the texture: with a part that starts at x 0.5 and is
// 0.25 wide, the middle of the rectangle reads at 0.625.
Vec2 GradientTexture::GetUVForNormalizedPosition(Vec2 position) const {
    return {_UVRect.position.x + Clamp01(position.x) * _UVRect.size.x,
            _UVRect.position.y + Clamp01(position.y) * _UVRect.size.y};
}

} // namespace Quill::FW2
