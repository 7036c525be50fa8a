#pragma once

#include "Engine/Core/Function.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/FileSystem.h"
#include "Engine/IO/KeyStore.h"
#include "Engine/IO/LengthBound.h"
#include "Trellis/IO/Compression/StreamCompressor.h"
#include "Trellis/IO/KeyFileSide.h"
#include "Trellis/Security/StreamEncryptor.h"
#include "Trellis/Security/StreamHashValidator.h"
#include "Trellis/Serialization/RecordType.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace Quill::Trellis {

/// The optional stages of a save or a load. A file loads only through the stages that it was saved with.
struct FileStages {
    Ref<IStreamCompressor> compressor;
    Ref<IStreamEncryptor> encryptor;
    Ref<IStreamHashValidator> validator;
    /// A load refuses a longer file unread, as a failure of reading it (`FileTooLargeError`); a save ignores it.
    std::int64_t bound = NoLengthBound;
    /// The value that a load's stages read of a key whose two files differ; a save reads the file's.
    KeyFileSide keySide = KeyFileSide::File;
};

/// The names in `SecurePrefs` of the keys that the stages read for the file at the path, each once.
inline std::vector<std::string> StoredKeyNames(const FileStages& stages, const std::string& path) {
    std::vector<std::string> names;
    if (stages.encryptor) {
        names = stages.encryptor->StoredKeyNames(path);
    }
    if (stages.validator) {
        for (std::string& name : stages.validator->StoredKeyNames(path)) {
            if (std::ranges::find(names, name) == names.end()) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

/// The streams of one save or load, stacked on its file. Whatever happens, none of them outlives this open.
class StreamLayers final {
public:
    explicit StreamLayers(Ref<Stream> file) { Push(file); }
    StreamLayers(const StreamLayers&) = delete;
    ~StreamLayers();

    const Ref<Stream>& Top() const { return _layers.back(); }
    void Push(Ref<Stream> layer) { _layers.push_back(std::move(layer)); }
    /// Closes them from the top down, which writes their last bytes and can fail.
    void Close();

private:
    std::vector<Ref<Stream>> _layers;
};

/// What a pipeline does with a failure besides reporting it in the result.
struct FileFailurePolicy {
    /// Inside a catch block: sorts the exception into the result's code, then logs and rethrows it if so set.
    template <class Result>
    void HandleException(Result& result, RecordType type) const {
        try {
            throw;
        } catch (const CryptographicError&) {
            result.SetCryptographicError(type, result.FilePath);
        } catch (const AccessDeniedError&) {
            // Not a fault of the disk, so it goes with all the other failures, but under its own name.
            result.SetPermissionDeniedError(type, result.FilePath);
        } catch (const IOError&) {
            result.SetIOError(type, result.FilePath);
        } catch (...) {
            result.SetSerializationError(type, result.FilePath);
        }
        result.Cause = CauseOf(std::current_exception());
        if (LogExceptions) {
            Log::Exception(std::current_exception());
        }
        if (ThrowExceptions) {
            throw;
        }
    }

    bool LogExceptions = false;
    bool ThrowExceptions = false;

private:
    static std::string CauseOf(const std::exception_ptr& failure);
};

/// Ends an awaitable save or load, whose work has begun: in the next frame at the earliest, and after its callback.
template <class Result, class Untyped>
Task<Result> DeliverFileResult(Task<Untyped> work, Action<const Result&> resultCallback) {
    co_await NextFrame();
    const Result result = co_await work;
    resultCallback.InvokeIfSet(result);
    co_return result;
}

} // namespace Quill::Trellis
