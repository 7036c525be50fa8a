/*
 * Places the grid cell of the chapter strip in the cell tree. Its index path, container, parent
 * and children can each come from a delegate, with the cell's own fields behind them. Its size,
 * pivot, padding and style queries all report that it has no preference.
 */
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectCells.h"

namespace Quill::FW2 {

QUILL_REGISTER(ChapterSelectRowCell, UICell);
QUILL_REGISTER(ChapterSelectCell, ChapterSelectRowCell);
QUILL_REGISTER(ChapterSelectSeasonDividerCell, ChapterSelectRowCell);
QUILL_REGISTER(ChapterSelectGridCell, UICellBase);

// False means no preference; the output is still reset, so that the caller is not left with an old
// value.
bool ChapterSelectGridCell::TryGetPreferredSize(Vec2& size) const {
    size = Vec2(0.0f);
    return false;
}

bool ChapterSelectGridCell::TryGetPreferredPivot(Vec2& pivot) const {
    pivot = Vec2(0.0f);
    return false;
}

bool ChapterSelectGridCell::TryGetPreferredPadding(UIEdgeSize& padding) const {
    padding = UIEdgeSize();
    return false;
}

bool ChapterSelectGridCell::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    styleIdentifier.clear();
    return false;
}

UIIndexPath ChapterSelectGridCell::IndexPath() const {
    // A delegate's answer is final here: unlike the lookups below, this one does not fall back on
    // the stored value.
    return _getIndexPathDelegate ? _getIndexPathDelegate() : _indexPath;
}

void ChapterSelectGridCell::SetIndexPath(const UIIndexPath& indexPath) {
    if (_setIndexPathDelegate) {
        _setIndexPathDelegate(indexPath);
        return;
    }
    _indexPath = indexPath;
}

Handle<IUICellContainer> ChapterSelectGridCell::Container() const {
    if (_getContainerDelegate) {
        if (const Handle<IUICellContainer> container = _getContainerDelegate()) {
            return container;
        }
    }
    return _container;
}

Handle<IUICell> ChapterSelectGridCell::ParentCell() const {
    if (_getParentCellDelegate) {
        // An empty answer is not final, and the stored parent is returned instead.
        if (const Handle<IUICell> parent = _getParentCellDelegate()) {
            return parent;
        }
    }
    return _parentCell;
}

void ChapterSelectGridCell::SetParentCell(const Handle<IUICell>& parentCell) {
    // With a delegate set, `_parentCell` is left as it was and may differ from the parent that the
    // delegate keeps.
    if (_setParentCellDelegate) {
        _setParentCellDelegate(parentCell);
        return;
    }
    _parentCell = parentCell;
}

UICellList ChapterSelectGridCell::ChildCells() const {
    if (_getChildCellsDelegate) {
        UICellList children = _getChildCellsDelegate();
        // An empty list counts as no answer: if the delegate has no children and three are stored
        // here, those three are returned.
        if (!children.empty()) {
            return children;
        }
    }
    return _childCells;
}

void ChapterSelectGridCell::SetChildCells(const UICellList& childCells) {
    if (_setChildCellsDelegate) {
        _setChildCellsDelegate(childCells);
        return;
    }
    _childCells = childCells;
}

} // namespace Quill::FW2
