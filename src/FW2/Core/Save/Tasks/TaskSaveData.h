#pragma once

#include "FW2/Core/Economy/Tasks/TaskConfig.h"
#include "FW2/Core/Save/Tasks/TaskTierSaveData.h"

#include <cstdint>
#include <vector>

namespace Quill::FW2 {

/// The player's progress in a quest, an epic or a daily quest: a total, and a record for each tier reached.
///
/// A tier's record is found by its position in the list, so tiers must be initialised in order. The `TTier` of an
/// operation is `ITaskTierData`, or the task's own `TierData`.
class TaskSaveData : public KeyedVersionedMessagePackMap {
public:
    std::int64_t TotalProgress() const { return _totalProgress; }
    /// Announced as "TotalProgress", even when it is the same.
    void SetTotalProgress(std::int64_t progress);

    virtual std::vector<Ref<ITaskTierData>> Tiers() const = 0;
    /// Empty until the tier is initialised.
    Ref<ITaskTierData> GetTier(const Ref<ITaskTier>& tier) const;

    template <class TTier>
    bool TryGetTier(const Ref<ITaskTier>& tier, Ref<TTier>& tierData) const {
        tierData = GetTier(tier).Cast<TTier>();
        return static_cast<bool>(tierData);
    }

    /// Hands out the tier's record; true when it had to be made.
    template <class TTier>
    bool InitializeTier(const Ref<ITaskTier>& tier, Ref<TTier>& tierData) {
        const Ref<ITaskTierData> added = AddTierIfMissing(tier);
        tierData = (added ? added : GetTier(tier)).template Cast<TTier>();
        return static_cast<bool>(added);
    }

protected:
    using KeyedVersionedMessagePackMap::KeyedVersionedMessagePackMap;

    void InitializeFirstTier(const Ref<ITaskConfig>& config);

    std::int64_t _totalProgress = 0;

private:
    virtual const RecordListBase& TierList() const = 0;
    virtual Ref<ITaskTierData> AppendTier(const Ref<ITaskTier>& tier) = 0;

    void ForEachChild(const ChildVisitor& visit) const final { visit(TierList()); }
    bool HasPositionOf(const Ref<ITaskTier>& tier) const;
    Ref<ITaskTierData> AddTierIfMissing(const Ref<ITaskTier>& tier);
};

/// A task whose tier records are of the class `TTier`.
template <class TTier>
class TaskSaveDataOf : public TaskSaveData {
public:
    using TierData = TTier;

    TaskSaveDataOf() = default;

    /// Starts with the record of its first tier, if it has one.
    template <class TDefinition>
    explicit TaskSaveDataOf(const Ref<TDefinition>& definition) : TaskSaveData(definition) {
        InitializeFirstTier(definition->Config());
    }

    std::vector<Ref<ITaskTierData>> Tiers() const final { return {_tiers.begin(), _tiers.end()}; }

protected:
    RecordList<TTier> _tiers;

private:
    const RecordListBase& TierList() const final { return _tiers; }

    Ref<ITaskTierData> AppendTier(const Ref<ITaskTier>& tier) final {
        const Ref<TTier> record = New<TTier>(tier);
        AddRecord(_tiers, record);
        return record;
    }
};

} // namespace Quill::FW2
