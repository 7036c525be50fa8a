#pragma once

#include "FW2/Core/Save/Triggers/DailyTriggerRecords.h"
#include "FW2/Core/Save/Triggers/GiftTriggerRecords.h"
#include "FW2/Core/Save/Triggers/RefillTriggerRecords.h"

#include <string_view>

namespace Quill::FW2 {

/// The branch of a save that holds a record for each scheduled trigger.
class PlayerTriggersData final : public BaseVersionedMessagePackMap {
public:
    static void Describe(TypeBuilder<PlayerTriggersData>& type);

    PlayerTriggersData();

    const KeyedList<ITriggerData>& Triggers() const { return _scheduledTriggers; }
    Ref<ITriggerData> GetTrigger(std::string_view key) const { return _scheduledTriggers.GetData(key); }

    /// Misses a record that is no `TData`.
    template <class TData>
    bool TryGetTrigger(std::string_view key, Ref<TData>& trigger) const {
        trigger = GetTrigger(key).As<TData>();
        return static_cast<bool>(trigger);
    }

    /// Makes the record that goes with the config's class; false when none does. Look the key up first: if it is
    /// taken, the new record is handed out but not kept.
    bool InitializeTrigger(const Ref<ITriggerDefinition>& definition, Ref<ITriggerData>& trigger);
    /// False for no record, and when its key is taken.
    bool AddTrigger(const Ref<ITriggerData>& trigger);
    bool TryRemoveTrigger(std::string_view key);
    void RemoveTrigger(std::string_view key) { TryRemoveTrigger(key); }

private:
    void ForEachChild(const ChildVisitor& visit) const override { visit(_scheduledTriggers); }

    KeyedList<ITriggerData> _scheduledTriggers;
};

/// The kinds of scheduled trigger. A case's key is in the players' files: never change or reuse one.
const RecordUnion& TriggerUnion();

} // namespace Quill::FW2
