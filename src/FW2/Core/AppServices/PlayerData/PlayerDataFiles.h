#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileSaver.h"

namespace Quill::FW2 {

/// Reads a slot's save and its summary. Any other type is a `NotSupportedError`.
class PlayerDataLoader final : public UniversalFileLoader {
public:
    LoadFileResult LoadFileOfType(RecordType type, const std::string& filePath,
                                  KeyFileSide keySide = KeyFileSide::File) override;
    Task<LoadFileResult> LoadFileOfTypeAsync(RecordType type, std::string filePath, CancellationToken token = {},
                                             KeyFileSide keySide = KeyFileSide::File) override;
};

/// Writes and deletes a slot's save and its summary. Any other type, or a record that is not of the named type, is a
/// `NotSupportedError`.
class PlayerDataSaver final : public UniversalFileSaver {
public:
    SaveFileResult SaveFileOfType(RecordType type, const std::string& filePath, const AnyValue& saveData) override;
    Task<SaveFileResult> SaveFileOfTypeAsync(RecordType type, std::string filePath, AnyValue saveData,
                                             CancellationToken token = {}) override;
    DeleteFileResult DeleteFileOfType(RecordType type, const std::string& filePath) override;
    Task<DeleteFileResult> DeleteFileOfTypeAsync(RecordType type, std::string filePath,
                                                 CancellationToken token = {}) override;
};

} // namespace Quill::FW2
