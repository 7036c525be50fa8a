#pragma once

#include "Engine/Events/Event.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <unordered_map>

namespace Quill::Trellis {

/// What a layout asks of a list's entries: how many cells hang under a path, and which cell sits at one.
class IUICellDataProvider : public virtual Object {
public:
    virtual int RootCellCount() { return GetCellCountForParentIndexPath(UIIndexPath::Empty); }
    /// Cells at every depth.
    virtual int TotalCellCount() const = 0;
    virtual int GetCellCountForParentIndexPath(const UIIndexPath& indexPath) = 0;
    /// None for a path that names no cell.
    virtual Handle<IUICell> GetCellForIndexPath(const UIIndexPath& indexPath) const = 0;
    virtual UIIndexPath GetIndexPathForCell(const Handle<IUICell>& cell) const { return cell->IndexPath(); }
};

/// Base of the providers that a scene holds.
class UICellDataProviderBase : public UIBehaviour, public virtual IUICellDataProvider {};

/// When a provider numbers its cells by itself.
enum class ReindexMode { OnAwake, OnEnable, OnStart, Manual };
QUILL_ENUM(ReindexMode, OnAwake, OnEnable, OnStart, Manual);

class UICellDataProvider;

/// The provider has numbered its cells afresh.
struct UICellDataProviderEvent {
    Handle<UICellDataProvider> dataProvider;
};

/// Gathers the cells of its data sources and numbers them into a tree: root cells first, across the sources in
/// order, then each cell's children depth first. The game calls `ReindexCells` when its data change, and the layouts
/// reload on the reindex event.
class UICellDataProvider : public UICellDataProviderBase {
public:
    static void Describe(TypeBuilder<UICellDataProvider>& type);

    std::vector<Handle<UIEnumerableCellDataSourceBase>> RootCellDataSources() const { return _rootCellDataSources; }
    const Event<UICellDataProviderEvent>& OnReindexEvent() const { return _onReindex; }
    Observable<UICellDataProviderEvent> OnReindexAsObservable() const { return _onReindex; }

    /// Numbers the first cells when nothing is numbered yet.
    int RootCellCount() override;
    int TotalCellCount() const override { return static_cast<int>(_cellTree.size()); }
    int GetCellCountForParentIndexPath(const UIIndexPath& indexPath) override;
    Handle<IUICell> GetCellForIndexPath(const UIIndexPath& indexPath) const override;

    /// Initialises every source and numbers its cells. A source's error, or two cells on one path, stops it with the
    /// provider unnumbered and no event raised.
    virtual void ReindexCells();
    /// Throws `ArgumentError` for a path that is taken.
    virtual void SetIndexPath(const Handle<IUICell>& cell, const UIIndexPath& indexPath);

protected:
    void OnAwake() override;
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    void IndexChildren(const Handle<IUICell>& cell);

    std::vector<int> _rootIndexPath;
    ReindexMode _reindexMode = ReindexMode::OnAwake;
    std::vector<Handle<UIEnumerableCellDataSourceBase>> _rootCellDataSources;
    std::unordered_map<UIIndexPath, Handle<IUICell>> _cellTree;
    int _rootCellCount = 0;
    bool _hasIndexedCells = false;
    Event<UICellDataProviderEvent> _onReindex;
};

/// A provider as an asset, which has never been finished: it counts nothing and answers no look-up.
class UICellTree : public UIAsset, public virtual IUICellDataProvider {
public:
    static void Describe(TypeBuilder<UICellTree>& type);

    void ReindexCells() {}
    int TotalCellCount() const override { return _totalCellCount; }
    /// Throws `NotSupportedError`.
    int GetCellCountForParentIndexPath(const UIIndexPath& indexPath) override;
    /// Throws `NotSupportedError`.
    Handle<IUICell> GetCellForIndexPath(const UIIndexPath& indexPath) const override;

private:
    std::vector<Handle<UICellAssetBase>> _rootCells;
    int _totalCellCount = 0;
};

} // namespace Quill::Trellis
