/*
 * Turns a file back into bytes, text or an object. The public forms differ in the step that reads
 * the payload and in where the bytes come from, and all end in `Load`. That opens a stream in the
 * call or awaits `ReadOffThread`, then hands the stream to `ReadThroughStages`, which undoes the
 * stages of the save. Failures caught there go to the policy in the shared `Settings()`, which
 * fills the result and may log or rethrow.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"

#include "Engine/Core/Global.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/ReadFailure.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

#include <memory>

namespace Quill::Trellis {

namespace {

/// `keys` are those that the stages read, where a file job has read them ahead.
Task<AnyValue> ReadThroughStages(Ref<Stream> file, std::string path, FileLoadUtility::AsyncStep deserialize,
                                 FileStages stages, std::shared_ptr<const SecurePrefs::KeysReadAhead> keys,
                                 CancellationToken token) {
    // A save compresses before it encrypts, so a load has to decrypt before it decompresses. With
    // all three stages four streams are stacked: the file, the content without its hash, the
    // decrypted and the decompressed one.
    StreamLayers layers(file);
    IStreamHashValidator::HashedContent hashed;
    if (stages.validator) {
        hashed = co_await stages.validator->ExtractHashAsync(layers.Top(), token);
        // The later stages read only the content; `hashed` keeps it and the hash for the check at
        // the end.
        layers.Push(hashed.content);
    }
    if (stages.encryptor) {
        // The key is read inside the call, and the side only there, as the stages of a save hold their key writes.
        Task<Ref<Stream>> decrypted;
        {
            const SecurePrefs::ReadingDifferingFrom side(stages.keySide);
            const auto ahead = keys->Open();
            // Only started here and awaited below, after both guards are gone, so neither is held
            // across a wait.
            decrypted = stages.encryptor->DecryptAsync(layers.Top(), path, token);
        }
        layers.Push(co_await decrypted);
    }
    if (stages.compressor) {
        layers.Push(co_await stages.compressor->DecompressAsync(layers.Top(), token));
    }
    AnyValue data;
    // Without a step the data stays empty, but the hash is still checked.
    if (deserialize) {
        data = co_await deserialize(layers.Top(), token);
    }
    if (stages.validator) {
        // The guards of the decryption have ended, so the validator's key needs its own.
        // `ValidateHash` returns no task, so nothing waits while they are held.
        const SecurePrefs::ReadingDifferingFrom side(stages.keySide);
        const auto ahead = keys->Open();
        // This has to come before `layers.Close()`, as the content it reads is one of the layers.
        // The throw drops `data`, so nothing of what was read gets out.
        if (!stages.validator->ValidateHash(*hashed.content, hashed.hash, path)) {
            throw CryptographicError("Validation failed.");
        }
    }
    // Closed here rather than by the destructor, which would swallow a failure.
    layers.Close();
    co_return data;
}

/// The file's bytes, or none where no file stands; a failure of the disk is thrown, as the stream throws it. The keys
/// that its stages read are read in the same job, where the file is there.
Task<std::optional<Bytes>> ReadOffThread(std::string path, std::int64_t bound,
                                         std::shared_ptr<SecurePrefs::KeysReadAhead> keys) {
    // The job is given each path it touches: the key files and the file itself.
    std::vector<std::string> paths = keys->Paths();
    paths.push_back(path);
    return RunFileJob<std::optional<Bytes>>(std::move(paths), [path, bound, keys]() -> std::optional<Bytes> {
        if (!Files::Exists(path)) {
            // Distinct from an empty file, which gives zero bytes and goes on through the stages.
            return std::nullopt;
        }
        Bytes bytes = Files::ReadBytes(path, bound);
        // Comes last, so a missing, refused or unreadable file costs no key reads.
        // `ReadThroughStages` opens this same shared object later.
        keys->ReadFiles();
        return bytes;
    });
}

} // namespace

FileLoadSettings::FileLoadSettings()
    : DefaultStreamDecompressor(New<GZipStreamCompressor>()),
      DefaultStreamDecryptor(New<AESStreamEncryptor>()),
      DefaultStreamValidator(New<HMACStreamHashValidator>()),
      DefaultJsonDeserializer(New<MiniJsonSerializer>()) {}

FileLoadSettings& FileLoadUtility::Settings() {
    // One object for all loads, read when it is needed, so a change also reaches loads that are
    // already under way.
    return Global<FileLoadSettings>();
}

LoadFileResultOf<Bytes> FileLoadUtility::LoadBytesFromFile(const FileLocation& file, const FileStages& stages) {
    return LoadBytes(file, stages, {}, Reading::InTheCall).Result();
}

Task<LoadFileResultOf<Bytes>> FileLoadUtility::LoadBytesFromFileAsync(const FileLocation& file,
                                                                      const FileStages& stages, CancellationToken token,
                                                                      Callback<Bytes> resultCallback) {
    return DeliverFileResult(LoadBytes(file, stages, token, Reading::OffThread), resultCallback);
}

LoadFileResultOf<std::string> FileLoadUtility::LoadTextFromFile(const FileLocation& file, TextEncoding encoding,
                                                                const FileStages& stages) {
    return LoadText(file, encoding, stages, {}, Reading::InTheCall).Result();
}

Task<LoadFileResultOf<std::string>>
FileLoadUtility::LoadTextFromFileAsync(const FileLocation& file, TextEncoding encoding, const FileStages& stages,
                                       CancellationToken token, Callback<std::string> resultCallback) {
    return DeliverFileResult(LoadText(file, encoding, stages, token, Reading::OffThread), resultCallback);
}

LoadFileResult FileLoadUtility::LoadObjectOfTypeFromFile(const FileLocation& file, RecordType type,
                                                         Ref<IStreamSerializer> deserializer,
                                                         const FileStages& stages) {
    const Step read = [deserializer, type](Stream& stream) { return deserializer->DeserializeOfType(stream, type); };
    return Load(file, type, AsAsync(read), stages, {}, Reading::InTheCall).Result();
}

Task<LoadFileResult> FileLoadUtility::LoadObjectOfTypeFromFileAsync(const FileLocation& file, RecordType type,
                                                                    Ref<IStreamSerializer> deserializer,
                                                                    const FileStages& stages, CancellationToken token) {
    const AsyncStep read = [deserializer, type](Ref<Stream> stream, CancellationToken stepToken) {
        return deserializer->DeserializeOfTypeAsync(stream, type, stepToken);
    };
    // Hands out the load's own task; the typed `LoadObjectFromFileAsync` is what adds
    // `DeliverFileResult`.
    return Load(file, type, read, stages, token, Reading::OffThread);
}

// A coroutine that may outlive the caller's arguments, so it takes them by value. `LoadBytes` and
// `LoadText` only pass theirs on and can take references.
Task<LoadFileResult> FileLoadUtility::Load(FileLocation file, RecordType type, AsyncStep deserialize, FileStages stages,
                                           CancellationToken token, Reading reading) {
    LoadFileResult result;
    result.FilePath = file.Path();
    // The port has read again what the system would not read just now (`Files::ReadPatiently`): a refusal that comes
    // this far lasts, and the file may yet be whole, as it may when another file that the read needs (a key) failed.
    try {
        Ref<Stream> stream;
        // Never null, since `ReadThroughStages` opens it in both modes; read in the call, it
        // merely names no keys.
        auto keys = std::make_shared<SecurePrefs::KeysReadAhead>(
            reading == Reading::OffThread ? StoredKeyNames(stages, file.Path()) : std::vector<std::string>());
        if (reading == Reading::OffThread) {
            std::optional<Bytes> bytes = co_await ReadOffThread(file.Path(), stages.bound, keys);
            stream = bytes ? New<MemoryStream>(std::move(*bytes)) : nullptr;
        } else if (DiskUtility::FileExists(file)) {
            stream = DiskUtility::CreateReadStream(file.Path(), stages.bound);
        }
        if (!stream) {
            // A missing file is an ordinary outcome: it skips `HandleException`, so it is neither
            // logged nor thrown, whatever the settings say.
            result.SetFileNotFoundError(type, result.FilePath);
            co_return result;
        }
        result.SetData(co_await ReadThroughStages(stream, file.Path(), deserialize, stages, keys, token));
    } catch (...) {
        result.UnavailableFile = ReadFailure::Of(std::current_exception(), result.FilePath).UnavailablePath();
        // With `ThrowExceptions` set this throws again, so the task fails and `result` is not
        // returned.
        Settings().HandleException(result, type);
    }
    co_return result;
}

Task<LoadFileResult> FileLoadUtility::LoadBytes(const FileLocation& file, const FileStages& stages,
                                                CancellationToken token, Reading reading) {
    const Step read = [](Stream& stream) { return stream.ReadToEnd(Settings().BufferSize); };
    return Load(file, RecordType::Of<Bytes>(), AsAsync(read), stages, token, reading);
}

Task<LoadFileResult> FileLoadUtility::LoadText(const FileLocation& file, TextEncoding encoding,
                                               const FileStages& stages, CancellationToken token, Reading reading) {
    // Decoded only once all bytes are there, so a character that straddles two chunks stays whole.
    const Step read = [encoding](Stream& stream) { return DecodeTextFile(stream.ReadToEnd(), encoding); };
    return Load(file, RecordType::Of<std::string>(), AsAsync(read), stages, token, reading);
}

Task<LoadFileResult> FileLoadUtility::LoadObjectFromText(FileLocation file, RecordType type, TextEncoding encoding,
                                                         Ref<IStringSerializer> deserializer, FileStages stages,
                                                         CancellationToken token, Reading reading) {
    // The text has passed every stage, the hash check included, before the deserializer sees it.
    // `LoadObjectOfTypeFromFile` instead deserializes first and checks afterwards.
    const LoadFileResultOf<std::string> text = co_await LoadText(file, encoding, stages, token, reading);
    LoadFileResult result;
    // Copied before the test, so that a failed load keeps its own report.
    result.Copy(text);
    if (!text.Success()) {
        co_return result;
    }
    try {
        result.SetData(deserializer->DeserializeOfType(type, text.Data()));
    } catch (const SerializationError&) {
        result.SetSerializationError(type, result.FilePath);
        Log::Exception(std::current_exception());
    }
    co_return result;
}

FileLoadUtility::AsyncStep FileLoadUtility::AsAsync(Step step) {
    return [step](Ref<Stream> stream, CancellationToken token) {
        // The one point where such a step can be cancelled; once begun, it runs to its end.
        token.ThrowIfCanceled();
        // The wrapper itself is always set, so an empty step has to be caught here and gives empty
        // data.
        return CompletedTask(step ? step(*stream) : AnyValue());
    };
}

} // namespace Quill::Trellis
