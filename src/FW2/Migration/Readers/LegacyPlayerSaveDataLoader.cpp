/*
 * Both overloads check the requested type first and then leave the work to the base loader, so a
 * foreign type is refused before the file is touched.
 */
#include "FW2/Migration/Readers/LegacyPlayerSaveDataLoader.h"

#include "FW2/Legacy/PlayerSaveData.h"

namespace Quill::FW2 {

namespace {

void RequireLegacyRoot(RecordType type) {
    if (type != RecordType::Of<Legacy::PlayerSaveData>()) {
        throw NotSupportedError("Type " + type.FullName() + " is not supported.");
    }
}

} // namespace

QUILL_REGISTER(LegacyPlayerSaveDataLoader, UniversalFileLoader);

LoadFileResult LegacyPlayerSaveDataLoader::LoadFileOfType(RecordType type, const std::string& filePath,
                                                          KeyFileSide keySide) {
    RequireLegacyRoot(type);
    return UniversalFileLoader::LoadFileOfType(type, filePath, keySide);
}

// The path is taken by value, which keeps it alive in the coroutine while the base loader is
// awaited.
Task<LoadFileResult> LegacyPlayerSaveDataLoader::LoadFileOfTypeAsync(RecordType type, std::string filePath,
                                                                     CancellationToken token, KeyFileSide keySide) {
    RequireLegacyRoot(type);
    co_return co_await UniversalFileLoader::LoadFileOfTypeAsync(type, filePath, token, keySide);
}

} // namespace Quill::FW2
