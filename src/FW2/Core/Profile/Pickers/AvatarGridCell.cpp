/*
 * Answers each layout question about the grid cell with "no preference", and ties the container's
 * content rectangle to its serialized name.
 */
#include "FW2/Core/Profile/Pickers/AvatarGridCell.h"

#include "Engine/Scene/RectTransform.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarGridCell, UICell);
QUILL_REGISTER(AvatarGridCellContainer, IntegratedDataSourceCellContainer);

void AvatarGridCell::Describe(TypeBuilder<AvatarGridCell>& /*type*/) {}

// False means there is no preference. The output is still reset, here and in the three methods
// below, so a caller that ignores the result reads no leftover value.
bool AvatarGridCell::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool AvatarGridCell::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool AvatarGridCell::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = UIEdgeSize();
    return false;
}

bool AvatarGridCell::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

void AvatarGridCellContainer::Describe(TypeBuilder<AvatarGridCellContainer>& type) {
    type.Field<&AvatarGridCellContainer::_contentRect>("contentRect");
}

} // namespace Quill::FW2
