#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UIGridSectionLayoutController.h"

namespace Quill::FW2 {

/// A component that content tells of the grid cells that come into view and leave it.
class ILayoutCellEvents : public virtual Object {
public:
    virtual void OnCellShown(const UIGridLayoutEvent& event) = 0;
    virtual void OnCellHidden(const UIGridLayoutEvent& event) = 0;
};

} // namespace Quill::FW2
