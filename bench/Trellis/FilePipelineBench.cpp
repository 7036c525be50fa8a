// Saves and loads 1 MB with the stages of the game's slots against the bare library calls: on a disk in memory, which
// measures the stages alone, and on a real file in the temporary folder, where both sides write the same bytes and
// wait for the disk as often (the counters "fileSyncs" and "folderSyncs" of each save say how often). The awaitable
// save on a real file is measured beside the blocking one: "callMicroseconds" is what the calling frame spends, the
// stages in memory, while the writing and its syncs go on on the worker thread.

#include "Engine/Application.h"
#include "Engine/Async/WorkerThread.h"
#include "Support/TemporaryFolder.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <lz4.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>

namespace Quill::Trellis {
namespace {

constexpr int PayloadSize = 1'000'000;

class MemoryFile final : public IFile {
public:
    explicit MemoryFile(Bytes& bytes) : _bytes(bytes) {}

    size_t Read(int64_t offset, ByteSpan buffer) override {
        const size_t count = std::min(buffer.size(), _bytes.size() - offset);
        std::copy_n(_bytes.begin() + offset, count, buffer.begin());
        return count;
    }

    /// The pipeline only ever appends.
    void Write(int64_t, ByteView bytes) override { Append(_bytes, bytes); }
    int64_t Length() override { return std::ssize(_bytes); }
    void Sync() override {}
    void Close() override {}

private:
    Bytes& _bytes;
};

class MemoryFileSystem final : public IFileSystem {
public:
    /// A file where one was written, and otherwise a folder, where the pipeline makes its folders: a name that stands
    /// for nothing is no folder, or what stands at the name of a file to be made would be set aside first.
    std::optional<FileStatus> Status(const std::string& path) override {
        if (_files.contains(path)) {
            return FileStatus{};
        }
        if (_folders.contains(path)) {
            return FileStatus{.isFolder = true};
        }
        return std::nullopt;
    }

    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override {
        if (mode == FileMode::Create) {
            _files[path].clear();
        }
        return std::make_unique<MemoryFile>(_files[path]);
    }

    void Rename(const std::string& from, const std::string& to, IfExists) override {
        _files[to] = std::move(_files.extract(from).mapped());
    }

    void Remove(const std::string& path) override { _files.erase(path); }
    void CreateFolder(const std::string& path) override { _folders.insert(path); }
    std::vector<FolderEntry> ReadFolder(const std::string&) override { return {}; }
    void SyncFolder(const std::string&) override {}

private:
    std::map<std::string, Bytes> _files;
    std::set<std::string> _folders{"/", "/memory"};
};

/// How often a save waited for the disk.
struct SyncCount {
    int files = 0;
    int folders = 0;
};

/// A file of another file system that counts its syncs.
class CountingFile final : public IFile {
public:
    CountingFile(std::unique_ptr<IFile> file, SyncCount& count) : _file(std::move(file)), _count(count) {}

    size_t Read(int64_t offset, ByteSpan buffer) override { return _file->Read(offset, buffer); }
    void Write(int64_t offset, ByteView bytes) override { _file->Write(offset, bytes); }
    int64_t Length() override { return _file->Length(); }
    void Close() override { _file->Close(); }

    void Sync() override {
        ++_count.files;
        _file->Sync();
    }

private:
    std::unique_ptr<IFile> _file;
    SyncCount& _count;
};

/// The machine's own file system, counting the syncs.
class CountingFileSystem final : public IFileSystem {
public:
    std::optional<FileStatus> Status(const std::string& path) override { return _disk.Status(path); }
    std::unique_ptr<IFile> Open(const std::string& path, FileMode mode) override {
        return std::make_unique<CountingFile>(_disk.Open(path, mode), count);
    }
    void Rename(const std::string& from, const std::string& to, IfExists ifExists) override {
        _disk.Rename(from, to, ifExists);
    }
    void Remove(const std::string& path) override { _disk.Remove(path); }
    void CreateFolder(const std::string& path) override { _disk.CreateFolder(path); }
    std::vector<FolderEntry> ReadFolder(const std::string& path) override { return _disk.ReadFolder(path); }

    void SyncFolder(const std::string& path) override {
        ++count.folders;
        _disk.SyncFolder(path);
    }

    SyncCount count;

private:
    IFileSystem& _disk = FileSystem();
};

/// Repeated keys between varying numbers, which packs about as well as a real save.
Bytes SaveLikeBytes() {
    std::mt19937 random(1);
    MessagePackWriter writer;
    while (writer.Written().size() < PayloadSize) {
        for (const char* key : {"key", "quantity", "consumed", "acquired_ts", "type_ver"}) {
            writer.WriteString(key);
            writer.WriteUnsigned(random() >> (8 + random() % 24));
        }
    }
    return ToBytes(ByteView(writer.Written()).first(PayloadSize));
}

/// A record that is encoded already, and its own formatter: the game's codec is no part of the pipeline.
struct EncodedRecord final : IFormatterResolver, IMessagePackFormatter {
    const IMessagePackFormatter* GetFormatter(RecordType) const override { return this; }
    void Serialize(MessagePackWriter& writer, const AnyValue&) const override { writer.WriteRaw(bytes); }
    AnyValue Deserialize(MessagePackReader& reader) const override { return reader.Rest().size(); }

