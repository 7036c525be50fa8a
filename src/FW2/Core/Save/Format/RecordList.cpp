/*
 * Keeps the saved list of records and the look-ups by key and by index in step. The list is the
 * source: `Assign` rebuilds the look-ups from it, while `Append` and `Remove` update them along
 * with it.
 */
#include "FW2/Core/Save/Format/RecordList.h"

#include "Engine/Core/Collections/Collections.h"
#include "Vellum/Framework/Contracts.h"

#include <utility>

namespace Quill::FW2 {

std::size_t RecordListBase::size() const {
    return _entries ? CountIf(*_entries, [](const RefBase& entry) { return static_cast<bool>(entry); }) : 0;
}

MessagePackData* RecordListBase::FindByKey(std::string_view key) const {
    return _byKey.GetOrDefault(key).Get();
}

MessagePackData* RecordListBase::FindByIndex(int index) const {
    return _byIndex.GetOrDefault(index).Get();
}

void RecordListBase::MakePresent() {
    if (!_entries) {
        _entries.emplace();
    }
}

void RecordListBase::Assign(SavedRecords entries) {
    // Mapping an absent list leaves the look-ups alone, so without this the old records could
    // still be found.
    Clear();
    _entries = std::move(entries);
    MapListsToCollections();
}

void RecordListBase::Append(const Ref<MessagePackData>& record) {
    // Goes first because a repeated key throws here, before the index or the list has changed.
    if (_lookUps != LookUps::None) {
        _byKey.Add(record.Cast<IHasKey>()->Key(), record);
    }
    const int index = IsNumbered() ? record.Cast<IHasIndex>()->Index() : -1;
    if (index >= 0) {
        _byIndex[index] = record;
    }
    MakePresent();
    _entries->push_back(record);
}

bool RecordListBase::Remove(const Ref<MessagePackData>& record) {
    if (!record || !_entries || !Engine::Remove(*_entries, record)) {
        return false;
    }
    // Compares the record and not its key, so the entry goes even if the record now reports
    // another key.
    _byKey.RemoveIf([&record](const std::string&, const Ref<MessagePackData>& held) { return held == record; });
    // Rebuilt rather than erased: if two records share index 3, the later one hides the earlier,
    // which must be found again once the later is removed.
    if (IsNumbered()) {
        RuntimeDataMapper::Map(_entries, _byIndex);
    }
    return true;
}

void RecordListBase::Clear() {
    if (_entries) {
        _entries->clear();
    }
    _byKey.clear();
    _byIndex.clear();
}

std::size_t RecordListBase::NextPosition(std::size_t position) const {
    for (; _entries && position < _entries->size(); ++position) {
        if ((*_entries)[position]) {
            return position;
        }
    }
    return End;
}

MessagePackData* RecordListBase::EntryAt(std::size_t position) const {
    return _entries.value().at(position).Get();
}

void RecordListBase::MapListsToCollections() {
    if (_lookUps != LookUps::None) {
        RuntimeDataMapper::Map(_entries, _byKey);
    }
    if (IsNumbered()) {
        RuntimeDataMapper::Map(_entries, _byIndex);
    }
}

} // namespace Quill::FW2
