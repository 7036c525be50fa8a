/*
 * Gives every cell from the data sources an index path and finds cells by that path.
 * `ReindexCells` rebuilds the whole tree, walking the sources in order and each cell's children
 * depth first, then tells its listeners. The reindex mode picks the scene hook that starts it, and
 * `RootCellCount` starts it when no pass has finished yet.
 */
#include "Trellis/GameSkeleton/UI/Cells/UICellDataProvider.h"

namespace Quill::Trellis {

QUILL_REGISTER(UICellDataProviderBase, UIBehaviour);
QUILL_REGISTER(UICellDataProvider, UICellDataProviderBase);
QUILL_REGISTER(UICellTree, UIAsset);

void UICellDataProvider::Describe(TypeBuilder<UICellDataProvider>& type) {
    type.Field<&UICellDataProvider::_rootIndexPath>("rootIndexPath")
        .Field<&UICellDataProvider::_reindexMode>("reindexMode")
        .Field<&UICellDataProvider::_rootCellDataSources>("rootCellDataSources")
        .Field<&UICellDataProvider::_onReindex>("onReindex")
        .Method<&UICellDataProvider::ReindexCells>("ReindexCells");
}

void UICellDataProvider::OnAwake() {
    if (_reindexMode == ReindexMode::OnAwake) {
        ReindexCells();
    }
}

void UICellDataProvider::OnFirstFrame() {
    if (_reindexMode == ReindexMode::OnStart) {
        ReindexCells();
    }
}

// This mode rebuilds the tree at every enabling, not just the first.
void UICellDataProvider::OnEnable() {
    if (_reindexMode == ReindexMode::OnEnable) {
        ReindexCells();
    }
}

int UICellDataProvider::RootCellCount() {
    // A source must not ask for this count from `Initialize` or `Cells`: the flag is still false
    // during a pass, so the call would start another one.
    if (!_hasIndexedCells) {
        ReindexCells();
    }
    return _rootCellCount;
}

int UICellDataProvider::GetCellCountForParentIndexPath(const UIIndexPath& indexPath) {
    if (indexPath == UIIndexPath::Empty) {
        return RootCellCount();
    }
    // This branch does not start indexing, so before the first pass the answer is 0 for any path
    // but the empty one. The count comes from the cell's present children, not from the tree.
    const Handle<IUICell> cell = GetCellForIndexPath(indexPath);
    return cell ? static_cast<int>(cell->ChildCells().size()) : 0;
}

Handle<IUICell> UICellDataProvider::GetCellForIndexPath(const UIIndexPath& indexPath) const {
    const auto found = _cellTree.find(indexPath);
    return found == _cellTree.end() ? nullptr : found->second;
}

void UICellDataProvider::ReindexCells() {
    _hasIndexedCells = false;
    _cellTree.clear();
    _rootCellCount = 0;
    const UIIndexPath prefix(_rootIndexPath);
    // The number runs on across sources. With a root path of 2 and sources of two cells and one,
    // the roots get 2.0, 2.1 and 2.2; without a root path they get 0, 1 and 2.
    int next = 0;
    for (const Handle<UIEnumerableCellDataSourceBase>& source : RootCellDataSources()) {
        source->Initialize();
        for (const Handle<IUICell>& cell : source->Cells()) {
            SetIndexPath(cell, prefix.HasNodes() ? prefix.ToIndexPathByAddingIndex({next}) : UIIndexPath{next});
            IndexChildren(cell);
            ++next;
            ++_rootCellCount;
        }
    }
    // Set before the event, so that listeners can call `RootCellCount` without starting a new
    // pass.
    _hasIndexedCells = true;
    _onReindex.Raise({.dataProvider = this});
}

void UICellDataProvider::IndexChildren(const Handle<IUICell>& cell) {
    // The parent's path is read back, since the cell may keep it elsewhere.
    const UIIndexPath parentPath = cell->IndexPath();
    int position = 0;
    for (const Handle<IUICell>& child : cell->ChildCells()) {
        // Child numbers restart at 0 under each parent: the children of 2.1 get 2.1.0, 2.1.1 and
        // so on.
        SetIndexPath(child, parentPath.ToIndexPathByAddingIndex({position}));
        IndexChildren(child);
        ++position;
    }
}

void UICellDataProvider::SetIndexPath(const Handle<IUICell>& cell, const UIIndexPath& indexPath) {
    // The tree is filled before the cell is told, so a cell refused for a duplicate keeps its old
    // path. Two parents that report the same path cause this, as their first children get equal
    // keys. The throw leaves `_hasIndexedCells` false, and the next `RootCellCount` tries again.
    if (!_cellTree.emplace(indexPath, cell).second) {
        throw ArgumentError("An item with the same key has already been added. Key: " + indexPath.ToString());
    }
    cell->SetIndexPath(indexPath);
}

void UICellTree::Describe(TypeBuilder<UICellTree>& type) {
    type.Field<&UICellTree::_rootCells>("rootCells").Field<&UICellTree::_totalCellCount>("totalCellCount");
}

int UICellTree::GetCellCountForParentIndexPath(const UIIndexPath& /*indexPath*/) {
    throw NotSupportedError("The method or operation is not implemented.");
}

Handle<IUICell> UICellTree::GetCellForIndexPath(const UIIndexPath& /*indexPath*/) const {
    throw NotSupportedError("The method or operation is not implemented.");
}

} // namespace Quill::Trellis
