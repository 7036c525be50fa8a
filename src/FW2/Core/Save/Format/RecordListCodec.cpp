/*
 * Converts record lists from and to JSON, and clones them. `Read` and `Copy` finish a whole vector
 * before they pass it to `Assign`, which also rebuilds the look-ups. An absent list is a JSON
 * null, which keeps it apart from an empty array.
 */
#include "FW2/Core/Save/Format/RecordListCodec.h"

#include "Engine/Reflection/Cloner.h"
#include "Engine/Reflection/Serialization.h"

#include <utility>

namespace Quill::FW2 {

void RecordListCodec::Read(ContentReader& reader, const Json& json, void* value) const {
    if (json.IsNull()) {
        _locate(value).Assign(std::nullopt);
        return;
    }
    const std::vector<Json>& items = json.Items();
    std::vector<Ref<MessagePackData>> entries(items.size());
    for (std::size_t index = 0; index < items.size(); ++index) {
        // A null item leaves a null entry in its place, so the later records keep their positions.
        if (!items[index].IsNull()) {
            reader.At(std::to_string(index), [&] {
                entries[index] = reader.ReadOwned(items[index], _element, nullptr).Cast<MessagePackData>();
            });
        }
    }
    _locate(value).Assign(std::move(entries));
}

Json RecordListCodec::Write(const void* value) const {
    const SavedRecords& entries = EntriesOf(value);
    if (!entries) {
        return {};
    }
    Json list = Json::MakeArray();
    for (const Ref<MessagePackData>& entry : *entries) {
        list.Add(entry ? WriteWithType(*entry) : Json());
    }
    return list;
}

void RecordListCodec::Copy(Cloner& cloner, const void* from, void* to) const {
    // This copies only the references. The loop then swaps each for a clone, so the source list
    // keeps its own records.
    SavedRecords entries = EntriesOf(from);
    if (entries) {
        for (Ref<MessagePackData>& entry : *entries) {
            entry = entry ? cloner.CloneOwned(*entry).Cast<MessagePackData>() : nullptr;
        }
    }
    _locate(to).Assign(std::move(entries));
}

} // namespace Quill::FW2
