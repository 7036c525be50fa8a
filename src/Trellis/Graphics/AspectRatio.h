#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/Fwd.h"

#include <string>

namespace Quill::Trellis {

/// A shape given as a width and a height, such as 9:16.
struct AspectRatio {
    static void Describe(TypeBuilder<AspectRatio>& type);

    float AspectWidth = 0.0f;
    float AspectHeight = 0.0f;

    float WidthHeightRatio() const { return AspectWidth / AspectHeight; }
    float HeightWidthRatio() const { return AspectHeight / AspectWidth; }
    /// "(9:16)".
    std::string ToString() const;
};

/// A content area: its shape, and how many world units its height spans.
struct OrthographicAspectRatio {
    static void Describe(TypeBuilder<OrthographicAspectRatio>& type);

    Trellis::AspectRatio AspectRatio;
    float UnitHeight = 0.0f;

    float AspectWidth() const { return AspectRatio.AspectWidth; }
    float AspectHeight() const { return AspectRatio.AspectHeight; }
    float WidthHeightRatio() const { return AspectRatio.WidthHeightRatio(); }
    float HeightWidthRatio() const { return AspectRatio.HeightWidthRatio(); }
    float AspectUnitHeightRatio() const { return AspectRatio.AspectHeight / UnitHeight; }
    /// "[(9:16) / 10]".
    std::string ToString() const;
};

/// One row of a fitter's table: the content area, anchor and camera pose for screens of about one shape.
struct OrthographicAspectMap {
    static void Describe(TypeBuilder<OrthographicAspectMap>& type);

    Trellis::AspectRatio OuterAspectRatio;
    OrthographicAspectRatio InnerAspectRatio;
    Vec2 Anchor{0.5f, 0.5f};
    Vec3 CameraOffset{0.0f};
    /// Euler angles in degrees.
    Vec3 CameraAngle{0.0f};

    /// "(9:19.5) > [(9:16) / 10]".
    std::string ToString() const;
};

} // namespace Quill::Trellis
