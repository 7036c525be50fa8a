#pragma once

#include "Engine/Core/Math.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::Engine {
class RectTransform;
} // namespace Quill::Engine

namespace Quill::FW2 {

enum class DiagonalDirection { BottomLeftToTopRight, TopLeftToBottomRight };
QUILL_ENUM(DiagonalDirection, BottomLeftToTopRight, TopLeftToBottomRight);

/// Turns a line image into the diagonal of its parent's area, to strike out the price before a discount. The line
/// keeps its own length.
class DiagonalLine final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<DiagonalLine>& type);

    void Apply();

private:
    void OnEnable() override;

    Handle<RectTransform> _parent;
    DiagonalDirection _direction = DiagonalDirection::TopLeftToBottomRight;
    Handle<RectTransform> _rectTransform;
    bool _resizeParent = false;
    Vec2 _sizeOffset{0.0f};
};

} // namespace Quill::FW2
