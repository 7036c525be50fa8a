#include "Platform/KeyStoreUtility.h"

#include "Engine/Application.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/LengthBound.h"
#include "Engine/IO/Paths.h"
#include "Engine/IO/ReadFailure.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

/// The master key is kept twice, so that no one damaged file costs every save.
std::string MasterKeyCopyPath() {
    return MasterKeyPath() + ".copy";
}

/// What one file of the master key gave.
struct KeyFileRead {
    /// None where nothing stands there, or what stands there is no file holding a key: a folder, a link wherever it
    /// leads, a pipe, a device or a socket, or a file of another size.
    std::optional<Bytes> key;
    /// What the system answered where it would not let the file be looked at or read now: the file may be whole, so it
    /// is neither made again nor taken for lost.
    std::exception_ptr unread;
};

KeyFileRead ReadKeyFile(const std::string& path) {
    try {
        if (Files::EntryAt(path) != EntryKind::File) {
            return {};
        }
        // Anything longer is no key, and is not read.
        Bytes key = Files::ReadBytes(path, MasterKeySize);
        if (key.size() != MasterKeySize) {
            return {};
        }
        return {.key = std::move(key)};
    } catch (...) {
        if (ReadFailure::Of(std::current_exception(), path).IsDamage()) {
            return {};
        }
        return {.unread = std::current_exception()};
    }
}

/// Keeps aside whatever stands in the file's place, and writes the key there again. One that cannot be written is
/// said and left for the next start: the other file still holds the key.
void Restore(const std::string& path, ByteView key, const std::string& from) {
    try {
        if (Files::EntryAt(path)) {
            const std::string kept = Files::SetAside(path);
            Log::Warning("\"" + path + "\" stood where the master key goes, and is kept as \"" + Paths::FileName(kept) +
                         "\".");
        }
        Files::CreateSecret(path, key);
    } catch (const IOError& error) {
        Log::Error("The master key \"" + path + "\" was missing or damaged and could not be made again from \"" + from +
                   "\", so it is tried again at the next start. " + error.what());
        return;
    }
    Log::Warning("The master key \"" + path + "\" was missing or damaged, so it is made again from \"" + from + "\".");
}

/// Where one file of the two holds no key, it is made again from the other; one that was not read now is left as it
/// is.
void LookOver(const KeyFileRead& key, const KeyFileRead& copy) {
    if (key.key && !copy.key && !copy.unread) {
        Restore(MasterKeyCopyPath(), *key.key, MasterKeyPath());
    } else if (copy.key && !key.key && !key.unread) {
        Restore(MasterKeyPath(), *copy.key, MasterKeyCopyPath());
    }
}

GcmContext StartGcm(ByteView key, ByteView nonce, GcmDirection direction) {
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

/// Opens the value with one of the keys.
Bytes Decrypt(ByteView key, ByteView protectedBytes) {
    const GcmContext context = StartGcm(key, protectedBytes.first(NonceSize), GcmDirection::Decrypt);
    Bytes tag = ToBytes(protectedBytes.last(TagSize));
    RequireCipherStep(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_SET_TAG, TagSize, tag.data()));
    return RunGcm(context, protectedBytes.subspan(NonceSize, protectedBytes.size() - NonceSize - TagSize));
}

void ProvideKeyStore() {
    ProvidePort<IKeyStore>(New<KeyStoreUtility>());
}

} // namespace

QUILL_ON_STARTUP(EngineStart, ProvideKeyStore);

