/*
 * Declares a layout controller that derives one side of its object from the other, or both from
 * the parent's size, with setters that go through `Change`.
 */
#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/UI/Layout/LayoutController.h"

namespace Quill::Engine {

// The first two modes read the object's own size; the last two need a parent with a rectangle, and
// do nothing without one.
enum class AspectMode { WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent };
QUILL_ENUM(AspectMode, WidthControlsHeight, HeightControlsWidth, FitInParent, CoverParent);

/// Keeps its object's width and height in proportion.
class AspectRatioFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { Change(_mode, mode); }
    /// Width over height.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio) { Change(_ratio, ratio); }

private:
    void Apply(Axis axis) override;
    void FitToParent();

    AspectMode _mode = AspectMode::FitInParent;
    float _ratio = 1.0f;
};

} // namespace Quill::Engine
