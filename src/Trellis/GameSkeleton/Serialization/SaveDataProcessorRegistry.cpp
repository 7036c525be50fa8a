/*
 * Finds the processor for a record type, using two maps for exact matches and one list as the
 * fallback. Content fills the list, and `MapListedProcessors` then enters it into the maps;
 * `Register` does both for a single processor. Data types and meta types are entered separately,
 * so a processor can be known by one of them alone.
 */
#include "Trellis/GameSkeleton/Serialization/SaveDataProcessorRegistry.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

void SaveDataProcessorRegistry::Describe(TypeBuilder<SaveDataProcessorRegistry>& type) {
    // Content may write a bare array: `[a, b]` is read as `{"listed": [a, b]}`, while any other
    // form passes unchanged.
    type.Field<&SaveDataProcessorRegistry::_saveDataProcessors>("listed").Shorthand(
        [](const Json& written) { return written.IsArray() ? Json::MakeObject({{"listed", written}}) : written; });
}

// Meant to run once: a second call would find the types taken and log an error for each.
void SaveDataProcessorRegistry::MapListedProcessors() {
    for (const Handle<SaveDataProcessor>& processor : _saveDataProcessors) {
        MapSaveDataProcessor(processor);
    }
}

void SaveDataProcessorRegistry::Register(const Handle<SaveDataProcessor>& processor) {
    if (MapSaveDataProcessor(processor)) {
        _saveDataProcessors.push_back(processor);
    }
}

void SaveDataProcessorRegistry::Deregister(RecordType type) {
    if (const Handle<SaveDataProcessor> byData = Find(SaveFileKind::Data, type)) {
        _saveDataProcessorsMap.erase(type);
        _saveMetaProcessorsMap.erase(byData->GetMetaType());
        Remove(_saveDataProcessors, byData);
    } else if (const Handle<SaveDataProcessor> byMeta = Find(SaveFileKind::Meta, type)) {
        _saveMetaProcessorsMap.erase(type);
        _saveDataProcessorsMap.erase(byMeta->GetDataType());
        Remove(_saveDataProcessors, byMeta);
    }
}

Handle<SaveDataProcessor> SaveDataProcessorRegistry::Find(SaveFileKind kind, RecordType type) const {
    const ProcessorMap& map = kind == SaveFileKind::Data ? _saveDataProcessorsMap : _saveMetaProcessorsMap;
    if (const auto entry = map.find(type); entry != map.end()) {
        return entry->second;
    }
    // No exact entry, so list order decides: with two processors listed, a search for
    // `IManagedData` gives the first whose data type derives from it.
    return FirstOrDefault(_saveDataProcessors, [kind, type](const Handle<SaveDataProcessor>& processor) {
        return processor && TypeOf(kind, *processor).Is(type);
    });
}

RecordType SaveDataProcessorRegistry::TypeOf(SaveFileKind kind, const SaveDataProcessor& processor) {
    return kind == SaveFileKind::Data ? processor.GetDataType() : processor.GetMetaType();
}

bool SaveDataProcessorRegistry::MapSaveDataProcessor(const Handle<SaveDataProcessor>& processor) {
    const auto enter = [&processor](ProcessorMap& map, RecordType type, RecordType managed) {
        // The kind is tested first, so a type of the wrong kind never gets into the map. `emplace`
        // does not overwrite, so the first processor of a type keeps it.
        if (type.Is(managed) && map.emplace(type, processor).second) {
            return true;
        }
        Log::Error(Format("Tried to register another SaveDataProcessor for {0} when it already has one assigned.",
                          type.FullName()));
        return false;
    };
    // Two separate statements, because a single `||` expression would skip the meta type once the
    // data type was entered.
    const bool hasData = enter(_saveDataProcessorsMap, processor->GetDataType(), RecordType::Of<IManagedData>());
    const bool hasMeta = enter(_saveMetaProcessorsMap, processor->GetMetaType(), RecordType::Of<IManagedMeta>());
    return hasData || hasMeta;
}

} // namespace Quill::Trellis
