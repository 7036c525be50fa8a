#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Events/Event.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Save/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Cells/UICell.h"

#include <string>

namespace Quill::FW2 {

class WorkerIdentifier;

/// The fixed part of a worker's card model: the worker, its name and the kind of card that shows it.
class WorkerSelectionCellBase : public UICell {
public:
    explicit WorkerSelectionCellBase(const Ref<WorkerIdentifier>& identifier) : _identifier(identifier) {}

    const Ref<WorkerIdentifier>& Identifier() const { return _identifier; }
    std::string WorkerKey() const;
    Ref<IWorkerConfig> WorkerConfig() const;
    std::string WorkerShortName() const;

    bool ReusesContainer() const override { return true; }
    void SetContainerReuseIdentifier(const std::string& /*reuseIdentifier*/) override {}

private:
    Ref<WorkerIdentifier> _identifier;
};

/// An acquired worker's card on the summon-workers screen, which a tap equips or takes off. Whether one more may be
/// equipped is the data source's to say.
class WorkerSelectionCell final : public WorkerSelectionCellBase {
public:
    static constexpr char ReuseIdentifier[] = "worker_selection_cell";

    explicit WorkerSelectionCell(const Ref<WorkerIdentifier>& identifier);

    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }

    bool IsSelected() const { return _isSelected; }
    /// The record as it was when the card was made.
    const Ref<IWorkerSaveData>& WorkerSaveData() const { return _workerSaveData; }
    int WorkerLevel() const;
    int CurrentProficiency() const;
    /// The points for the next level alone; -1 past the table.
    int TargetProficiency() const;

    const Function<bool()>& CanSelectWorkerDelegate() const { return _canSelectWorkerDelegate; }
    void SetCanSelectWorkerDelegate(Function<bool()> canSelect) { _canSelectWorkerDelegate = std::move(canSelect); }
    Event<std::string>& OnWorkerSelected() { return _onWorkerSelected; }
    Event<std::string>& OnWorkerDeselected() { return _onWorkerDeselected; }

    void InvokeClicked();
    void InvokeSelected();
    void InvokeDeselected();

private:
    bool _isSelected = false;
    Ref<IWorkerSaveData> _workerSaveData;
    Event<std::string> _onWorkerSelected;
    Event<std::string> _onWorkerDeselected;
    Function<bool()> _canSelectWorkerDelegate;
};

/// A card of a worker not acquired yet; a tap only opens the worker's detail window.
class WorkerSelectionLockedCell final : public WorkerSelectionCellBase {
public:
    static constexpr char ReuseIdentifier[] = "worker_selection_locked_cell";

    using WorkerSelectionCellBase::WorkerSelectionCellBase;

    std::string ContainerReuseIdentifier() const override { return ReuseIdentifier; }
};

} // namespace Quill::FW2
