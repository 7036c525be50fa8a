/*
 * Gives each grid section of the upgrade shop a cell whose parent and child links are answered by
 * the section's container. OnAwake installs four delegates on the wrapped cell that forward to the
 * container, and OnDestroy removes them. The cell's own size, pivot, padding and style queries
 * report that it has no preference.
 */
#include "FW2/Core/Shop/Upgrades/ShopUpgradeItemGridCell.h"

#include "Engine/Scene/RectTransform.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShopUpgradeItemGridCell, UICell);
QUILL_REGISTER(ShopUpgradeItemGridCellContainer, IntegratedDataSourceCellContainerOf<ShopUpgradeItemGridCell>);

void ShopUpgradeItemGridCell::Describe(TypeBuilder<ShopUpgradeItemGridCell>& /*type*/) {}

// Returning false means no preference. The output is still set to zero, so a caller that reads it
// anyway never sees an old value; the three queries below work the same way.
bool ShopUpgradeItemGridCell::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool ShopUpgradeItemGridCell::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool ShopUpgradeItemGridCell::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = UIEdgeSize();
    return false;
}

bool ShopUpgradeItemGridCell::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

void ShopUpgradeItemGridCellContainer::Describe(TypeBuilder<ShopUpgradeItemGridCellContainer>& type) {
    type.Field<&ShopUpgradeItemGridCellContainer::_contentRect>("contentRect");
}

void ShopUpgradeItemGridCellContainer::OnAwake() {
    const Ref<ShopUpgradeItemGridCell> cell = WrappedCell();
    if (!cell) {
        return;
    }
    // The cell's links lead back to this container by handle, so the two never keep each other.
    const Handle<ShopUpgradeItemGridCellContainer> self = this;
    // Once the container is gone, the getters answer with an empty handle or an empty list and the
    // setters do nothing.
    cell->SetGetParentCellDelegate([self](const UICell&) { return self ? self->ParentCell() : Handle<IUICell>(); });
    cell->SetSetParentCellDelegate([self](UICell&, const Handle<IUICell>& parent) {
        if (self) {
            self->SetParentCell(parent);
        }
    });
    cell->SetGetChildCellsDelegate([self](const UICell&) { return self ? self->ChildCells() : UICellList(); });
    cell->SetSetChildCellsDelegate([self](UICell&, const UICellList& children) {
        if (self) {
            self->SetChildCells(children);
        }
    });
}

void ShopUpgradeItemGridCellContainer::OnDestroy() {
    // With the delegates removed, a cell that outlives its container goes back to its own link
    // fields.
    if (const Ref<ShopUpgradeItemGridCell> cell = WrappedCell()) {
        cell->SetGetParentCellDelegate(nullptr);
        cell->SetSetParentCellDelegate(nullptr);
        cell->SetGetChildCellsDelegate(nullptr);
        cell->SetSetChildCellsDelegate(nullptr);
    }
}

} // namespace Quill::FW2
