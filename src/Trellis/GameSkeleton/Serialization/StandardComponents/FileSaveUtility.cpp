#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"

#include "Engine/Core/Global.h"
#include "Engine/IO/FileJobs.h"
#include "Trellis/IO/DiskUtility.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/Json/MiniJsonSerializer.h"
#include "Trellis/Serialization/SerializationError.h"

#include <memory>

namespace Quill::Trellis {

namespace {

Task<> AppendHashToFile(std::string path, Ref<IStreamHashValidator> validator, CancellationToken token) {
    StreamLayers file(DiskUtility::CreateReadWriteStream(path));
    co_await validator->EmbedHashAsync(file.Top(), path, token);
    file.Close();
}

/// A file's bytes as the stages make them, and the key files that they stored, for the worker thread to write.
struct PreparedFile {
    FileLocation file;
    /// The payload through the compressor and the encryptor.
    Bytes content;
    std::optional<Bytes> hash;
    SecurePrefs::HeldKeyWrites::Writes keys;

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths = keys.Paths();
        paths.push_back(file.Path());
        return paths;
    }

    /// The disk's part of a blocking save, in its order. First the keys, each written whole and synced: a kill before
    /// the file is touched leaves the old file, which a new key never belongs to (a lasting key is only made where
    /// none could be read, and a key by path belongs to the temporary file, or to a real file whose old record the
    /// saver has copied aside with its keys). Then the file is emptied, written and synced, and then the hash is added
    /// behind it and synced, so that a kill at any point leaves what the blocking save would have left. A key that
    /// cannot be written stops the job before the file is touched.
    void Write() const {
        keys.Apply();
        DiskUtility::CreateDirectoryFromFilePathIfNotExists(file.Path());
        {
            StreamLayers written(DiskUtility::CreateWriteStream(file));
            written.Top()->Write(content);
            written.Close();
        }
        if (!hash) {
            return;
        }
        StreamLayers sealed(DiskUtility::CreateReadWriteStream(file.Path()));
        sealed.Top()->Seek(0, SeekOrigin::End);
        sealed.Top()->Write(*hash);
        sealed.Close();
    }
};

/// Runs the stages over memory, on the main thread, since they may use the key store and the serializer reads the
/// game's objects. The keys that they store are held for the file's job: the key steps run inside the stages' calls,
/// so the writes are held open only there, never across a wait. They are handed over at the end, and the caller goes
/// on within the same call to give the job, which claims their paths. The keys that the stages read come from `ahead`,
/// which a file job has read, where it still serves.
Task<PreparedFile> Prepare(FileLocation location, FileSaveUtility::AsyncStep serialize, FileStages stages,
                           std::shared_ptr<const SecurePrefs::KeysReadAhead> ahead, CancellationToken token) {
    const std::string path = location.Path();
    SecurePrefs::HeldKeyWrites keys;
    const Ref<MemoryStream> memory = New<MemoryStream>();
    StreamLayers layers(memory);
    if (stages.encryptor) {
        Task<Ref<Stream>> encrypted;
        {
            const auto holding = keys.Open();
            const auto read = ahead->Open();
            encrypted = stages.encryptor->EncryptAsync(layers.Top(), path, token);
        }
        layers.Push(co_await encrypted);
    }
    if (stages.compressor) {
        layers.Push(co_await stages.compressor->CompressAsync(layers.Top(), token));
    }
    if (serialize) {
        co_await serialize(layers.Top(), token);
    }
    layers.Close();
    PreparedFile file{location, memory->Contents(), std::nullopt, {}};
    if (stages.validator) {
        const Ref<MemoryStream> sealed = New<MemoryStream>(file.content);
        Task<Ref<SubStream>> embedded;
        {
            const auto holding = keys.Open();
            const auto read = ahead->Open();
            embedded = stages.validator->EmbedHashAsync(sealed, path, token);
        }
        co_await embedded;
        file.hash.emplace(sealed->Contents().begin() + std::ssize(file.content), sealed->Contents().end());
    }
    file.keys = keys.Take();
    co_return file;
}

} // namespace

FileSaveSettings::FileSaveSettings()
    : DefaultStreamCompressor(New<GZipStreamCompressor>()),
      DefaultStreamEncryptor(New<AESStreamEncryptor>()),
      DefaultStreamValidator(New<HMACStreamHashValidator>()),
      DefaultJsonSerializer(New<MiniJsonSerializer>()) {}

FileSaveSettings& FileSaveUtility::Settings() {
    return Global<FileSaveSettings>();
}

SaveFileResultOf<Bytes> FileSaveUtility::SaveBytesToFile(const FileLocation& file, const Bytes& data,
                                                         const FileStages& stages) {
    return SaveBytes(file, data, stages, {}).Result();
}

Task<SaveFileResultOf<Bytes>> FileSaveUtility::SaveBytesToFileAsync(const FileLocation& file, const Bytes& data,
                                                                    const FileStages& stages, CancellationToken token,
                                                                    Callback<Bytes> resultCallback) {
    const Step write = [data](Stream& stream) { stream.Write(data); };
    return DeliverFileResult(SaveOffThread(file, RecordType::Of<Bytes>(), data, AsAsync(write), stages, token),
                             resultCallback);
}

SaveFileResultOf<std::string> FileSaveUtility::SaveTextToFile(const FileLocation& file, const std::string& text,
                                                              TextEncoding encoding, const FileStages& stages) {
    return SaveText(file, text, encoding, stages, {}).Result();
}

Task<SaveFileResultOf<std::string>> FileSaveUtility::SaveTextToFileAsync(const FileLocation& file,
                                                                         const std::string& text, TextEncoding encoding,
                                                                         const FileStages& stages,
                                                                         CancellationToken token,
                                                                         Callback<std::string> resultCallback) {
    return DeliverFileResult(SaveTextOffThread(file, text, encoding, stages, token), resultCallback);
}

