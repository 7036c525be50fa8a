#pragma once

#include "Engine/Core/Enum.h"
#include "Trellis/Security/StreamHashValidator.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

class HMACStreamHashValidator;

/// Supplies the key of a validator whose strategy is `Delegate`.
class IHMACStreamEncryptorKeyDelegate : public virtual Object {
public:
    virtual Bytes GetKey(HMACStreamHashValidator& validator, Stream& stream, const std::string& id) = 0;
};

/// An HMAC-SHA256 trailer, with keys that it keeps in `SecurePrefs`. A missing key is made, so validation then fails.
class HMACStreamHashValidator final : public StreamHashValidator {
public:
    enum class HMACKeyStrategy {
        StreamId,    ///< A new key for every embedding, so only a stream's newest data is valid.
        ValidatorId, ///< One key, made on first use, for all streams.
        Delegate,    ///< The key of `KeyDelegate`; when there is none, one lasting key for each stream.
    };

    /// The name of a key, not a secret.
    static constexpr const char* DefaultValidatorId = "emyofnh_topknovdd_nuce";

    /// The name in `SecurePrefs` of the key of a stream id or a validator id.
    static std::string KeyName(const std::string& id) { return "hmac_" + id; }

    explicit HMACStreamHashValidator(HMACKeyStrategy keyStrategy = HMACKeyStrategy::StreamId,
                                     std::string id = DefaultValidatorId);

    const std::string& Id() const { return _id; }
    HMACKeyStrategy KeyStrategy() const { return _keyStrategy; }

    int GetHashLength() override { return 32; }
    Bytes GenerateHash(Stream& stream, const std::string& id = DefaultStreamId) override;
    Ref<SubStream> EmbedHash(Ref<Stream> stream, const std::string& id = DefaultStreamId) override;
    bool ValidateHash(Stream& stream, ByteView hash, const std::string& id = DefaultStreamId) override;
    Ref<SubStream> ExtractHash(Ref<Stream> stream, ByteSpan hash) override;
    std::vector<std::string> StoredKeyNames(const std::string& id) override;

    Ref<IHMACStreamEncryptorKeyDelegate> KeyDelegate;

private:
    static void ClearSecretKey(const std::string& streamId);
    Bytes GetSecretKey(Stream& stream, const std::string& streamId);
    /// Empty for a key that the delegate gives.
    std::string StoredKeyName(const std::string& streamId) const;

    std::string _id;
    HMACKeyStrategy _keyStrategy;
};
QUILL_ENUM(HMACStreamHashValidator::HMACKeyStrategy, StreamId, ValidatorId, Delegate);

} // namespace Quill::Trellis
