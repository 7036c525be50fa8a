/*
 * Builds the cards from the provider's unlocked and locked workers and passes the unlocked cards'
 * events on to one callback for selection and one for deselection. Unlocked cards are kept three
 * ways: in _cells for display order, in _unlockedCells for subscribing and in _cellsDict for
 * lookup by key. Locked cards are in _cells alone, so they cannot be selected through this class.
 * Initialize marks the saved loadout first and subscribes last; after that, subscriptions follow
 * enabling and disabling.
 */
#include "FW2/Core/Roster/Workers/WorkerSelectionDataSource.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Roster/Workers/WorkerDataProvider.h"
#include "FW2/Core/Roster/Workers/WorkerSelectionCell.h"

namespace Quill::FW2 {

QUILL_REGISTER(WorkerSelectionDataSource, UIEnumerableCellDataSourceBase);

void WorkerSelectionDataSource::Describe(TypeBuilder<WorkerSelectionDataSource>& type) {
    using Self = WorkerSelectionDataSource;
    type.Field<&Self::_dataProvider>("dataProvider")
        .Method<&Self::Initialize>("Initialize")
        .Method<&Self::OnCellDeselect>("OnCellDeselect");
}

WorkerSelectionDataSource::WorkerSelectionDataSource() = default;
WorkerSelectionDataSource::~WorkerSelectionDataSource() = default;

void WorkerSelectionDataSource::OnEnable() {
    SubscribeToCells();
}

void WorkerSelectionDataSource::OnDisable() {
    UnsubscribeToCells();
}

void WorkerSelectionDataSource::Initialize() {
    // Building the cards twice would list every worker twice, under keys that must stay unique.
    if (_isInitialized || !_dataProvider) {
        return;
    }
    // Set only once a provider is present, so a call made without one can be repeated later and
    // still build the cards.
    _isInitialized = true;
    for (const Ref<WorkerIdentifier>& worker : _dataProvider->UnlockedWorkers()) {
        const Ref<WorkerSelectionCell> cell = New<WorkerSelectionCell>(worker);
        cell->Initialize();
        _cells.push_back(cell);
        _unlockedCells.push_back(cell);
        _cellsDict.Add(cell->WorkerKey(), cell);
    }
    for (const Ref<WorkerIdentifier>& worker : _dataProvider->LockedWorkers()) {
        const Ref<WorkerSelectionLockedCell> cell = New<WorkerSelectionLockedCell>(worker);
        cell->Initialize();
        _cells.push_back(cell);
    }
    // No handler listens yet, so the saved loadout only marks its cards.
    for (const Ref<WorkerIdentifier>& worker : _dataProvider->EquippedWorkers()) {
        Ref<WorkerSelectionCell> cell;
        // An equipped worker without an unlocked card in this list is passed over.
        if (_cellsDict.TryGet(worker->WorkerKey(), cell)) {
            cell->InvokeSelected();
        }
    }
    // Needed when the component was enabled before its cards existed, since OnEnable then had
    // nothing to subscribe to.
    SubscribeToCells();
}

UICellList WorkerSelectionDataSource::Cells() const {
    return UICellList(_cells.begin(), _cells.end());
}

void WorkerSelectionDataSource::SetCells(const UICellList& cells) {
    // Replaces the displayed list only. Lookup by key and the subscriptions go on using the cards
    // that Initialize built.
    _cells.clear();
    for (const Handle<IUICell>& cell : cells) {
        _cells.push_back(Ref<IUICell>(cell));
    }
}

bool WorkerSelectionDataSource::TryGetCell(const std::string& workerKey, Ref<WorkerSelectionCell>& cell) const {
    return _cellsDict.TryGet(workerKey, cell);
}

bool WorkerSelectionDataSource::CanSelectWorker() const {
    // The comparison is strict because it asks about room for one more: with two of three equipped
    // the answer is yes, with three it is no. Without a provider it is no as well.
    return _dataProvider && _dataProvider->EquippedWorkersCount() < WorkerDataProvider::MAX_WORKER_COUNT;
}

void WorkerSelectionDataSource::OnWorkerSelect(std::string workerKey) {
    Ref<WorkerSelectionCell> cell;
    // Turns the card's key back into the identifier the controller works with. An unknown key, or
    // no callback set, drops the event.
    if (_cellsDict.TryGet(workerKey, cell) && _onWorkerSelected) {
        _onWorkerSelected(cell->Identifier());
    }
}

void WorkerSelectionDataSource::OnWorkerDeselect(std::string workerKey) {
    Ref<WorkerSelectionCell> cell;
    if (_cellsDict.TryGet(workerKey, cell) && _onWorkerDeselected) {
        _onWorkerDeselected(cell->Identifier());
    }
}

void WorkerSelectionDataSource::OnCellDeselect(const std::string& workerKey) {
    Ref<WorkerSelectionCell> cell;
    if (!workerKey.empty() && _cellsDict.TryGet(workerKey, cell)) {
        // Changes the card alone; its deselection event then runs through OnWorkerDeselect to the
        // controller, which frees the place and unequips the worker.
        cell->InvokeDeselected();
    }
}

void WorkerSelectionDataSource::SubscribeToCells() {
    for (const Ref<WorkerSelectionCell>& cell : _unlockedCells) {
        const Handle<WorkerSelectionDataSource> self = this;
        cell->SetCanSelectWorkerDelegate([self] { return self && self->CanSelectWorker(); });
        // OnEnable and Initialize can both reach this for the same cards, so the handlers are
        // resubscribed instead of being added a second time.
        cell->OnWorkerSelected().Resubscribe(this, &WorkerSelectionDataSource::OnWorkerSelect);
        cell->OnWorkerDeselected().Resubscribe(this, &WorkerSelectionDataSource::OnWorkerDeselect);
    }
}

void WorkerSelectionDataSource::UnsubscribeToCells() {
    for (const Ref<WorkerSelectionCell>& cell : _unlockedCells) {
        cell->SetCanSelectWorkerDelegate({});
        cell->OnWorkerSelected().Unsubscribe(this, &WorkerSelectionDataSource::OnWorkerSelect);
        cell->OnWorkerDeselected().Unsubscribe(this, &WorkerSelectionDataSource::OnWorkerDeselect);
    }
}

} // namespace Quill::FW2
