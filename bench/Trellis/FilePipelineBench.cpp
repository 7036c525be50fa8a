// Saves and loads 1 MB with the stages of the game's slots, on a disk in memory, against the bare library calls.

#include "Engine/Application.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileLoadUtility.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/FileSaveUtility.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/HMACStreamHashValidator.h"
#include "Trellis/Serialization/MessagePack/MessagePackBinaryStreamSerializer.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace Quill::Trellis {
namespace {

constexpr int PayloadSize = 1'000'000;
constexpr const char* SavePath = "/memory/save.dat";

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
    std::optional<FileStatus> Status(const std::string& path) override {
        return FileStatus{.isFolder = !_files.contains(path)};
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
    void CreateFolder(const std::string&) override {}
    std::vector<FolderEntry> ReadFolder(const std::string&) override { return {}; }
    void SyncFolder(const std::string&) override {}

private:
    std::map<std::string, Bytes> _files;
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

class Pipeline {
public:
    Pipeline() { _serializer->Options.resolver = New<EncodedRecord>(); }

    bool Save() { return FileSaveUtility::SaveObjectToFile<size_t>(SavePath, 0, _serializer, _stages).Success(); }
    bool Load() {
        return FileLoadUtility::LoadObjectFromFile<size_t>(SavePath, _serializer, _stages).Data() == PayloadSize;
    }

private:
    MemoryFileSystem _disk;
    FileSystemOverride _override{_disk};
    Application _application{{.userFolder = "/memory"}};
    Ref<MessagePackBinaryStreamSerializer> _serializer = New<MessagePackBinaryStreamSerializer>();
    FileStages _stages{
        .encryptor = New<AESStreamEncryptor>(AESStreamEncryptor::AESKeyStrategy::EncryptorId),
        .validator = New<HMACStreamHashValidator>(HMACStreamHashValidator::HMACKeyStrategy::ValidatorId),
    };
};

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

    bool Hash() const {
        uint8_t hash[EVP_MAX_MD_SIZE];
        return HMAC(EVP_sha256(), _key.data(), 64, _encrypted.data(), _encryptedSize, hash, nullptr) != nullptr;
    }

    Bytes _key = Bytes(64, 7);
    Bytes _plain = SaveLikeBytes();
    Bytes _packed = Bytes(BufferSize);
    Bytes _encrypted = Bytes(BufferSize);
    int _packedSize = 0;
    int _encryptedSize = 0;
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

BENCHMARK(Measure<BareCalls, &BareCalls::Save>)->Name("Save/BareCalls")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<Pipeline, &Pipeline::Save>)->Name("Save/Pipeline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<BareCalls, &BareCalls::Load>)->Name("Load/BareCalls")->Unit(benchmark::kMicrosecond);
BENCHMARK(Measure<Pipeline, &Pipeline::Load>)->Name("Load/Pipeline")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quill::Trellis
