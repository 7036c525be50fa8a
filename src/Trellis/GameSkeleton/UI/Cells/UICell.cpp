/*
 * Implements the standard list cell, whose stored values can give way to functions set by its
 * owner, and the check of a container linked to a scene cell. For the four preferences a stored
 * value wins over the function; for index path, container, parent and children the function is
 * asked first. A setter writes either through its function or to the stored field, not to both, so
 * a setter function needs a matching getter for the value to be read back. AddChild and
 * RemoveChild work on the stored list directly.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"

#include "Engine/Core/Collections/Collections.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellContainer.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellBase, Object);
QUILL_REGISTER(UICell, UICellBase);
QUILL_REGISTER(UICellAssetBase, UIAsset);
QUILL_REGISTER(UICellBehaviourBase, UIBehaviour);

void UICell::Describe(TypeBuilder<UICell>& type) {
    // Each preference has a flag beside its value, so that content can ask for a value that equals
    // the default, such as a pivot of (0, 0). The functions are not described here and can be set
    // from code only.
    type.Field<&UICell::_setPreferredSize>("setPreferredSize")
        .Field<&UICell::_preferredSize>("preferredSize")
        .Field<&UICell::_setPreferredPivot>("setPreferredPivot")
        .Field<&UICell::_preferredPivot>("preferredPivot")
        .Field<&UICell::_setPreferredPadding>("setPreferredPadding")
        .Field<&UICell::_preferredPadding>("preferredPadding")
        .Field<&UICell::_setPreferredStyle>("setPreferredStyle")
        .Field<&UICell::_preferredStyleIdentifier>("preferredStyleIdentifier")
        .Field<&UICell::_reusesContainer>("reusesContainer")
        .Field<&UICell::_reuseIdentifier>("reuseIdentifier")
        .Field<&UICell::_childCells>("childCells");
}

// Writes the size on every path, so it is defined even after false. A stored size, say (200, 80),
// hides the function, which is then not called.
bool UICell::TryGetPreferredSize(Vec2& size) const {
    if (_setPreferredSize) {
        size = _preferredSize;
        return true;
    }
    if (_getPreferredSizeDelegate) {
        size = _getPreferredSizeDelegate(*this);
        return true;
    }
    size = Vec2(1.0f);
    return false;
}

bool UICell::TryGetPreferredPivot(Vec2& pivot) const {
    if (_setPreferredPivot) {
        pivot = _preferredPivot;
        return true;
    }
    if (_getPreferredPivotDelegate) {
        pivot = _getPreferredPivotDelegate(*this);
        return true;
    }
    pivot = Vec2(0.5f);
    return false;
}

bool UICell::TryGetPreferredPadding(UIEdgeSize& padding) const {
    if (_setPreferredPadding) {
        padding = _preferredPadding;
        return true;
    }
    if (_getPreferredPaddingDelegate) {
        padding = _getPreferredPaddingDelegate(*this);
        return true;
    }
    // Overwrites what the caller passed in, so that a value left from an earlier cell cannot pass
    // for this one's.
    padding = {};
    return false;
}

// With the flag set, a stored identifier that is empty still counts as a preference and returns
// true.
bool UICell::TryGetPreferredStyleIdentifier(std::string& styleIdentifier) const {
    if (_setPreferredStyle) {
        styleIdentifier = _preferredStyleIdentifier;
        return true;
    }
    if (_getPreferredStyleIdentifierDelegate) {
        styleIdentifier = _getPreferredStyleIdentifierDelegate(*this);
        return true;
    }
    styleIdentifier.clear();
    return false;
}

// Unlike Container and ParentCell, this takes the function's answer whatever it is, and does not
// turn to the stored path.
UIIndexPath UICell::IndexPath() const {
    return _getIndexPathDelegate ? _getIndexPathDelegate(*this) : _indexPath;
}

void UICell::SetIndexPath(const UIIndexPath& indexPath) {
    if (_setIndexPathDelegate) {
        _setIndexPathDelegate(*this, indexPath);
    } else {
        _indexPath = indexPath;
    }
}

Handle<IUICellContainer> UICell::Container() const {
    if (_getContainerDelegate) {
        if (Handle<IUICellContainer> container = _getContainerDelegate(*this)) {
            return container;
        }
    }
    return _container;
}

void UICell::SetContainer(const Handle<IUICellContainer>& container) {
    if (_setContainerDelegate) {
        _setContainerDelegate(*this, container);
    } else {
        _container = container;
    }
}

Handle<IUICell> UICell::ParentCell() const {
    if (_getParentCellDelegate) {
        if (Handle<IUICell> parent = _getParentCellDelegate(*this)) {
            return parent;
        }
    }
    return _parentCell;
}

void UICell::SetParentCell(const Handle<IUICell>& parentCell) {
    if (_setParentCellDelegate) {
        _setParentCellDelegate(*this, parentCell);
    } else {
        _parentCell = parentCell;
    }
}

// An empty list from the function is final. The stored children are held by Ref, but the result
// carries only handles to them.
UICellList UICell::ChildCells() const {
    if (_getChildCellsDelegate) {
        return _getChildCellsDelegate(*this);
    }
    return UICellList(_childCells.begin(), _childCells.end());
}

// Replaces the list only: unlike AddChild, it does not make this cell the parent of the new
// children. RemoveChild passes over a child until its parent link names this cell.
void UICell::SetChildCells(const UICellList& childCells) {
    if (_setChildCellsDelegate) {
        _setChildCellsDelegate(*this, childCells);
    } else {
        _childCells.assign(childCells.begin(), childCells.end());
    }
}

void UICell::AddChild(const Handle<IUICell>& cell) {
    // Comes before the test of the list, so that a child still listed here but since given to
    // another parent is claimed back.
    cell->SetParentCell(this);
    if (!Contains(_childCells, cell)) {
        _childCells.emplace_back(cell);
    }
}

void UICell::RemoveChild(const Handle<IUICell>& cell) {
    if (cell->ParentCell() == this && Contains(_childCells, cell)) {
        Remove(_childCells, cell);
    }
}

void UICellBehaviourBase::Describe(TypeBuilder<UICellBehaviourBase>& type) {
    type.Field<&UICellBehaviourBase::_linkSerializedContainer>("linkSerializedContainer")
        .Field<&UICellBehaviourBase::_serializedContainer>("serializedContainer");
}

bool UICellBehaviourBase::ShouldShowCellContainerWarning() const {
    std::string errorMessage;
    return !ValidateCellContainer(_serializedContainer, errorMessage);
}

// Stops at the first rule that fails and writes errorMessage only then; on success the caller's
// text is untouched. The null test has to stay ahead of the others, which call into the container.
bool UICellBehaviourBase::ValidateCellContainer(const Handle<UICellContainerBase>& cellContainer,
                                                std::string& errorMessage) const {
    if (!_linkSerializedContainer || !ReusesContainer()) {
        return true;
    }
    if (!cellContainer) {
        errorMessage = "Assign a UICellContainerBase component with an IUIReusableCellContainerRef";
        return false;
    }
    if (GetObject()->IsChildOf(cellContainer->GetObject())) {
        errorMessage = "A reusable cell container should not be in the same object, or parent object of a cell.";
        return false;
    }
    if (!cellContainer->IsReusable()) {
        errorMessage = "Cell container should be reusable.";
        return false;
    }
    const std::string cellIdentifier = ContainerReuseIdentifier();
    const std::string containerIdentifier = cellContainer->ReuseIdentifier();
    // Two empty identifiers would compare equal, so emptiness is tested on its own: "card" with
    // "card" passes, while a pair of blanks fails.
    if (cellIdentifier.empty() || containerIdentifier.empty() || cellIdentifier != containerIdentifier) {
        errorMessage = "A reusable cell container should have a matching non-empty ReuseIdentifier as the cell's "
                       "ContainerReuseIdentifier.";
        return false;
    }
    return true;
}

} // namespace Quill::Trellis
