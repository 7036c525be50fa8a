#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/ManagedData.h"

#include <string>

namespace Quill::Trellis {

/// The records that the save-data service holds in memory, each under one key at most. It never touches the disk.
class SaveDataStore final {
public:
    using Found = FetchSaveDataResult<IManagedData>;

    bool HasKey(const std::string& key) const { return _saveData.Contains(key); }
    /// Empty for a record that is not stored.
    std::string KeyOf(const Ref<IManagedData>& saveData) const;

    /// Refuses a key that is empty or taken. A record that is stored already moves to the new key.
    StoreSaveDataResultCode Store(const std::string& key, const Ref<IManagedData>& saveData);
    Found Fetch(RecordType type, const std::string& key) const;
    Found Remove(RecordType type, const std::string& key);
    Found Remove(const Ref<IManagedData>& saveData);

private:
    OrderedMap<std::string, Ref<IManagedData>> _saveData;
};

} // namespace Quill::Trellis