SaveFileResult FileSaveUtility::SaveObjectOfTypeToFile(const FileLocation& file, RecordType type, const AnyValue& data,
                                                       Ref<IStreamSerializer> serializer, const FileStages& stages) {
    const Step write = [serializer, type, data](Stream& stream) { serializer->SerializeOfType(stream, type, data); };
    return Save(file, type, data, AsAsync(write), stages, {}).Result();
}

Task<SaveFileResult> FileSaveUtility::SaveObjectOfTypeToFileAsync(const FileLocation& file, RecordType type,
                                                                  const AnyValue& data,
                                                                  Ref<IStreamSerializer> serializer,
                                                                  const FileStages& stages, CancellationToken token) {
    const AsyncStep write = [serializer, type, data](Ref<Stream> stream, CancellationToken stepToken) {
        return serializer->SerializeOfTypeAsync(stream, type, data, stepToken);
    };
    return SaveOffThread(file, type, data, write, stages, token);
}

Task<SaveFileResult> FileSaveUtility::Save(FileLocation file, RecordType type, AnyValue data, AsyncStep serialize,
                                           FileStages stages, CancellationToken token) {
    const std::string& path = file.Path();
    SaveFileResult result;
    result.SetData(std::move(data));
    result.FilePath = path;
    try {
        DiskUtility::CreateDirectoryFromFilePathIfNotExists(path);
        StreamLayers layers(DiskUtility::CreateWriteStream(file));
        if (stages.encryptor) {
            layers.Push(co_await stages.encryptor->EncryptAsync(layers.Top(), path, token));
        }
        if (stages.compressor) {
            layers.Push(co_await stages.compressor->CompressAsync(layers.Top(), token));
        }
        if (serialize) {
            co_await serialize(layers.Top(), token);
        }
        if (stages.validator) {
            layers.Close();
            co_await AppendHashToFile(path, stages.validator, token);
        }
        result.IsCompressed = stages.compressor != nullptr;
        result.IsEncrypted = stages.encryptor != nullptr;
        result.IsHashed = stages.validator != nullptr;
        layers.Close();
    } catch (...) {
        Settings().HandleException(result, type);
    }
    co_return result;
}

Task<SaveFileResult> FileSaveUtility::SaveOffThread(FileLocation file, RecordType type, AnyValue data,
                                                    AsyncStep serialize, FileStages stages, CancellationToken token) {
    const std::string path = file.Path();
    SaveFileResult result;
    result.SetData(std::move(data));
    result.FilePath = path;
    try {
        // The stages' keys are read first in a job of their own, so that the frame that runs the stages reads none.
        auto keys = std::make_shared<SecurePrefs::KeysReadAhead>(StoredKeyNames(stages, path));
        if (!keys->Paths().empty()) {
            co_await RunFileJob<bool>(keys->Paths(), [keys] {
                keys->ReadFiles();
                return true;
            });
        }
        const PreparedFile prepared = co_await Prepare(file, serialize, stages, keys, token);
        co_await RunFileJob<bool>(prepared.Paths(), [prepared] {
            prepared.Write();
            return true;
        });
        result.IsCompressed = stages.compressor != nullptr;
        result.IsEncrypted = stages.encryptor != nullptr;
        result.IsHashed = stages.validator != nullptr;
    } catch (...) {
        Settings().HandleException(result, type);
    }
    co_return result;
}

Task<SaveFileResult> FileSaveUtility::SaveTextOffThread(const FileLocation& file, const std::string& text,
                                                        TextEncoding encoding, const FileStages& stages,
                                                        CancellationToken token) {
    const Step write = [text, encoding](Stream& stream) { stream.Write(EncodeTextFile(text, encoding)); };
    return SaveOffThread(file, RecordType::Of<std::string>(), text, AsAsync(write), stages, token);
}

Task<SaveFileResult> FileSaveUtility::SaveBytes(const FileLocation& file, const Bytes& data, const FileStages& stages,
                                                CancellationToken token) {
    const Step write = [data](Stream& stream) { stream.Write(data); };
    return Save(file, RecordType::Of<Bytes>(), data, AsAsync(write), stages, token);
}

Task<SaveFileResult> FileSaveUtility::SaveText(const FileLocation& file, const std::string& text, TextEncoding encoding,
                                               const FileStages& stages, CancellationToken token) {
    const Step write = [text, encoding](Stream& stream) { stream.Write(EncodeTextFile(text, encoding)); };
    return Save(file, RecordType::Of<std::string>(), text, AsAsync(write), stages, token);
}

Task<SaveFileResult> FileSaveUtility::SaveObjectAsText(FileLocation file, RecordType type, AnyValue data,
                                                       TextEncoding encoding, Ref<IStringSerializer> serializer,
                                                       FileStages stages, CancellationToken token, bool isOffThread) {
    SaveFileResult result;
    result.SetData(data);
    result.FilePath = file.Path();
    try {
        token.ThrowIfCanceled();
        const std::string text = serializer->SerializeOfType(type, data);
        result.Copy(co_await (isOffThread ? SaveTextOffThread(file, text, encoding, stages, token)
                                          : SaveText(file, text, encoding, stages, token)));
    } catch (const SerializationError&) {
        result.SetSerializationError(type, result.FilePath);
        Log::Exception(std::current_exception());
    }
    co_return result;
}

FileSaveUtility::AsyncStep FileSaveUtility::AsAsync(Step step) {
    return [step](Ref<Stream> stream, CancellationToken token) {
        token.ThrowIfCanceled();
        step.InvokeIfSet(*stream);
        return CompletedTask();
    };
}

} // namespace Quill::Trellis
