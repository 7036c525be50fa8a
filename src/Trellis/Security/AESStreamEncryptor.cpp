/*
 * Wraps streams so that data is encrypted or decrypted on its way through, with a key chosen by
 * the strategy. The IV comes first, unencrypted, and the ciphertext follows. Both directions
 * obtain the key before they touch the IV, so a key delegate sees the stream still standing where
 * the IV begins.
 */
#include "Trellis/Security/AESStreamEncryptor.h"

#include "Trellis/IO/TransformStream.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Security/StoredKeys.h"

#include <utility>

namespace Quill::Trellis {

AESStreamEncryptor::AESStreamEncryptor(AESKeyStrategy keyStrategy, std::string id)
    : _id(std::move(id)), _keyStrategy(keyStrategy) {}

Ref<Stream> AESStreamEncryptor::Encrypt(Ref<Stream> stream, const std::string& id) {
    const Bytes key = GetAndUpdateEncryptionKey(*stream, id);
    const Bytes iv = Cryptography::RandomBytes(Cryptography::AesBlockSize);
    // Written to the bare stream and not through the transform, since Decrypt needs it before it
    // can decipher anything.
    stream->Write(iv);
    return New<TransformStream>(stream, TransformStream::Direction::Write, Cryptography::CreateAesEncryption(key, iv));
}

Ref<Stream> AESStreamEncryptor::Decrypt(Ref<Stream> stream, const std::string& id) {
    const Bytes key = GetDecryptionKey(*stream, id);
    // A stream too short for its IV has no padded block either, and fails on that when it is read.
    Bytes iv(Cryptography::AesBlockSize);
    stream->Fill(iv);
    return New<TransformStream>(stream, TransformStream::Direction::Read, Cryptography::CreateAesDecryption(key, iv));
}

// Must choose names as the two key getters do. A key from KeyDelegate has no stored name, so the
// list is then empty.
std::vector<std::string> AESStreamEncryptor::StoredKeyNames(const std::string& id) {
    if (_keyStrategy == AESKeyStrategy::Delegate && KeyDelegate) {
        return {};
    }
    return {KeyName(_keyStrategy == AESKeyStrategy::EncryptorId ? _id : id)};
}

Bytes AESStreamEncryptor::GetAndUpdateEncryptionKey(Stream& stream, const std::string& streamId) {
    if (_keyStrategy == AESKeyStrategy::Delegate && KeyDelegate) {
        return KeyDelegate->GetKey(*this, stream, streamId);
    }
    if (_keyStrategy == AESKeyStrategy::EncryptorId) {
        // Reusing the key keeps the streams that were encrypted with it earlier readable.
        return StoredKeys::FindOrCreate(KeyName(_id), Cryptography::AesKeySize);
    }
    // Delegate without a KeyDelegate ends up here too, and is filed under the stream's id.
    return StoredKeys::Create(KeyName(streamId), Cryptography::AesKeySize);
}

Bytes AESStreamEncryptor::GetDecryptionKey(Stream& stream, const std::string& streamId) {
    if (_keyStrategy == AESKeyStrategy::Delegate && KeyDelegate) {
        return KeyDelegate->GetKey(*this, stream, streamId);
    }
    const std::string& id = _keyStrategy == AESKeyStrategy::EncryptorId ? _id : streamId;
    // Only looks, and never creates: a newly made key could not decrypt data that already exists.
    if (const std::optional<Bytes> key = StoredKeys::Find(KeyName(id))) {
        return *key;
    }
    const std::string message = "Decryption key not found for " + id;
    // The strategy decides the type of the error. Only Delegate with no KeyDelegate gets past this
    // to KeyNotFoundError.
    if (_keyStrategy == AESKeyStrategy::StreamId || _keyStrategy == AESKeyStrategy::EncryptorId) {
        throw CryptographicError(message);
    }
    throw KeyNotFoundError(message);
}

} // namespace Quill::Trellis
