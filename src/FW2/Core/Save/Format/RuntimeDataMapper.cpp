/*
 * Refills a look-up from a saved list in list order, after clearing what it held before. The
 * overloads differ in what they take from an entry and in how they treat repeats.
 */
#include "FW2/Core/Save/Format/RuntimeDataMapper.h"

#include "Vellum/Framework/Contracts.h"

namespace Quill::FW2 {

void RuntimeDataMapper::Map(const SavedRecords& list, OrderedMap<std::string, Ref<MessagePackData>>& byKey) {
    if (!list) {
        return;
    }
    byKey.clear();
    for (const Ref<MessagePackData>& record : *list) {
        const std::string key = record ? record.Cast<IHasKey>()->Key() : "";
        // The empty text covers both a null entry and a record without a key.
        if (!key.empty()) {
            byKey.Add(key, record);
        }
    }
}

void RuntimeDataMapper::Map(const SavedRecords& list, OrderedMap<int, Ref<MessagePackData>>& byIndex) {
    if (!list) {
        return;
    }
    byIndex.clear();
    for (const Ref<MessagePackData>& record : *list) {
        const int index = record ? record.Cast<IHasIndex>()->Index() : -1;
        if (index >= 0) {
            // Assigns instead of adding, so a repeated index replaces the earlier record and does
            // not throw.
            byIndex[index] = record;
        }
    }
}

void RuntimeDataMapper::Map(const SavedTextList& list, OrderedSet<std::string>& set) {
    if (!list) {
        return;
    }
    set.clear();
    for (const SavedText& text : *list) {
        if (text) {
            set.Add(*text);
        }
    }
}

} // namespace Quill::FW2
