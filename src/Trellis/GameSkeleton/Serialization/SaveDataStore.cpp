/*
 * Holds records by key and reports outcomes as codes. `Store` keeps a record under one key at
 * most, and both forms of `Remove` return the record they took out.
 */
#include "Trellis/GameSkeleton/Serialization/SaveDataStore.h"

namespace Quill::Trellis {

std::string SaveDataStore::KeyOf(const Ref<IManagedData>& saveData) const {
    for (const auto& [key, stored] : _saveData) {
        if (stored == saveData) {
            return key;
        }
    }
    return {};
}

StoreSaveDataResultCode SaveDataStore::Store(const std::string& key, const Ref<IManagedData>& saveData) {
    if (key.empty() || HasKey(key)) {
        return StoreSaveDataResultCode::InvalidKey;
    }
    // Moves a record that is already held: stored as "a" and then as "b", it is found under "b"
    // only. The key is checked before this, so a refused store leaves the old entry alone.
    Remove(saveData);
    _saveData.Add(key, saveData);
    return StoreSaveDataResultCode::Success;
}

SaveDataStore::Found SaveDataStore::Fetch(RecordType type, const std::string& key) const {
    if (key.empty()) {
        return {.ResultCode = FetchSaveDataResultCode::InvalidKey};
    }
    const Ref<IManagedData>* stored = _saveData.Find(key);
    if (!stored) {
        return {.ResultCode = FetchSaveDataResultCode::NotFound, .Key = key};
    }
    if (!RecordType::OfValue(*stored).Is(type)) {
        return {.ResultCode = FetchSaveDataResultCode::TypeMismatch, .Key = key};
    }
    return {.SaveData = *stored, .Key = key};
}

SaveDataStore::Found SaveDataStore::Remove(RecordType type, const std::string& key) {
    // Fetched before the entry goes, so the result still holds the record.
    const Found found = Fetch(type, key);
    if (found.ResultCode == FetchSaveDataResultCode::Success) {
        _saveData.Remove(key);
    }
    return found;
}

SaveDataStore::Found SaveDataStore::Remove(const Ref<IManagedData>& saveData) {
    const std::string key = KeyOf(saveData);
    // An unknown record has the key "", which `Store` never accepts, so nothing is removed.
    if (!_saveData.Remove(key)) {
        return {.ResultCode = RemoveSaveDataResultCode::NotFound};
    }
    return {.SaveData = saveData, .Key = key};
}

} // namespace Quill::Trellis
