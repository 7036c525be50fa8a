#pragma once

#include "Engine/Core/Enum.h"
#include "Trellis/Security/StreamEncryptor.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

class AESStreamEncryptor;

/// Supplies the key of an encryptor whose strategy is `Delegate`.
class IAESStreamEncryptorKeyDelegate : public virtual Object {
public:
    virtual Bytes GetKey(AESStreamEncryptor& encryptor, Stream& stream, const std::string& id) = 0;
};

/// AES-256-CBC behind a fresh random IV, with keys that it makes itself and keeps in `SecurePrefs`.
class AESStreamEncryptor final : public StreamEncryptor {
public:
    enum class AESKeyStrategy {
        StreamId,    ///< A new key for every encryption, so only a stream's newest data can be decrypted.
        EncryptorId, ///< One key, made on first use, for all streams.
        Delegate,    ///< The key of `KeyDelegate`; as `StreamId` when there is none.
    };

    /// The name of a key, not a secret.
    static constexpr const char* DefaultEncryptorId = "vrdpweq_gjhleiqip_cwg";

    /// The name in `SecurePrefs` of the key of a stream id or an encryptor id.
    static std::string KeyName(const std::string& id) { return "aes_" + id; }

    explicit AESStreamEncryptor(AESKeyStrategy keyStrategy = AESKeyStrategy::StreamId,
                                std::string id = DefaultEncryptorId);

    const std::string& Id() const { return _id; }
    AESKeyStrategy KeyStrategy() const { return _keyStrategy; }

    Ref<Stream> Encrypt(Ref<Stream> stream, const std::string& id = DefaultStreamId) override;
    Ref<Stream> Decrypt(Ref<Stream> stream, const std::string& id = DefaultStreamId) override;
    std::vector<std::string> StoredKeyNames(const std::string& id) override;

    Ref<IAESStreamEncryptorKeyDelegate> KeyDelegate;

private:
    Bytes GetAndUpdateEncryptionKey(Stream& stream, const std::string& streamId);
    Bytes GetDecryptionKey(Stream& stream, const std::string& streamId);

    std::string _id;
    AESKeyStrategy _keyStrategy;
};
QUILL_ENUM(AESStreamEncryptor::AESKeyStrategy, StreamId, EncryptorId, Delegate);

} // namespace Quill::Trellis
