#include "Platform/KeyStoreUtility.h"

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"

#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Quill::Platform {

using namespace Engine;

namespace {

constexpr int MasterKeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

using GcmContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
enum class GcmDirection { Decrypt, Encrypt };

void RequireCipherStep(int status) {
    if (status != 1) {
        throw CryptographicError("A value of the key store is damaged, or belongs to another master key.");
    }
}

Bytes SecureRandomBytes(int count) {
    Bytes bytes(static_cast<std::size_t>(count));
    if (RAND_bytes(bytes.data(), count) != 1) {
        throw CryptographicError("The system has no secure random numbers to give.");
    }
    return bytes;
}

std::string MasterKeyPath() {
    return Paths::Join(Global<ApplicationPaths>().UserFolder(), "master.key");
}

Bytes ReadMasterKey() {
    const std::string path = MasterKeyPath();
    Bytes key = Files::Exists(path) ? Files::ReadBytes(path) : Bytes();
    if (key.size() != MasterKeySize) {
        throw CryptographicError("The master key \"" + path + "\" is missing or damaged.");
    }
    return key;
}

GcmContext StartGcm(ByteView nonce, GcmDirection direction) {
    const Bytes key = ReadMasterKey();
    GcmContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    RequireCipherStep(context != nullptr);
    RequireCipherStep(EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(),
                                        direction == GcmDirection::Encrypt));
    return context;
}

Bytes RunGcm(const GcmContext& context, ByteView input) {
    // One spare byte, because the library takes a null output to mean associated data.
    Bytes output(input.size() + 1);
    int count = 0;
    RequireCipherStep(
        EVP_CipherUpdate(context.get(), output.data(), &count, input.data(), static_cast<int>(input.size())));
    RequireCipherStep(EVP_CipherFinal_ex(context.get(), output.data() + count, &count));
    output.pop_back();
    return output;
}

/// A master key that is there is never replaced, unless it is not a key at all: then it can unlock nothing, and keeping
/// it would make every later value fail to be stored. It is set aside rather than deleted.
void MakeMasterKeyIfNeeded() {
    const std::string path = MasterKeyPath();
    if (Files::Exists(path) && Files::ReadBytes(path).size() != MasterKeySize) {
        Log::Warning("The master key \"" + path + "\" is damaged; it is set aside and a new one is made.");
        Files::Move(path, path + ".damaged");
    }
    if (!Files::Exists(path)) {
        Files::CreateSecret(path, SecureRandomBytes(MasterKeySize));
    }
}

void ProvideKeyStore() {
    ProvidePort<IKeyStore>(New<KeyStoreUtility>());
}

} // namespace

QUILL_ON_STARTUP(EngineStart, ProvideKeyStore);

Bytes KeyStoreUtility::EncryptBytesWithAES(ByteView plain) {
    MakeMasterKeyIfNeeded();
    Bytes result = SecureRandomBytes(NonceSize);
    const GcmContext context = StartGcm(result, GcmDirection::Encrypt);
    Append(result, RunGcm(context, plain));

    Bytes tag(TagSize);
    RequireCipherStep(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, TagSize, tag.data()));
    Append(result, tag);
    return result;
}

Bytes KeyStoreUtility::DecryptBytesWithAES(ByteView protectedBytes) {
    RequireCipherStep(protectedBytes.size() >= NonceSize + TagSize);
    const GcmContext context = StartGcm(protectedBytes.first(NonceSize), GcmDirection::Decrypt);
    Bytes tag = ToBytes(protectedBytes.last(TagSize));
    RequireCipherStep(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()));
    return RunGcm(context, protectedBytes.subspan(NonceSize, protectedBytes.size() - NonceSize - TagSize));
}

} // namespace Quill::Platform
