/*
 * Puts a type check in front of the universal loader and saver, so that only a slot's save and its
 * summary pass through. Each override checks first and then hands the same arguments to its base
 * class, which does the file work; a refused call therefore touches no file.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataFiles.h"

#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveMeta.h"

namespace Quill::FW2 {

namespace {

/// `held` is the type of the record in hand, where there is one.
void RequireSlotFileType(RecordType type, RecordType held) {
    // Both tests are needed on a save: naming `PlayerSaveMeta` while handing over a
    // `PlayerSaveData` passes the first, and only the second stops it from being written as the
    // wrong type.
    const bool isSlotFile = type == RecordType::Of<PlayerSaveData>() || type == RecordType::Of<PlayerSaveMeta>();
    if (!isSlotFile || held != type) {
        throw NotSupportedError("Type " + type.FullName() + " is not supported.");
    }
}

// With no record in hand the type is compared with itself, which leaves only the first test.
void RequireSlotFileType(RecordType type) {
    RequireSlotFileType(type, type);
}

} // namespace

QUILL_REGISTER(PlayerDataLoader, UniversalFileLoader);
QUILL_REGISTER(PlayerDataSaver, UniversalFileSaver);

LoadFileResult PlayerDataLoader::LoadFileOfType(RecordType type, const std::string& filePath, KeyFileSide keySide) {
    RequireSlotFileType(type);
    return UniversalFileLoader::LoadFileOfType(type, filePath, keySide);
}

// The path is taken by value because the coroutine may outlive the caller's string.
Task<LoadFileResult> PlayerDataLoader::LoadFileOfTypeAsync(RecordType type, std::string filePath,
                                                           CancellationToken token, KeyFileSide keySide) {
    RequireSlotFileType(type);
    co_return co_await UniversalFileLoader::LoadFileOfTypeAsync(type, filePath, token, keySide);
}

// The record's own type is read from the value, so the caller's named type is not taken on its
// word.
SaveFileResult PlayerDataSaver::SaveFileOfType(RecordType type, const std::string& filePath, const AnyValue& saveData) {
    RequireSlotFileType(type, RecordType::OfValue(saveData));
    return UniversalFileSaver::SaveFileOfType(type, filePath, saveData);
}

Task<SaveFileResult> PlayerDataSaver::SaveFileOfTypeAsync(RecordType type, std::string filePath, AnyValue saveData,
                                                          CancellationToken token) {
    RequireSlotFileType(type, RecordType::OfValue(saveData));
    co_return co_await UniversalFileSaver::SaveFileOfTypeAsync(type, filePath, saveData, token);
}

DeleteFileResult PlayerDataSaver::DeleteFileOfType(RecordType type, const std::string& filePath) {
    RequireSlotFileType(type);
    return UniversalFileSaver::DeleteFileOfType(type, filePath);
}

Task<DeleteFileResult> PlayerDataSaver::DeleteFileOfTypeAsync(RecordType type, std::string filePath,
                                                              CancellationToken token) {
    RequireSlotFileType(type);
    co_return co_await UniversalFileSaver::DeleteFileOfTypeAsync(type, filePath, token);
}

} // namespace Quill::FW2
