#include "FW2/Migration/FittedCardGridLayoutController.h"

#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(FittedCardGridLayoutController, UIGridSectionLayoutController);

void FittedCardGridLayoutController::Describe(TypeBuilder<FittedCardGridLayoutController>& type) {
    type.Field<&FittedCardGridLayoutController::_mostPerLine>("mostPerLine");
}

Vec2 FittedCardGridLayoutController::RefreshContentSize(const UIIndexPath& indexPath, Vec2 startContentSize) {
    // Set before the grid sizes itself, since it lays out every slot of a row, filled or not.
    const int cards = DataProvider() ? DataProvider()->GetCellCountForParentIndexPath(indexPath) : 0;
    SetConstraintCount(std::clamp(cards, 1, std::max(_mostPerLine, 1)));
    return UIGridSectionLayoutController::RefreshContentSize(indexPath, startContentSize);
}

} // namespace Quill::FW2
