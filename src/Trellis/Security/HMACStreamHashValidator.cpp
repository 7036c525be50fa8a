/*
 * Seals a stream with an HMAC-SHA256 trailer and checks it later. EmbedHash and ValidateHash both
 * go through GenerateHash, which asks GetSecretKey for the key and reads the stream from its
 * start. ExtractHash takes the trailer off again and has to come before ValidateHash, which hashes
 * all of the stream it is given. The key comes from the delegate or from StoredKeys, where looking
 * for a missing key also creates it.
 */
#include "Trellis/Security/HMACStreamHashValidator.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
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
    // After 100 bytes of content and a 32-byte trailer the position may be 132; a window of length
    // 100 is then put to 100.
    stream.SetPosition(std::min(position, stream.Length()));
}

} // namespace

HMACStreamHashValidator::HMACStreamHashValidator(HMACKeyStrategy keyStrategy, std::string id)
    : _id(std::move(id)), _keyStrategy(keyStrategy) {}

Bytes HMACStreamHashValidator::GenerateHash(Stream& stream, const std::string& id) {
    RequireSeekable(stream);
    const Bytes key = GetSecretKey(stream, id);
    const std::int64_t position = stream.Position();
    // The digest starts at the current position, so without the rewind it would miss what lies
    // before it.
    stream.SetPosition(0);
    Bytes hash = Cryptography::Hmac(Cryptography::HashAlgorithm::Sha256, key, stream);
    ReturnToPosition(stream, position);
    return hash;
}

Ref<SubStream> HMACStreamHashValidator::EmbedHash(Ref<Stream> stream, const std::string& id) {
    if (_keyStrategy == HMACKeyStrategy::StreamId) {
        // GetSecretKey then finds nothing under this name and makes a new key, so this must come
        // before GenerateHash.
        ClearSecretKey(id);
    }
    const Bytes hash = GenerateHash(*stream, id);
    stream->Seek(0, SeekOrigin::End);
    stream->Write(hash);
    return New<SubStream>(stream, 0, std::ssize(hash));
}

bool HMACStreamHashValidator::ValidateHash(Stream& stream, ByteView hash, const std::string& id) {
    const std::string keyName = StoredKeyName(id);
    // Asked before GenerateHash, which stores a new key under this name and would hide that it was
    // missing.
    const bool isKeyMissing = !keyName.empty() && !SecurePrefs::HasKey(keyName);
    const bool isValid = Cryptography::AreHashesEqual(GenerateHash(stream, id), hash);
    // Said once: from now on the new key is there, and the old files fail as if they were damaged.
    if (isKeyMissing) {
        Log::Warning(Format("The key \"{0}\" is missing, so a new one takes its place and nothing sealed with the old "
                            "one can be read.",
                            keyName));
    }
    return isValid;
}

Ref<SubStream> HMACStreamHashValidator::ExtractHash(Ref<Stream> stream, ByteSpan hash) {
    RequireSeekable(*stream);
    const std::int64_t position = stream->Position();
    // In a stream of 132 bytes, a 32-byte hash is read from 100 onwards.
    stream->Seek(-std::ssize(hash), SeekOrigin::End);
    stream->Fill(hash);
    ReturnToPosition(*stream, position);
    return New<SubStream>(stream, 0, std::ssize(hash));
}

std::vector<std::string> HMACStreamHashValidator::StoredKeyNames(const std::string& id) {
    std::string name = StoredKeyName(id);
    if (name.empty()) {
        return {};
    }
    return {std::move(name)};
}

void HMACStreamHashValidator::ClearSecretKey(const std::string& streamId) {
    SecurePrefs::DeleteKey(KeyName(streamId));
}

Bytes HMACStreamHashValidator::GetSecretKey(Stream& stream, const std::string& streamId) {
    if (_keyStrategy == HMACKeyStrategy::Delegate && KeyDelegate) {
        return KeyDelegate->GetKey(*this, stream, streamId);
    }
    return StoredKeys::FindOrCreate(StoredKeyName(streamId), HmacKeySize);
}

std::string HMACStreamHashValidator::StoredKeyName(const std::string& streamId) const {
    // Must stay the same test as in GetSecretKey, or an empty name would reach StoredKeys.
    if (_keyStrategy == HMACKeyStrategy::Delegate && KeyDelegate) {
        return {};
    }
    return KeyName(_keyStrategy == HMACKeyStrategy::ValidatorId ? _id : streamId);
}

} // namespace Quill::Trellis
