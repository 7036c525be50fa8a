#pragma once

#include "Engine/IO/Bytes.h"
#include "Engine/IO/KeyStore.h"
#include "Engine/IO/Stream.h"
#include "Trellis/IO/TransformStream.h"

#include <memory>
#include <string>
#include <string_view>

/// The primitives under the encryptor, the validator and CryptoUtility. They fail with a CryptographicError.
namespace Quill::Trellis::Cryptography {

inline constexpr std::size_t AesKeySize = 32;
inline constexpr std::size_t AesBlockSize = 16;

enum class HashAlgorithm { Sha1, Sha256 };

/// From the system's secure source, which the game's seed has no bearing on.
Bytes RandomBytes(std::size_t count);

/// AES in CBC mode with PKCS7 padding, for a key of 16, 24 or 32 bytes.
std::unique_ptr<IByteTransform> CreateAesEncryption(ByteView key, ByteView iv);
std::unique_ptr<IByteTransform> CreateAesDecryption(ByteView key, ByteView iv);

/// The digests run from the stream's position to its end, without holding what they have read.
Bytes Hmac(HashAlgorithm algorithm, ByteView key, Stream& content);
Bytes Md5(Stream& content);
/// Takes no longer for a difference at the end than for one at the start.
bool AreHashesEqual(ByteView left, ByteView right);

/// The standard alphabet, with padding.
std::string ToBase64(ByteView bytes);
/// Throws a FormatError for anything that ToBase64 would not have written.
Bytes FromBase64(std::string_view text);
/// Lower case, two digits a byte.
std::string ToHex(ByteView bytes);

} // namespace Quill::Trellis::Cryptography
