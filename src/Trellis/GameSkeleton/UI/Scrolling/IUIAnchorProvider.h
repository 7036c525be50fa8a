#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Trellis/Fwd.h"

namespace Quill::Trellis {

/// Names the content offsets that a scroll view may come to rest on: a page layout's pages, a list's rows.
class IUIAnchorProvider : public virtual Object {
public:
    virtual Vec2 MinAnchorPoint() const = 0;
    virtual Vec2 MaxAnchorPoint() const = 0;
    virtual Vec2 GetNearestAnchorPoint(Vec2 referencePoint) const = 0;
};

} // namespace Quill::Trellis
