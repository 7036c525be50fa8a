#include "Trellis/Security/HMACStreamHashValidator.h"

#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Security/StoredKeys.h"

#include <algorithm>
#include <utility>

namespace Quill::Trellis {

namespace {

constexpr std::size_t HmacKeySize = 64;

void RequireSeekable(const Stream& stream) {
    if (!stream.CanSeek()) {
        throw IOError("A hash needs a stream that can seek.");
    }
}

/// A window that was made behind its trailer stands beyond its own end, where it cannot be put again.
void ReturnToPosition(Stream& stream, std::int64_t position) {
    stream.SetPosition(std::min(position, stream.Length()));
}

} // namespace

HMACStreamHashValidator::HMACStreamHashValidator(HMACKeyStrategy keyStrategy, std::string id)
    : _id(std::move(id)), _keyStrategy(keyStrategy) {}

Bytes HMACStreamHashValidator::GenerateHash(Stream& stream, const std::string& id) {
    RequireSeekable(stream);
    const Bytes key = GetSecretKey(stream, id);
    const std::int64_t position = stream.Position();
    stream.SetPosition(0);
    Bytes hash = Cryptography::Hmac(Cryptography::HashAlgorithm::Sha256, key, stream);
    ReturnToPosition(stream, position);
    return hash;
}

Ref<SubStream> HMACStreamHashValidator::EmbedHash(Ref<Stream> stream, const std::string& id) {
    if (_keyStrategy == HMACKeyStrategy::StreamId) {
        ClearSecretKey(id);
    }
    const Bytes hash = GenerateHash(*stream, id);
    stream->Seek(0, SeekOrigin::End);
    stream->Write(hash);
    return New<SubStream>(stream, 0, std::ssize(hash));
}

bool HMACStreamHashValidator::ValidateHash(Stream& stream, ByteView hash, const std::string& id) {
    return Cryptography::AreHashesEqual(GenerateHash(stream, id), hash);
}

Ref<SubStream> HMACStreamHashValidator::ExtractHash(Ref<Stream> stream, ByteSpan hash) {
    RequireSeekable(*stream);
    const std::int64_t position = stream->Position();
    stream->Seek(-std::ssize(hash), SeekOrigin::End);
    stream->Fill(hash);
    ReturnToPosition(*stream, position);
    return New<SubStream>(stream, 0, std::ssize(hash));
}

void HMACStreamHashValidator::ClearSecretKey(const std::string& streamId) {
    SecurePrefs::DeleteKey(KeyName(streamId));
}

Bytes HMACStreamHashValidator::GetSecretKey(Stream& stream, const std::string& streamId) {
    if (_keyStrategy == HMACKeyStrategy::Delegate && KeyDelegate) {
        return KeyDelegate->GetKey(*this, stream, streamId);
    }
    const std::string& id = _keyStrategy == HMACKeyStrategy::ValidatorId ? _id : streamId;
    return StoredKeys::FindOrCreate(KeyName(id), HmacKeySize);
}

} // namespace Quill::Trellis
