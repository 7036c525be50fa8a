#pragma once

#include "Engine/UI/CanvasElement.h"

namespace Quill::Engine {

/// Shows its children only where the graphic on its own object is opaque. Pointers are stopped by the rectangle.
class Mask final : public CanvasElement {
public:
    static void Describe(TypeBuilder<Mask>& type);

    void BeginSubtree(CanvasPaint& paint) override;
    void EndSubtree(const CanvasPaint& paint) override;
    bool FiltersPointer() const override { return true; }
    bool AdmitsPointer(Vec2 screenPoint, const Handle<Camera>& camera) const override;

private:
    void OnEnable() override { CullShape(!_showGraphic); }
    void OnDisable() override { CullShape(false); }
    void CullShape(bool isCulled);

    bool _showGraphic = true;
};

} // namespace Quill::Engine
