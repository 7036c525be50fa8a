#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Quill::Engine {

/// How a canvas is scaled on a screen of another shape than its reference.
enum class ScreenMatch {
    /// The whole reference area shows, and the canvas grows beyond it on one axis.
    Expand,
    Width,
    Height,
};
QUILL_ENUM(ScreenMatch, Expand, Width, Height);

/// Scales a root canvas with the screen, so that it can be laid out for one resolution.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return _referenceResolution; }

    /// Pixels to the canvas unit, on a screen of that size.
    float ScaleFor(Vec2 pixelSize) const;

    /// The canvas's size in its units on a screen of that size. On a screen wider than the reference's shape the
    /// canvas is only as wide as that shape at its height, centred, so that what is laid out for a tall screen keeps
    /// together rather than spreading to the screen's sides.
    Vec2 SizeFor(Vec2 pixelSize) const;

private:
    Vec2 _referenceResolution{Screen::DesignWidth, Screen::DesignHeight};
    ScreenMatch _match = ScreenMatch::Expand;
};

} // namespace Quill::Engine
