#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/UI/Layout/LayoutController.h"

namespace Quill::Engine {

enum class FitMode { Unconstrained, Minimum, Preferred };
QUILL_ENUM(FitMode, Unconstrained, Minimum, Preferred);

/// Gives its object the size that the object's text, image or layout group asks for.
class ContentSizeFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode Fit(Axis axis) const { return axis == Axis::Horizontal ? _width : _height; }
    void SetFit(Axis axis, FitMode mode) { Change(axis == Axis::Horizontal ? _width : _height, mode); }

private:
    void Apply(Axis axis) override;

    FitMode _width = FitMode::Unconstrained;
    FitMode _height = FitMode::Unconstrained;
};

} // namespace Quill::Engine
