#pragma once

#include "Engine/Graphics/Shapes/Shape.h"

namespace Quill::Engine {

enum class RectangleFill { Single, Linear, Radial };
QUILL_ENUM(RectangleFill, Single, Linear, Radial);

/// A rectangle centred on its object: filled or a frame, with square or round corners.
class RectangleShape final : public Shape {
public:
    static void Describe(TypeBuilder<RectangleShape>& type);

    float Width() const { return _size.x; }
    void SetWidth(float width) { Change(_size.x, width); }
    float Height() const { return _size.y; }
    void SetHeight(float height) { Change(_size.y, height); }

    /// A linear fill runs from this local point to `FillEnd`; a radial one spreads from it to `FillRadius`.
    Vec3 FillStart() const { return _fillStart; }
    void SetFillStart(Vec3 point) { Change(_fillStart, point); }
    Vec3 FillEnd() const { return _fillEnd; }
    void SetFillEnd(Vec3 point) { Change(_fillEnd, point); }
    float FillRadius() const { return _fillRadius; }
    void SetFillRadius(float radius) { Change(_fillRadius, radius); }

    Rect LocalBounds() const override { return {-_size / 2.0f, _size}; }

private:
    void Tessellate(Mesh& mesh, float pixel) const override;
    bool HasGradient() const override { return _fill != RectangleFill::Single; }
    Engine::Color ColorAt(Vec2 point) const;

    Vec2 _size{1.0f};
    float _cornerRadius = 0.0f;
    /// Above zero it is a frame of that width.
    float _thickness = 0.0f;
    RectangleFill _fill = RectangleFill::Single;
    Vec3 _fillStart;
    Vec3 _fillEnd{0.0f, 1.0f, 0.0f};
    float _fillRadius = 1.0f;
    Engine::Color _startColor;
    Engine::Color _endColor;
};

} // namespace Quill::Engine
