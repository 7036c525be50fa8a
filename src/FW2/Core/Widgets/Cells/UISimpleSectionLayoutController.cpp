/*
 * Takes a section's content size directly from one container, and implements a container of that
 * kind, which switches its own object on and off as it is shown and hidden.
 */
#include "FW2/Core/Widgets/Cells/UISimpleSectionLayoutController.h"

namespace Quill::FW2 {

QUILL_REGISTER(UISimpleSectionLayoutController, UISectionLayoutController);
QUILL_REGISTER(UICellIntegratedContainer, UICellWrapperContainer<UICell>);

void UISimpleSectionLayoutController::Describe(TypeBuilder<UISimpleSectionLayoutController>& type) {
    type.Field<&UISimpleSectionLayoutController::_cellIntegratedContainer>("cellIntegratedContainer")
        .Field<&UISimpleSectionLayoutController::_minAnchorPoint>("minAnchorPoint")
        .Field<&UISimpleSectionLayoutController::_maxAnchorPoint>("maxAnchorPoint");
}

Vec2 UISimpleSectionLayoutController::RefreshContentSize(const UIIndexPath& /*indexPath*/, Vec2 /*startContentSize*/) {
    return _cellIntegratedContainer ? _cellIntegratedContainer->Size() : Vec2(0.0f);
}

void UICellIntegratedContainer::Initialize() {
    GetObject()->SetActive(false);
}

void UICellIntegratedContainer::OnShow() {
    // Read before activation and written back after it, so a move made while the object is being
    // activated does not last.
    const Vec2 position = LocalPosition();
    GetObject()->SetActive(true);
    SetLocalPosition(position);
}

void UICellIntegratedContainer::OnHide() {
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2