/// A master key that is there is never replaced, unless neither of its two files holds a key at all: then it can
/// unlock nothing, and keeping it would make every later value fail to be stored. They are set aside rather than
/// deleted, and the new key is written twice, each file whole and synced.
Bytes KeyStoreUtility::MakeMasterKeyIfNeeded() {
    const std::string path = MasterKeyPath();
    const std::string copyPath = MasterKeyCopyPath();
    const KeyFileRead inFile = ReadKeyFile(path);
    const KeyFileRead inCopy = ReadKeyFile(copyPath);
    if (inFile.key || inCopy.key) {
        return ReadMasterKeys().front();
    }
    // A key that may be whole is never replaced: nothing is sealed until it reads.
    for (const KeyFileRead& each : {inFile, inCopy}) {
        if (each.unread) {
            std::rethrow_exception(each.unread);
        }
    }
    if (Files::EntryAt(path)) {
        Log::Warning("The master key \"" + path + "\" is damaged; it is set aside and a new one is made.");
        Files::SetAside(path);
    }
    if (Files::EntryAt(copyPath)) {
        Files::SetAside(copyPath);
    }
    const Bytes key = SecureRandomBytes(MasterKeySize);
    Files::CreateSecret(path, key);
    Files::CreateSecret(copyPath, key);
    return key;
}

Bytes KeyStoreUtility::EncryptBytesWithAES(ByteView plain) {
    const Bytes key = MakeMasterKeyIfNeeded();
    Bytes result = SecureRandomBytes(NonceSize);
    const GcmContext context = StartGcm(key, result, GcmDirection::Encrypt);
    Append(result, RunGcm(context, plain));

    Bytes tag(TagSize);
    RequireCipherStep(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_AEAD_GET_TAG, TagSize, tag.data()));
    Append(result, tag);
    return result;
}

Bytes KeyStoreUtility::DecryptBytesWithAES(ByteView protectedBytes) {
    RequireCipherStep(protectedBytes.size() >= NonceSize + TagSize);
    const std::vector<Bytes> keys = ReadMasterKeys();
    for (std::size_t index = 0;; ++index) {
        try {
            return Decrypt(keys[index], protectedBytes);
        } catch (const CryptographicError&) {
            // The other file of the two may hold the key that sealed it.
            if (index + 1 == keys.size()) {
                throw;
            }
        }
    }
}

void KeyStoreUtility::KeepMasterKeyOf(ByteView protectedBytes) {
    const std::vector<Bytes> keys = ReadMasterKeys();
    if (keys.size() < 2 || protectedBytes.size() < NonceSize + TagSize) {
        return;
    }
    for (std::size_t index = 0; index < keys.size(); ++index) {
        try {
            Decrypt(keys[index], protectedBytes);
        } catch (const CryptographicError&) {
            continue;
        }
        // The two files differ, and the one that opens what the store keeps is the key: the other is damaged.
        const bool isCopyTheKey = index == 1;
        Restore(isCopyTheKey ? MasterKeyPath() : MasterKeyCopyPath(), keys[index],
                isCopyTheKey ? MasterKeyCopyPath() : MasterKeyPath());
        return;
    }
}

std::vector<Bytes> KeyStoreUtility::ReadMasterKeys() {
    const KeyFileRead key = ReadKeyFile(MasterKeyPath());
    const KeyFileRead copy = ReadKeyFile(MasterKeyCopyPath());
    {
        // Looked over once both files have answered, since one that was not read may be the one that is whole.
        const std::lock_guard lock(_mutex);
        if (!_isLookedOver && !key.unread && !copy.unread) {
            _isLookedOver = true;
            LookOver(key, copy);
        }
    }
    std::vector<Bytes> keys;
    for (const KeyFileRead& each : {key, copy}) {
        if (each.key && std::ranges::find(keys, *each.key) == keys.end()) {
            keys.push_back(*each.key);
        }
    }
    if (keys.empty()) {
        // Not lost while a file of the two may be whole: what it sealed cannot be opened now, and is no damage.
        for (const KeyFileRead& each : {key, copy}) {
            if (each.unread) {
                std::rethrow_exception(each.unread);
            }
        }
        throw CryptographicError("The master key \"" + MasterKeyPath() + "\" is missing or damaged.");
    }
    return keys;
}

} // namespace Quill::Platform
