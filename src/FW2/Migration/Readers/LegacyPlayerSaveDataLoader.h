#pragma once

#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"

namespace Quill::FW2 {

/// Loads the previous version's player file into its legacy root, through the stages that scene data gives it. Any
/// other type is a `NotSupportedError`.
class LegacyPlayerSaveDataLoader final : public UniversalFileLoader {
public:
    LoadFileResult LoadFileOfType(RecordType type, const std::string& filePath,
                                  KeyFileSide keySide = KeyFileSide::File) override;
    Task<LoadFileResult> LoadFileOfTypeAsync(RecordType type, std::string filePath, CancellationToken token = {},
                                             KeyFileSide keySide = KeyFileSide::File) override;
};

} // namespace Quill::FW2
