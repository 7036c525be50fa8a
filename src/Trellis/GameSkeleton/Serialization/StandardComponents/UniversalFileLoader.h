#pragma once

#include "Engine/IO/LengthBound.h"
#include "Trellis/GameSkeleton/Serialization/FileLoader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::Trellis {

class StreamCompressorBehaviour;
class StreamEncryptorBehaviour;
class StreamHashValidatorBehaviour;
class StreamSerializerBehaviour;
class UniversalFileBackupProvider;

/// Loads through the stages that scene data gives it, and falls back on the file's unfinished save and its backups.
///
/// Of the files that stand in and load, the one that holds the record written last serves, and their order decides only
/// between records written at one moment. When none loads, the result is that of the last file tried, but for an
/// unfinished save, which a cut write leaves. A load from another file restores nothing: the next save does. It is
/// logged, and the file that failed is kept aside, so that the next save can neither rotate it over a good backup nor
/// write over it.
///
/// A file that the system would not read just now (`LoadFileResult::IsUnavailable`) is no sign of damage: its failure
/// is the result, and no stand-in serves in its place, nor in the place of a file whose stand-ins include one, since
/// that one may hold the newest record.
///
/// A file longer than the loader's bound (`maxFileLength` in scene data, none unless given) is refused unread, as a
/// file that failed to load: the stand-ins serve, and it is kept aside.
class UniversalFileLoader : public FileLoader {
public:
    struct OnEventData {
        std::string FilePath;
    };

    static void Describe(TypeBuilder<UniversalFileLoader>& type);

    LoadFileResult LoadFileOfType(RecordType type, const std::string& filePath,
                                  KeyFileSide keySide = KeyFileSide::File) override;
    Task<LoadFileResult> LoadFileOfTypeAsync(RecordType type, std::string filePath, CancellationToken token = {},
                                             KeyFileSide keySide = KeyFileSide::File) override;

    /// The files that stand in for one that fails to load, in the order in which they are weighed: the save that was on
    /// its way in, which a failure between the file and its keys may have left as the only readable copy, and then
    /// the backups of the kinds that are switched on.
    std::vector<std::string> GetStandInFilePaths(const std::string& filePath) const;

    /// The file by itself: no stand-in is tried, no hook runs and nothing is logged.
    LoadFileResult ReadByItself(RecordType type, const std::string& filePath) const {
        return Read(type, filePath, KeyFileSide::File);
    }
    /// The same, its bytes read by a file job while the frames go on.
    Task<LoadFileResult> ReadByItselfAsync(RecordType type, const std::string& filePath) const {
        return ReadAsync(type, filePath, {}, KeyFileSide::File);
    }

    // One hook each, after a good load of the file itself. An operation runs only the hook of its own form.
    void SetOnLoadedDelegate(Action<OnEventData> hook) { _onLoadedDelegate = hook; }
    void SetOnLoadedAsyncDelegate(Function<Task<>(OnEventData)> hook) { _onLoadedAsyncDelegate = hook; }

private:
    /// Reads one file, by the blocking or the awaitable road.
    using FileRead = Function<Task<LoadFileResult>(std::string)>;

    LoadFileResult Read(RecordType type, const std::string& filePath, KeyFileSide keySide) const;
    Task<LoadFileResult> ReadAsync(RecordType type, const std::string& filePath, const CancellationToken& token,
                                   KeyFileSide keySide) const;
    /// Ends inside the call when `read` does.
    Task<LoadFileResult> ReadStandIns(std::string filePath, LoadFileResult failure, FileRead read);
    static void ReportStandIn(const std::string& filePath, const LoadFileResult& failure,
                              const std::string& standInPath);

    Handle<StreamSerializerBehaviour> _deserializer;
    Handle<StreamCompressorBehaviour> _decompressor;
    Handle<StreamEncryptorBehaviour> _decryptor;
    Handle<StreamHashValidatorBehaviour> _validator;
    Handle<UniversalFileBackupProvider> _backupProvider;
    std::int64_t _maxFileLength = NoLengthBound;

    Action<OnEventData> _onLoadedDelegate;
    Function<Task<>(OnEventData)> _onLoadedAsyncDelegate;
};

} // namespace Quill::Trellis
