#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileLoader.h"

#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"
#include "Trellis/IO/Compression/StreamCompressorBehaviour.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/Security/StreamEncryptorBehaviour.h"
#include "Trellis/Security/StreamHashValidatorBehaviour.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::Trellis {

QUILL_REGISTER(UniversalFileLoader, FileLoader);

void UniversalFileLoader::Describe(TypeBuilder<UniversalFileLoader>& type) {
    type.Field<&UniversalFileLoader::_deserializer>("deserializer")
        .Field<&UniversalFileLoader::_decompressor>("decompressor")
        .Field<&UniversalFileLoader::_decryptor>("decryptor")
        .Field<&UniversalFileLoader::_validator>("validator")
        .Field<&UniversalFileLoader::_backupProvider>("backupProvider");
}

LoadFileResult UniversalFileLoader::LoadFileOfType(RecordType type, const std::string& filePath) {
    const LoadFileResult result = Read(type, filePath, {});
    if (!result.Success()) {
        return ReadBackups(type, result, {});
    }
    _onLoadedDelegate.InvokeIfSet({filePath});
    return result;
}

Task<LoadFileResult> UniversalFileLoader::LoadFileOfTypeAsync(RecordType type, std::string filePath,
                                                              CancellationToken token) {
    const LoadFileResult result = Read(type, filePath, token);
    if (!result.Success()) {
        co_return ReadBackups(type, result, token);
    }
    if (_onLoadedAsyncDelegate) {
        co_await _onLoadedAsyncDelegate({filePath});
    }
    co_return result;
}

LoadFileResult UniversalFileLoader::Read(RecordType type, const std::string& filePath,
                                         const CancellationToken& token) const {
    const FileStages stages{_decompressor, _decryptor, _validator};
    return FileLoadUtility::LoadObjectOfTypeFromFileAsync(filePath, type, _deserializer, stages, token).Result();
}

LoadFileResult UniversalFileLoader::ReadBackups(RecordType type, const LoadFileResult& failure,
                                                const CancellationToken& token) const {
    if (!_backupProvider) {
        return failure;
    }
    LoadFileResult result = failure;
    for (const std::string& backupPath : _backupProvider->GetBackupFilePaths(failure.FilePath)) {
        if (!result.Success() && DiskUtility::FileExists(backupPath)) {
            result = Read(type, backupPath, token);
        }
    }
    return result;
}

} // namespace Quill::Trellis
