#pragma once

#include "Engine/Graphics/Shapes/Shape.h"

#include <numbers>

namespace Quill::Engine {

/// Radial goes from the inside out, angular from the start of the arc to its end, and bilinear does both.
enum class DiscColorMode { Single, Radial, Angular, Bilinear };
QUILL_ENUM(DiscColorMode, Single, Radial, Angular, Bilinear);

/// A disc or a ring, whole or as far as an arc goes.
class DiscShape final : public Shape {
public:
    static void Describe(TypeBuilder<DiscShape>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }
    /// Above zero it is a ring of that width, centred on the radius.
    float Thickness() const { return _thickness; }
    void SetThickness(float thickness) { Change(_thickness, thickness); }

    /// In radians, counter-clockwise from the object's x axis.
    float StartAngle() const { return _startAngle; }
    void SetStartAngle(float radians) { Change(_startAngle, radians); }
    float EndAngle() const { return _endAngle; }
    void SetEndAngle(float radians) { Change(_endAngle, radians); }

    DiscColorMode ColorMode() const { return _colorMode; }
    void SetColorMode(DiscColorMode mode) { Change(_colorMode, mode); }

    /// The colours of the four corners of the arc. Every gradient is made of them.
    struct Corners {
        Engine::Color innerStart;
        Engine::Color innerEnd;
        Engine::Color outerStart;
        Engine::Color outerEnd;

        static Corners FromJson(const Json& json);
        Json ToJson() const;
        bool operator==(const Corners&) const = default;
    };

    const Corners& CornerColors() const { return _colors; }
    void SetCornerColors(const Corners& colors) { Change(_colors, colors); }
    void SetRadialColors(Engine::Color inner, Engine::Color outer) { SetCornerColors({inner, inner, outer, outer}); }
    void SetAngularColors(Engine::Color start, Engine::Color end) { SetCornerColors({start, end, start, end}); }

    Rect LocalBounds() const override;

private:
    void Tessellate(Mesh& mesh, float pixel) const override;
    bool HasGradient() const override { return _colorMode != DiscColorMode::Single; }
    Engine::Color ColorAt(float along, float outward) const;

    float _radius = 1.0f;
    float _thickness = 0.0f;
    float _startAngle = 0.0f;
    float _endAngle = 2.0f * std::numbers::pi_v<float>;
    DiscColorMode _colorMode = DiscColorMode::Single;
    Corners _colors;
};

} // namespace Quill::Engine