    Bytes bytes = SaveLikeBytes();
};

/// The game's own road: a save slot's stages through its file pipeline.
template <class Disk>
class PipelineOn {
public:
    PipelineOn() { _serializer->Options.resolver = New<EncodedRecord>(); }

    bool Save() { return FileSaveUtility::SaveObjectToFile<size_t>(SavePath(), 0, _serializer, _stages).Success(); }

    /// Adds to `callSeconds` the time that the call itself takes, and steps frames until the save reports.
    bool SaveAwaitable(double& callSeconds) {
        const auto start = std::chrono::steady_clock::now();
        const Task<SaveFileResultOf<size_t>> saving =
            FileSaveUtility::SaveObjectToFileAsync<size_t>(SavePath(), 0, _serializer, _stages);
        callSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        while (!saving.IsCompleted()) {
            WaitForWorkerThread();
            _application.Step(1.0f / 60);
        }
        return saving.Result().Success();
    }
    bool Load() {
        return FileLoadUtility::LoadObjectFromFile<size_t>(SavePath(), _serializer, _stages).Data() == PayloadSize;
    }

    SyncCount Syncs() const { return _disk.Syncs(); }

private:
    std::string SavePath() const { return _disk.Folder() + "/save.dat"; }

    Disk _disk;
    Application _application{{.userFolder = _disk.Folder()}};
    Ref<MessagePackBinaryStreamSerializer> _serializer = New<MessagePackBinaryStreamSerializer>();
    FileStages _stages{
        .encryptor = New<AESStreamEncryptor>(AESStreamEncryptor::AESKeyStrategy::EncryptorId),
        .validator = New<HMACStreamHashValidator>(HMACStreamHashValidator::HMACKeyStrategy::ValidatorId),
    };
};

/// The pipeline's disk in memory.
class InMemory {
public:
    std::string Folder() const { return "/memory"; }
    SyncCount Syncs() const { return {}; }

private:
    MemoryFileSystem _disk;
    FileSystemOverride _override{_disk};
};

/// The pipeline's disk as the machine's own.
class OnDisk {
public:
    const std::string& Folder() const { return _folder.Path(); }
    SyncCount Syncs() const { return _disk.count; }

private:
    Testing::TemporaryFolder _folder{"fizzwick-bench"};
    CountingFileSystem _disk;
    FileSystemOverride _override{_disk};
};

using Pipeline = PipelineOn<InMemory>;
using DiskPipeline = PipelineOn<OnDisk>;

/// One call for each step, into buffers that exist already.
class BareCalls {
public:
    bool Save() {
        _packedSize = LZ4_compress_default(Text(_plain), Text(_packed), PayloadSize, BufferSize);
        _encryptedSize = RunCipher(true, _packed, _packedSize, _encrypted);
        return Hash();
    }

    bool Load() {
        const int packedSize = RunCipher(false, _encrypted, _encryptedSize, _packed);
        return LZ4_decompress_safe(Text(_packed), Text(_plain), packedSize, PayloadSize) == PayloadSize && Hash();
    }

    /// What the last save made: the encrypted bytes, with the hash of them after them as the pipeline writes it.
    ByteView Written() const { return ByteView(_encrypted).first(static_cast<size_t>(_encryptedSize) + HashSize); }

    /// Where a load finds the bytes of the last save.
    ByteSpan ToRead() { return ByteSpan(_encrypted).first(static_cast<size_t>(_encryptedSize) + HashSize); }

    static constexpr size_t HashSize = 32;

private:
    static constexpr int BufferSize = 2 * PayloadSize;

    static char* Text(Bytes& bytes) { return reinterpret_cast<char*>(bytes.data()); }

    int RunCipher(bool encrypts, const Bytes& input, int size, Bytes& output) const {
        EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
        int body = 0;
        int tail = 0;
        EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, _key.data(), _key.data(), encrypts);
        EVP_CipherUpdate(context, output.data(), &body, input.data(), size);
        EVP_CipherFinal_ex(context, output.data() + body, &tail);
        EVP_CIPHER_CTX_free(context);
        return body + tail;
    }

