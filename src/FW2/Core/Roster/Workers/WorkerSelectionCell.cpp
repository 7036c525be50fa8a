/*
 * Holds the selection state and progress figures behind a worker's card. A tap goes through
 * InvokeClicked, which asks the delegate before selecting, while InvokeSelected and
 * InvokeDeselected set the state directly. Listeners hear of a change through the two events,
 * raised after _isSelected has been updated.
 */
#include "FW2/Core/Roster/Workers/WorkerSelectionCell.h"

#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/Workers/WorkerConfig.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Events/Channels.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/InLevel/Workers/WorkerBehaviour.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"

namespace Quill::FW2 {

std::string WorkerSelectionCellBase::WorkerKey() const {
    return _identifier ? _identifier->WorkerKey() : std::string();
}

Ref<IWorkerConfig> WorkerSelectionCellBase::WorkerConfig() const {
    return _identifier ? _identifier->Config() : nullptr;
}

std::string WorkerSelectionCellBase::WorkerShortName() const {
    const Ref<IWorkerConfig> config = WorkerConfig();
    return config ? config->ShortName().GetLocalizedString() : std::string();
}

// The save record is fetched once, and the level and proficiency are read from it. Without a
// record both are 0.
WorkerSelectionCell::WorkerSelectionCell(const Ref<WorkerIdentifier>& identifier)
    : WorkerSelectionCellBase(identifier), _workerSaveData(identifier ? identifier->FetchSaveData() : nullptr) {}

int WorkerSelectionCell::WorkerLevel() const {
    return _workerSaveData ? _workerSaveData->Level() : 0;
}

int WorkerSelectionCell::CurrentProficiency() const {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    const Ref<WorkerPPDefinition> points = config ? config->Progression()->WorkerPP() : nullptr;
    Ref<CountableResourceData> resource;
    if (!_workerSaveData || !points || !_workerSaveData->TryGetResource(points, resource)) {
        return 0;
    }
    return resource->Quantity();
}

int WorkerSelectionCell::TargetProficiency() const {
    const Ref<IGameConfig> config = GameSessionUtility::GetGameConfig();
    int required = -1;
    // A worker at level 3 is looked up as level 4; one without a record counts as level 0 and is
    // looked up as level 1.
    if (!config || !config->Progression()->TryGetRequiredWorkerPP(WorkerLevel() + 1, required)) {
        return -1;
    }
    return required;
}

void WorkerSelectionCell::InvokeClicked() {
    // Taking a worker off needs no permission, so it works even when no more may be equipped.
    // Without a delegate, a tap cannot select.
    if (_isSelected) {
        _isSelected = false;
        _onWorkerDeselected.Raise(WorkerKey());
        return;
    }
    if (!_canSelectWorkerDelegate || !_canSelectWorkerDelegate()) {
        return;
    }
    _isSelected = true;
    _onWorkerSelected.Raise(WorkerKey());
    if (!_workerSaveData) {
        return;
    }
    // The screen saves on leaving only if a newly acquired worker was looked at.
    OnCardClickedEventData clicked;
    // Read before SetIsNew(false) below, or the event would always report false.
    clicked.wasNew = _workerSaveData->IsNew();
    PatronWorkerUIEventBroadcaster::Publish(clicked);
    _workerSaveData->SetIsNew(false);
}

void WorkerSelectionCell::InvokeSelected() {
    // Repeated calls raise no second event. The delegate is not asked and the new mark stays.
    if (_isSelected) {
        return;
    }
    _isSelected = true;
    _onWorkerSelected.Raise(WorkerKey());
}

void WorkerSelectionCell::InvokeDeselected() {
    if (!_isSelected) {
        return;
    }
    _isSelected = false;
    _onWorkerDeselected.Raise(WorkerKey());
}

} // namespace Quill::FW2
