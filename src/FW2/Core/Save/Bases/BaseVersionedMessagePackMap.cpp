/*
 * Keeps a record's child lists consistent with its subscriptions, its dirty flag and its
 * announcements. The keyed operations check the key, hand the edit to AddRecord or RemoveRecord,
 * and announce only after the list has changed. Those two also serve lists without keys, where
 * nothing is announced.
 */
#include "FW2/Core/Save/Bases/BaseVersionedMessagePackMap.h"

#include "Engine/Core/TypeNames.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"

namespace Quill::FW2 {

namespace {

std::string ElementTypeName(const RecordListBase& list, const std::type_info& element) {
    // Records in a union list are all announced under the union's name, whatever their class.
    return list.Union() ? list.Union()->Name() : ShortTypeName(element);
}

} // namespace

QUILL_REGISTER(BaseVersionedMessagePackMap, MessagePackData);

void BaseVersionedMessagePackMap::Describe(TypeBuilder<BaseVersionedMessagePackMap>& type) {
    KeyTable(type).Row<&BaseVersionedMessagePackMap::_instanceVersion>("type_ver");
    type.AfterLoad<&BaseVersionedMessagePackMap::OnFieldsReplaced>();
}

BaseVersionedMessagePackMap::BaseVersionedMessagePackMap() : ParentRecord(TypeOf<BaseVersionedMessagePackMap>()) {}

void BaseVersionedMessagePackMap::OnAdded(const Ref<MessagePackData>& record) {
    Observe(record);
    SetDirty(true);
}

void BaseVersionedMessagePackMap::OnRemoved(const Ref<MessagePackData>& record) {
    Unobserve(record);
    SetDirty(true);
}

void BaseVersionedMessagePackMap::AddRecord(RecordListBase& list, const Ref<MessagePackData>& record) {
    // Observed first: a record that is held already must not get a second entry, which would be saved twice.
    Observe(record);
    list.Append(record);
    SetDirty(true);
}

bool BaseVersionedMessagePackMap::RemoveRecord(RecordListBase& list, const Ref<MessagePackData>& record) {
    // A record that was not in the list leaves the subscriptions and the dirty flag untouched.
    if (!list.Remove(record)) {
        return false;
    }
    OnRemoved(record);
    return true;
}

void BaseVersionedMessagePackMap::ClearRecords(RecordListBase& list) {
    const ChildVisitor unobserve([this](const Ref<MessagePackData>& record) { Unobserve(record); });
    // Has to precede Clear: the visitor walks the list's entries, and an emptied list would leave
    // the subscriptions behind.
    unobserve(list);
    list.Clear();
}

bool BaseVersionedMessagePackMap::TryAddKeyed(RecordListBase& list, std::string_view key,
                                              const Ref<MessagePackData>& record, const std::type_info& element) {
    if (list.FindByKey(key)) {
        return false;
    }
    AddRecord(list, record);
    // By now the record is in the list and this one is dirty, so listeners see the finished state.
    const std::string added = GetOnAddedPropertyName(ElementTypeName(list, element));
    // A numbered list raises the same name here and again below, so handlers must tolerate running
    // twice for one record.
    if (list.IsNumbered()) {
        OnPropertyChanged(added);
    }
    OnPropertyChanged(added);
    return true;
}

bool BaseVersionedMessagePackMap::TryRemoveKeyed(RecordListBase& list, std::string_view key,
                                                 const std::type_info& element) {
    if (!RemoveRecord(list, list.FindByKey(key))) {
        return false;
    }
    OnPropertyChanged(GetOnRemovedPropertyName(ElementTypeName(list, element)));
    return true;
}

} // namespace Quill::FW2
