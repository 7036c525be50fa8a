/*
 * Holds a stroke's two points, thickness, caps and colours, and gives the shape base its bounds
 * and mesh. The setters hand the field and its new value to `Change` instead of assigning it
 * themselves.
 */
#pragma once

#include "Engine/Graphics/Shapes/Shape.h"

namespace Quill::Engine {

// `Single` leaves the start and end colours unread; `Double` blends from one to the other along
// the line.
enum class LineColorMode { Single, Double };
QUILL_ENUM(LineColorMode, Single, Double);

/// A straight stroke between two local points.
class LineShape final : public Shape {
public:
    static void Describe(TypeBuilder<LineShape>& type);

    Vec3 Start() const { return _start; }
    void SetStart(Vec3 start) { Change(_start, start); }
    Vec3 End() const { return _end; }
    void SetEnd(Vec3 end) { Change(_end, end); }
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { Change(_thickness, thickness); }

    LineColorMode ColorMode() const { return _colorMode; }
    void SetColorMode(LineColorMode mode) { Change(_colorMode, mode); }
    Engine::Color StartColor() const { return _startColor; }
    void SetStartColor(Engine::Color color) { Change(_startColor, color); }
    Engine::Color EndColor() const { return _endColor; }
    void SetEndColor(Engine::Color color) { Change(_endColor, color); }

    Rect LocalBounds() const override;

private:
    void Tessellate(Mesh& mesh, float pixel) const override;
    bool HasGradient() const override { return _colorMode == LineColorMode::Double; }

    Vec3 _start;
    Vec3 _end{1.0f, 0.0f, 0.0f};
    // The full width, so by default 0.05 lies on either side of the line.
    float _thickness = 0.1f;
    // Round caps reach half the thickness beyond each point; without them the stroke ends at the
    // points.
    bool _hasRoundCaps = false;
    LineColorMode _colorMode = LineColorMode::Single;
    Engine::Color _startColor;
    Engine::Color _endColor;
};

} // namespace Quill::Engine
