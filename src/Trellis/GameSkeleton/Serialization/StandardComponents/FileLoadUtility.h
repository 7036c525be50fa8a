#pragma once

#include "Trellis/GameSkeleton/Serialization/FileResults.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FilePipeline.h"
#include "Trellis/IO/DirectoryType.h"
#include "Trellis/IO/TextEncoding.h"
#include "Trellis/Serialization/StreamSerializer.h"
#include "Trellis/Serialization/StringSerializer.h"

#include <string>

namespace Quill::Trellis {

/// The switches of `FileLoadUtility`, and stages for callers to pass. No operation uses a default stage by itself.
struct FileLoadSettings : FileFailurePolicy {
    FileLoadSettings();

    /// The chunk in which a stream of unknown length is read.
    std::size_t BufferSize = Stream::DefaultChunkSize;
    Ref<IStreamCompressor> DefaultStreamDecompressor;
    Ref<IStreamEncryptor> DefaultStreamDecryptor;
    Ref<IStreamHashValidator> DefaultStreamValidator;
    Ref<IStringSerializer> DefaultJsonDeserializer;
};

/// Reads one file back: sets its hash aside, decrypts, decompresses, deserializes, and only then checks the hash.
///
/// A failure is reported in the result, which then holds no data. The awaitable forms read the file's bytes in a file
/// job on the worker thread (`RunFileJob`), while the frames go on, and run the stages over them on the main thread
/// when the job is handed back; the blocking forms read inside the call. Cancellation gives 501.
class FileLoadUtility final {
public:
    using Step = Function<AnyValue(Stream&)>;
    using AsyncStep = Function<Task<AnyValue>(Ref<Stream>, CancellationToken)>;
    template <class T>
    using Callback = Action<const LoadFileResultOf<T>&>;

    static FileLoadSettings& Settings();

    /// `deserialize` reads the payload, and returns it as a `Payload<T>`.
    template <class T>
    static LoadFileResultOf<T> LoadFromFile(const FileLocation& file, Step deserialize, const FileStages& stages = {}) {
        return Load(file, RecordType::Of<T>(), AsAsync(deserialize), stages, {}, Reading::InTheCall).Result();
    }

    template <class T>
    static Task<LoadFileResultOf<T>> LoadFromFileAsync(const FileLocation& file, AsyncStep deserialize,
                                                       const FileStages& stages = {}, CancellationToken token = {},
                                                       Callback<T> resultCallback = {}) {
        return DeliverFileResult(Load(file, RecordType::Of<T>(), deserialize, stages, token, Reading::OffThread),
                                 resultCallback);
    }

    static LoadFileResultOf<Bytes> LoadBytesFromFile(const FileLocation& file, const FileStages& stages = {});
    static Task<LoadFileResultOf<Bytes>> LoadBytesFromFileAsync(const FileLocation& file, const FileStages& stages = {},
                                                                CancellationToken token = {},
                                                                Callback<Bytes> resultCallback = {});

    /// A byte-order mark overrules `encoding`.
    static LoadFileResultOf<std::string> LoadTextFromFile(const FileLocation& file, TextEncoding encoding,
                                                          const FileStages& stages = {});
    static Task<LoadFileResultOf<std::string>> LoadTextFromFileAsync(const FileLocation& file, TextEncoding encoding,
                                                                     const FileStages& stages = {},
                                                                     CancellationToken token = {},
                                                                     Callback<std::string> resultCallback = {});

    static LoadFileResult LoadObjectOfTypeFromFile(const FileLocation& file, RecordType type,
                                                   Ref<IStreamSerializer> deserializer, const FileStages& stages = {});
    static Task<LoadFileResult> LoadObjectOfTypeFromFileAsync(const FileLocation& file, RecordType type,
                                                              Ref<IStreamSerializer> deserializer,
                                                              const FileStages& stages = {},
                                                              CancellationToken token = {});

    template <class T>
    static LoadFileResultOf<T> LoadObjectFromFile(const FileLocation& file, Ref<IStreamSerializer> deserializer,
                                                  const FileStages& stages = {}) {
        return LoadObjectOfTypeFromFile(file, RecordType::Of<T>(), deserializer, stages);
    }

    template <class T>
    static Task<LoadFileResultOf<T>>
    LoadObjectFromFileAsync(const FileLocation& file, Ref<IStreamSerializer> deserializer,
                            const FileStages& stages = {}, CancellationToken token = {},
                            Callback<T> resultCallback = {}) {
        return DeliverFileResult(LoadObjectOfTypeFromFileAsync(file, RecordType::Of<T>(), deserializer, stages, token),
                                 resultCallback);
    }

    /// A `SerializationError` of the deserializer is always logged; its other errors escape.
    template <class T>
    static LoadFileResultOf<T> LoadObjectFromTextFile(const FileLocation& file, TextEncoding encoding,
                                                      Ref<IStringSerializer> deserializer,
                                                      const FileStages& stages = {}) {
        return LoadObjectFromText(file, RecordType::Of<T>(), encoding, deserializer, stages, {}, Reading::InTheCall)
            .Result();
    }

    template <class T>
    static Task<LoadFileResultOf<T>>
    LoadObjectFromTextFileAsync(const FileLocation& file, TextEncoding encoding, Ref<IStringSerializer> deserializer,
                                const FileStages& stages = {}, CancellationToken token = {},
                                Callback<T> resultCallback = {}) {
        return DeliverFileResult(
            LoadObjectFromText(file, RecordType::Of<T>(), encoding, deserializer, stages, token, Reading::OffThread),
            resultCallback);
    }

private:
    /// Where a load reads the file's bytes.
    enum class Reading {
        /// Inside the call, through a stream that the stages read piece by piece: a blocking form needs its task done.
        InTheCall,
        /// Whole, in a file job, which the task awaits.
        OffThread,
    };

    // Both forms run these tasks. Read in the call, only a caller's own awaitable step can make one wait, so a
    // blocking form finds it done.
    static Task<LoadFileResult> Load(FileLocation file, RecordType type, AsyncStep deserialize, FileStages stages,
                                     CancellationToken token, Reading reading);
    static Task<LoadFileResult> LoadBytes(const FileLocation& file, const FileStages& stages, CancellationToken token,
                                          Reading reading);
    static Task<LoadFileResult> LoadText(const FileLocation& file, TextEncoding encoding, const FileStages& stages,
                                         CancellationToken token, Reading reading);
    static Task<LoadFileResult> LoadObjectFromText(FileLocation file, RecordType type, TextEncoding encoding,
                                                   Ref<IStringSerializer> deserializer, FileStages stages,
                                                   CancellationToken token, Reading reading);
    static AsyncStep AsAsync(Step step);
};

} // namespace Quill::Trellis