    /// The hash goes after the bytes that it covers, as the pipeline writes it.
    bool Hash() {
        uint8_t hash[EVP_MAX_MD_SIZE];
        if (HMAC(EVP_sha256(), _key.data(), 64, _encrypted.data(), _encryptedSize, hash, nullptr) == nullptr) {
            return false;
        }
        std::copy_n(hash, HashSize, _encrypted.begin() + _encryptedSize);
        return true;
    }

    Bytes _key = Bytes(64, 7);
    Bytes _plain = SaveLikeBytes();
    Bytes _packed = Bytes(BufferSize);
    Bytes _encrypted = Bytes(BufferSize);
    int _packedSize = 0;
    int _encryptedSize = 0;
};

/// The bare calls, and then the file written as the pipeline writes it with these stages: the body, synced, and then
/// the hash appended and synced.
class DiskBareCalls {
public:
    bool Save() {
        if (!_calls.Save()) {
            return false;
        }
        const ByteView bytes = _calls.Written();
        const ByteView body = bytes.first(bytes.size() - BareCalls::HashSize);
        return WriteAndSync(O_WRONLY | O_CREAT | O_TRUNC, body) &&
               WriteAndSync(O_WRONLY | O_APPEND, bytes.subspan(body.size()));
    }

    bool Load() {
        const int file = open(_savePath.c_str(), O_RDONLY);
        const ByteSpan buffer = _calls.ToRead();
        const bool isRead = file >= 0 && read(file, buffer.data(), buffer.size()) == std::ssize(buffer);
        return close(file) == 0 && isRead && _calls.Load();
    }

    SyncCount Syncs() const { return _syncs; }

private:
    bool WriteAndSync(int flags, ByteView bytes) {
        const int file = open(_savePath.c_str(), flags, 0600);
        if (file < 0) {
            return false;
        }
        const bool isWritten = write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
        ++_syncs.files;
        return close(file) == 0 && isWritten;
    }

    Testing::TemporaryFolder _folder{"fizzwick-bench"};
    std::string _savePath = _folder.Path() + "/save.dat";
    BareCalls _calls;
    SyncCount _syncs;
};

template <class Road, bool (Road::*Operation)()>
void Measure(benchmark::State& state) {
    Road road;
    road.Save();
    for (auto _ : state) {
        if (!(road.*Operation)()) {
            state.SkipWithError("The record did not come back.");
        }
        DeferredDeletion::Collect();
    }
    state.SetBytesProcessed(state.iterations() * PayloadSize);
}

/// As `Measure`, and how often each save waited for the disk.
template <class Road>
void MeasureSaveOnDisk(benchmark::State& state) {
    Road road;
    road.Save();
    const SyncCount before = road.Syncs();
    for (auto _ : state) {
        if (!road.Save()) {
            state.SkipWithError("The record was not saved.");
        }
        DeferredDeletion::Collect();
    }
    const SyncCount after = road.Syncs();
    const auto perSave = [&state](int count) {
        return static_cast<double>(count) /
               static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    };
    state.counters["fileSyncs"] = perSave(after.files - before.files);
    state.counters["folderSyncs"] = perSave(after.folders - before.folders);
    state.SetBytesProcessed(state.iterations() * PayloadSize);
}

/// The awaitable save on a real file: the whole of it, with "callMicroseconds" for the calling frame's share.
void MeasureAwaitableSaveOnDisk(benchmark::State& state) {
    DiskPipeline road;
    road.Save();
    const SyncCount before = road.Syncs();
    double callSeconds = 0;
    for (auto _ : state) {
        if (!road.SaveAwaitable(callSeconds)) {
            state.SkipWithError("The record was not saved.");
        }
        DeferredDeletion::Collect();
    }
    const SyncCount after = road.Syncs();
    const double saves = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["callMicroseconds"] = callSeconds * 1e6 / saves;
    state.counters["fileSyncs"] = (after.files - before.files) / saves;
    state.SetBytesProcessed(state.iterations() * PayloadSize);
}

BENCHMARK(Measure<BareCalls, &BareCalls::Save>)->Name("Save/BareCalls")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<Pipeline, &Pipeline::Save>)->Name("Save/Pipeline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<BareCalls, &BareCalls::Load>)->Name("Load/BareCalls")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<Pipeline, &Pipeline::Load>)->Name("Load/Pipeline")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasureSaveOnDisk<DiskBareCalls>)->Name("SaveOnDisk/BareCalls")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasureSaveOnDisk<DiskPipeline>)->Name("SaveOnDisk/Pipeline")->Unit(benchmark::kMicrosecond);
BENCHMARK(MeasureAwaitableSaveOnDisk)->Name("SaveOnDisk/AwaitablePipeline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<DiskBareCalls, &DiskBareCalls::Load>)->Name("LoadOnDisk/BareCalls")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<DiskPipeline, &DiskPipeline::Load>)->Name("LoadOnDisk/Pipeline")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quill::Trellis
