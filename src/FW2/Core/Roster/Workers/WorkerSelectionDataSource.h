#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Function.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICellDataSource.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

class WorkerDataProvider;
class WorkerIdentifier;
class WorkerSelectionCell;

/// The cards of the summon-workers list: the chapter's acquired workers first, then its locked ones. It keeps the
/// limit of three equipped workers, and tells its controller which card was chosen or let go.
class WorkerSelectionDataSource final : public UIEnumerableCellDataSourceBase {
public:
    static void Describe(TypeBuilder<WorkerSelectionDataSource>& type);

    WorkerSelectionDataSource();
    ~WorkerSelectionDataSource() override;

    /// Builds the cards once; the list calls it when it indexes its cells.
    void Initialize() override;
    UICellList Cells() const override;
    void SetCells(const UICellList& cells) override;

    bool CanSelectWorker() const;
    void OnWorkerSelect(std::string workerKey);
    void OnWorkerDeselect(std::string workerKey);
    /// From a place of the equipped workers: lets go of that worker's card, which takes the worker off.
    void OnCellDeselect(const std::string& workerKey);

    void SetOnWorkerSelected(Action<Ref<WorkerIdentifier>> callback) { _onWorkerSelected = std::move(callback); }
    void SetOnWorkerDeselected(Action<Ref<WorkerIdentifier>> callback) { _onWorkerDeselected = std::move(callback); }
    const Handle<WorkerDataProvider>& DataProvider() const { return _dataProvider; }
    bool TryGetCell(const std::string& workerKey, Ref<WorkerSelectionCell>& cell) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SubscribeToCells();
    void UnsubscribeToCells();

    Handle<WorkerDataProvider> _dataProvider;
    std::vector<Ref<IUICell>> _cells;
    std::vector<Ref<WorkerSelectionCell>> _unlockedCells;
    OrderedMap<std::string, Ref<WorkerSelectionCell>> _cellsDict;
    Action<Ref<WorkerIdentifier>> _onWorkerSelected;
    Action<Ref<WorkerIdentifier>> _onWorkerDeselected;
    bool _isInitialized = false;
};

} // namespace Quill::FW2
