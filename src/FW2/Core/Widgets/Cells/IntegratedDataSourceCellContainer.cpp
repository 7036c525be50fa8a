/*
 * Makes a wrapped cell use its container's data sources for its parent and children. On awake the
 * container puts four delegates on the cell; each forwards to an overload here that takes the
 * cell, and from there to the accessors of the base template. On destroy all four are removed.
 */
#include "FW2/Core/Widgets/Cells/IntegratedDataSourceCellContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(IntegratedDataSourceCellContainer, IntegratedDataSourceCellContainerOf<UICell>);

void IntegratedDataSourceCellContainer::OnAwake() {
    // Wiring happens once, on awake, so the wrapped cell has to be present by then.
    const Ref<UICell> cell = WrappedCell();
    if (!cell) {
        return;
    }
    // The delegates hold a handle and test it on each call, so once the container is gone reads
    // come back empty and writes do nothing.
    const Handle<IntegratedDataSourceCellContainer> self = this;
    cell->SetGetParentCellDelegate(
        [self](const UICell& wrapped) { return self ? self->GetParentCell(wrapped) : Handle<IUICell>(); });
    cell->SetSetParentCellDelegate([self](UICell& wrapped, const Handle<IUICell>& parent) {
        if (self) {
            self->SetParentCell(wrapped, parent);
        }
    });
    cell->SetGetChildCellsDelegate(
        [self](const UICell& wrapped) { return self ? self->GetChildCells(wrapped) : UICellList(); });
    cell->SetSetChildCellsDelegate([self](UICell& wrapped, const UICellList& children) {
        if (self) {
            self->SetChildCells(wrapped, children);
        }
    });
}

void IntegratedDataSourceCellContainer::OnDestroy() {
    if (const Ref<UICell> cell = WrappedCell()) {
        cell->SetGetParentCellDelegate(nullptr);
        cell->SetSetParentCellDelegate(nullptr);
        cell->SetGetChildCellsDelegate(nullptr);
        cell->SetSetChildCellsDelegate(nullptr);
    }
}

Handle<IUICell> IntegratedDataSourceCellContainer::GetParentCell(const UICell& /*cell*/) const {
    return ParentCell();
}

void IntegratedDataSourceCellContainer::SetParentCell(UICell& /*cell*/, const Handle<IUICell>& parentCell) {
    // With one argument this picks the base template's overload, which the using declarations in
    // the header keep visible beside this one.
    SetParentCell(parentCell);
}

UICellList IntegratedDataSourceCellContainer::GetChildCells(const UICell& /*cell*/) const {
    return ChildCells();
}

void IntegratedDataSourceCellContainer::SetChildCells(UICell& /*cell*/, const UICellList& childCells) {
    SetChildCells(childCells);
}

} // namespace Quill::FW2
