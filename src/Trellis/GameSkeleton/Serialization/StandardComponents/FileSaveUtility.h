#pragma once

#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FilePipeline.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/IO/TextEncoding.h"
#include "Trellis/Serialization/StreamSerializer.h"
#include "Trellis/Serialization/StringSerializer.h"

#include <string>

namespace Quill::Trellis {

/// The switches of `FileSaveUtility`, and stages for callers to pass. No operation uses a default stage by itself.
struct FileSaveSettings : FileFailurePolicy {
    FileSaveSettings();

    Ref<IStreamCompressor> DefaultStreamCompressor;
    Ref<IStreamEncryptor> DefaultStreamEncryptor;
    Ref<IStreamHashValidator> DefaultStreamValidator;
    Ref<IStringSerializer> DefaultJsonSerializer;
};

/// Writes one file: the payload through the compressor and the encryptor, and then the hash behind it all.
///
/// A failure is reported in the result, and leaves the file as it then was: guarding the old content is the saver's
/// job. Cancellation gives 501.
///
/// The awaitable forms run the stages into memory inside the call, on the main thread, and then write the bytes on the
/// worker thread while the frames go on, in the blocking forms' order of writes and syncs; they report in a later
/// frame. The keys that the stages store go to the disk in the same job, each synced before the file is touched. A
/// failure before the writing leaves the file and its keys untouched.
class FileSaveUtility final {
public:
    using Step = Action<Stream&>;
    using AsyncStep = Function<Task<>(Ref<Stream>, CancellationToken)>;
    template <class T>
    using Callback = Action<const SaveFileResultOf<T>&>;

    static FileSaveSettings& Settings();

    /// `serialize` writes the payload, and `data` only goes into the result.
    template <class T>
    static SaveFileResultOf<T> SaveToFile(const FileLocation& file, Payload<T> data, Step serialize,
                                          const FileStages& stages = {}) {
        return Save(file, RecordType::Of<T>(), std::move(data), AsAsync(serialize), stages, {}).Result();
    }

    template <class T>
    static Task<SaveFileResultOf<T>> SaveToFileAsync(const FileLocation& file, Payload<T> data, AsyncStep serialize,
                                                     const FileStages& stages = {}, CancellationToken token = {},
                                                     Callback<T> resultCallback = {}) {
        return DeliverFileResult(Save(file, RecordType::Of<T>(), std::move(data), serialize, stages, token),
                                 resultCallback);
    }

    static SaveFileResultOf<Bytes> SaveBytesToFile(const FileLocation& file, const Bytes& data,
                                                   const FileStages& stages = {});
    static Task<SaveFileResultOf<Bytes>> SaveBytesToFileAsync(const FileLocation& file, const Bytes& data,
                                                              const FileStages& stages = {},
                                                              CancellationToken token = {},
                                                              Callback<Bytes> resultCallback = {});

    static SaveFileResultOf<std::string> SaveTextToFile(const FileLocation& file, const std::string& text,
                                                        TextEncoding encoding, const FileStages& stages = {});
    static Task<SaveFileResultOf<std::string>> SaveTextToFileAsync(const FileLocation& file, const std::string& text,
                                                                   TextEncoding encoding, const FileStages& stages = {},
                                                                   CancellationToken token = {},
                                                                   Callback<std::string> resultCallback = {});

    static SaveFileResult SaveObjectOfTypeToFile(const FileLocation& file, RecordType type, const AnyValue& data,
                                                 Ref<IStreamSerializer> serializer, const FileStages& stages = {});
    /// Ends once the file is on the disk, which is in a later frame. The savers build on it.
    static Task<SaveFileResult> SaveObjectOfTypeToFileAsync(const FileLocation& file, RecordType type,
                                                            const AnyValue& data, Ref<IStreamSerializer> serializer,
                                                            const FileStages& stages = {},
                                                            CancellationToken token = {});

    template <class T>
    static SaveFileResultOf<T> SaveObjectToFile(const FileLocation& file, Payload<T> data,
                                                Ref<IStreamSerializer> serializer, const FileStages& stages = {}) {
        return SaveObjectOfTypeToFile(file, RecordType::Of<T>(), std::move(data), serializer, stages);
    }

    template <class T>
    static Task<SaveFileResultOf<T>> SaveObjectToFileAsync(const FileLocation& file, Payload<T> data,
                                                           Ref<IStreamSerializer> serializer,
                                                           const FileStages& stages = {}, CancellationToken token = {},
                                                           Callback<T> resultCallback = {}) {
        return DeliverFileResult(
            SaveObjectOfTypeToFileAsync(file, RecordType::Of<T>(), std::move(data), serializer, stages, token),
            resultCallback);
    }

    /// A `SerializationError` of the serializer is always logged and leaves the file alone; its other errors escape.
    template <class T>
    static SaveFileResultOf<T> SaveObjectToTextFile(const FileLocation& file, Payload<T> data, TextEncoding encoding,
                                                    Ref<IStringSerializer> serializer, const FileStages& stages = {}) {
        return SaveObjectAsText(file, RecordType::Of<T>(), std::move(data), encoding, serializer, stages, {}, false)
            .Result();
    }

    template <class T>
    static Task<SaveFileResultOf<T>>
    SaveObjectToTextFileAsync(const FileLocation& file, Payload<T> data, TextEncoding encoding,
                              Ref<IStringSerializer> serializer, const FileStages& stages = {},
                              CancellationToken token = {}, Callback<T> resultCallback = {}) {
        return DeliverFileResult(
            SaveObjectAsText(file, RecordType::Of<T>(), std::move(data), encoding, serializer, stages, token, true),
            resultCallback);
    }

private:
    // The blocking forms run these tasks. Only a caller's own awaitable step can make one wait, so they find it done.
    static Task<SaveFileResult> Save(FileLocation file, RecordType type, AnyValue data, AsyncStep serialize,
                                     FileStages stages, CancellationToken token);
    static Task<SaveFileResult> SaveOffThread(FileLocation file, RecordType type, AnyValue data, AsyncStep serialize,
                                              FileStages stages, CancellationToken token);
    static Task<SaveFileResult> SaveTextOffThread(const FileLocation& file, const std::string& text,
                                                  TextEncoding encoding, const FileStages& stages,
                                                  CancellationToken token);
    static Task<SaveFileResult> SaveBytes(const FileLocation& file, const Bytes& data, const FileStages& stages,
                                          CancellationToken token);
    static Task<SaveFileResult> SaveText(const FileLocation& file, const std::string& text, TextEncoding encoding,
                                         const FileStages& stages, CancellationToken token);
    static Task<SaveFileResult> SaveObjectAsText(FileLocation file, RecordType type, AnyValue data,
                                                 TextEncoding encoding, Ref<IStringSerializer> serializer,
                                                 FileStages stages, CancellationToken token, bool isOffThread);
    static AsyncStep AsAsync(Step step);
};

} // namespace Quill::Trellis
