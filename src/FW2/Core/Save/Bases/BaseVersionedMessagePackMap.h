#pragma once

#include "FW2/Core/Save/Bases/ParentRecord.h"
#include "FW2/Core/Save/Bases/PropertyNotifier.h"
#include "FW2/Core/Save/Fwd.h"
#include "Trellis/Serialization/Records/VersionedMessagePackMap.h"

#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quill::FW2 {

/// Base of the records below a save's root. It keeps their lists in step with observation, dirtiness and
/// announcements. docs/save-format.md says how to add a record.
class BaseVersionedMessagePackMap : public ParentRecord<VersionedRecord>, public PropertyNotifier {
public:
    static void Describe(TypeBuilder<BaseVersionedMessagePackMap>& type);

protected:
    BaseVersionedMessagePackMap();

    /// As `Change`, but announces the property before it becomes dirty.
    template <class Field, class Value>
    void ChangeAndAnnounce(Field& field, Value&& value, const char* propertyName) {
        if (field == value) {
            return;
        }
        field = std::forward<Value>(value);
        OnPropertyChanged(propertyName);
        SetDirty(true);
    }

    /// Becomes dirty where an edit changed something, and answers whether it did.
    bool DirtyIfChanged(bool changed) {
        if (changed) {
            SetDirty(true);
        }
        return changed;
    }

    /// Observes a new child and becomes dirty.
    void OnAdded(const Ref<MessagePackData>& record);
    void OnRemoved(const Ref<MessagePackData>& record);

    /// Makes sure that there is a record with the key of `initializedData`, and hands out the one that is held. False
    /// when there was one already.
    template <class T>
    bool InitializeData(KeyedList<T>& list, const std::type_identity_t<Ref<T>>& initializedData, Ref<T>& data) {
        const bool isAdded = TryAddRecord(list, initializedData);
        data = list.GetData(initializedData->Key());
        return isAdded;
    }

    /// False when its key is taken. Otherwise appends, observes, dirties and announces; a numbered list announces
    /// twice.
    template <class T>
    bool TryAddRecord(KeyedList<T>& list, const std::type_identity_t<Ref<T>>& record) {
        return TryAddKeyed(list, record->Key(), record, typeid(T));
    }

    /// False when the key is not held. Otherwise removes, unobserves, dirties and announces.
    template <class T>
    bool TryRemoveRecord(KeyedList<T>& list, std::string_view key) {
        return TryRemoveKeyed(list, key, typeid(T));
    }

    // For a list without keys. These two announce nothing.
    void AddRecord(RecordListBase& list, const Ref<MessagePackData>& record);
    bool RemoveRecord(RecordListBase& list, const Ref<MessagePackData>& record);

    /// Empties a list and lets go of its records, without becoming dirty or announcing it.
    void ClearRecords(RecordListBase& list);

private:
    bool TryAddKeyed(RecordListBase& list, std::string_view key, const Ref<MessagePackData>& record,
                     const std::type_info& element);
    bool TryRemoveKeyed(RecordListBase& list, std::string_view key, const std::type_info& element);
};

} // namespace Quill::FW2
