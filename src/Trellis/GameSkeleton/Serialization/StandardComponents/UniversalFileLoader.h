#pragma once

#include "Trellis/GameSkeleton/Serialization/FileLoader.h"

#include <string>

namespace Quill::Trellis {

class StreamCompressorBehaviour;
class StreamEncryptorBehaviour;
class StreamHashValidatorBehaviour;
class StreamSerializerBehaviour;
class UniversalFileBackupProvider;

/// Loads through the stages that scene data gives it, and falls back on the file's backups.
///
/// The result is that of the last file tried. A load from a backup restores nothing: the next save does.
class UniversalFileLoader : public FileLoader {
public:
    struct OnEventData {
        std::string FilePath;
    };

    static void Describe(TypeBuilder<UniversalFileLoader>& type);

    LoadFileResult LoadFileOfType(RecordType type, const std::string& filePath) override;
    Task<LoadFileResult> LoadFileOfTypeAsync(RecordType type, std::string filePath,
                                             CancellationToken token = {}) override;

    // One hook each, after a good load of the file itself. An operation runs only the hook of its own form.
    void SetOnLoadedDelegate(Action<OnEventData> hook) { _onLoadedDelegate = hook; }
    void SetOnLoadedAsyncDelegate(Function<Task<>(OnEventData)> hook) { _onLoadedAsyncDelegate = hook; }

private:
    LoadFileResult Read(RecordType type, const std::string& filePath, const CancellationToken& token) const;
    LoadFileResult ReadBackups(RecordType type, const LoadFileResult& failure, const CancellationToken& token) const;

    Handle<StreamSerializerBehaviour> _deserializer;
    Handle<StreamCompressorBehaviour> _decompressor;
    Handle<StreamEncryptorBehaviour> _decryptor;
    Handle<StreamHashValidatorBehaviour> _validator;
    Handle<UniversalFileBackupProvider> _backupProvider;

    Action<OnEventData> _onLoadedDelegate;
    Function<Task<>(OnEventData)> _onLoadedAsyncDelegate;
};

} // namespace Quill::Trellis
