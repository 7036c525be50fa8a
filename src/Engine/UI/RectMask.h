#pragma once

#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/Padding.h"

namespace Quill::Engine {

/// Cuts off what lies outside its upright rectangle, for eyes and pointers alike. Much cheaper than a `Mask`.
class RectMask final : public CanvasElement {
public:
    static void Describe(TypeBuilder<RectMask>& type);

    void BeginSubtree(CanvasPaint& paint) override;
    void EndSubtree(const CanvasPaint& paint) override;
    bool FiltersPointer() const override { return true; }
    bool AdmitsPointer(Vec2 screenPoint, const Handle<Camera>& camera) const override;
    /// What it lets be seen, in its own space.
    Rect VisibleArea() const;

private:
    Padding _padding;
};

} // namespace Quill::Engine
