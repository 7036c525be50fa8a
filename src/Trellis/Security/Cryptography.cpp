/*
 * Provides random bytes, AES-CBC transforms, HMAC, MD5 and the Base64 and hexadecimal forms of
 * bytes, largely on top of OpenSSL. Own holds the library's objects, and Require turns a failed
 * call into a CryptographicError. Both hashes read their stream in chunks from where it stands to
 * its end. A startup task warms the library up on the worker thread and builds the HMAC contexts
 * that Hmac later copies.
 */
#include "Trellis/Security/Cryptography.h"

#include "Engine/Application.h"
#include "Engine/Async/WorkerThread.h"
#include "Engine/Core/Errors.h"

#include <algorithm>
#include <atomic>

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Quill::Trellis::Cryptography {

namespace {

constexpr std::size_t DigestChunkSize = 32 * 1024;

void Require(bool succeeded, const char* message = "The cryptographic library has failed.") {
    if (!succeeded) {
        throw CryptographicError(message);
    }
}

// Refuses null before taking ownership, so later code can use the pointer unchecked, and the
// release runs even when a later step throws.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* resource, void (*release)(T*)) {
    Require(resource != nullptr);
    return {resource, release};
}

// Stops when a read yields 0 bytes. The view is good only during the call to consume, as the next
// read overwrites the same buffer.
template <class Consume>
void ForEachChunk(Stream& content, Consume consume) {
    Bytes chunk(DigestChunkSize);
    while (const std::size_t count = content.Read(chunk)) {
        consume(ByteView(chunk).first(count));
    }
}

// The key's length alone picks the variant: 32 bytes mean AES-256.
const EVP_CIPHER* AesCbcFor(ByteView key) {
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        throw CryptographicError("The key is of a length that AES does not accept.");
    }
}

// One object handles one message, since the context carries the chaining state and any partial
// block from call to call. OpenSSL pads by default, and always adds something: 20 bytes encrypt to
// 32, and 16 bytes also to 32.
class AesCbc final : public IByteTransform {
public:
    enum class Direction { Decrypt, Encrypt };

    AesCbc(ByteView key, ByteView iv, Direction direction) : _context(Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free)) {
        // OpenSSL receives only a pointer and would read a whole block from it, whatever the real
        // length.
        Require(iv.size() == AesBlockSize, "The initialisation vector is not one block long.");
        // The context keeps what it needs of the key and the IV, so the caller's buffers may go
        // once this returns.
        Require(EVP_CipherInit_ex(_context.get(), AesCbcFor(key), nullptr, key.data(), iv.data(),
                                  direction == Direction::Encrypt) == 1);
    }

    void Transform(ByteView input, Bytes& output) override {
        const std::size_t offset = output.size();
        // Bytes held back earlier can come out now as well: with 15 waiting, 17 more complete 32,
        // which is more than the input but within its size plus one block.
        output.resize(offset + input.size() + AesBlockSize);
        int count = 0;
        Require(EVP_CipherUpdate(_context.get(), &output[offset], &count, input.data(),
                                 static_cast<int>(input.size())) == 1);
        // Cut back to what was written, which may be nothing if no block was completed.
        output.resize(offset + static_cast<std::size_t>(count));
    }

    void Finish(Bytes& output) override {
        std::uint8_t block[AesBlockSize];
        int count = 0;
        // Encrypting gives the padded last block here. Decrypting throws when the data was not
        // made of whole blocks or ends in wrong padding, which is also how a wrong key usually
        // shows.
        Require(EVP_CipherFinal_ex(_context.get(), block, &count) == 1, "The padding is invalid.");
        Append(output, {block, static_cast<std::size_t>(count)});
    }

private:
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context;
};

/// An HMAC with its digest chosen, for each hash to copy: choosing a digest by its name searches the library's tables,
/// which cost more than hashing a save. Made once a process, and only ever copied, which any thread may do.
EVP_MAC_CTX& HmacWithDigest(HashAlgorithm algorithm) {
    const auto make = [](const char* digest) {
        // May be released when the lambda returns, because the context holds a reference of its
        // own.
        const auto mac = Own(EVP_MAC_fetch(nullptr, OSSL_MAC_NAME_HMAC, nullptr), EVP_MAC_free);
        auto context = Own(EVP_MAC_CTX_new(mac.get()), EVP_MAC_CTX_free);
        std::string name = digest;
        // A size of 0 makes the library measure the string itself. It wants a mutable pointer,
        // hence the copy in name, which has to outlive the call below.
        const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, name.data(), 0),
                                         OSSL_PARAM_construct_end()};
        Require(EVP_MAC_CTX_set_params(context.get(), parameters) == 1);
        return context;
    };
    // The first call makes both contexts, whichever algorithm it asks for; threads that arrive
    // meanwhile wait until they are ready.
    static const auto sha1 = make(OSSL_DIGEST_NAME_SHA1);
    static const auto sha256 = make(OSSL_DIGEST_NAME_SHA2_256);
    return algorithm == HashAlgorithm::Sha1 ? *sha1 : *sha256;
}

/// On its first use the library reads its configuration, finds its algorithms and seeds its random source, which made
/// the frame of a player's first save some milliseconds longer. The worker thread does it instead as the game starts.
/// Once a process, since that is how long the library keeps it.
void PrepareLibraryOffTheMainThread() {
    static std::atomic<bool> isPrepared = false;
    // Sets the flag and reads its old value in one step, so that only one caller can go on.
    if (isPrepared.exchange(true)) {
        return;
    }
    // The result is dropped because this is only preparation: later operations make their own
    // checks.
    static_cast<void>(RunOnWorkerThreadFor<bool>([] {
        std::uint8_t byte = 0;
        // Asking for a single byte is enough to have the random source seeded; the byte itself is
        // not used.
        const bool isSeeded = OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr) == 1 && RAND_bytes(&byte, 1) == 1;
        HmacWithDigest(HashAlgorithm::Sha256);
        return isSeeded;
    }));
}

} // namespace

QUILL_ON_STARTUP(BeforeFirstScene, PrepareLibraryOffTheMainThread);

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

std::unique_ptr<IByteTransform> CreateAesEncryption(ByteView key, ByteView iv) {
    return std::make_unique<AesCbc>(key, iv, AesCbc::Direction::Encrypt);
}

std::unique_ptr<IByteTransform> CreateAesDecryption(ByteView key, ByteView iv) {
    return std::make_unique<AesCbc>(key, iv, AesCbc::Direction::Decrypt);
}

Bytes Hmac(HashAlgorithm algorithm, ByteView key, Stream& content) {
    // The key goes into a private copy, so the shared context stays without one and simultaneous
    // calls do not disturb each other.
    const auto context = Own(EVP_MAC_CTX_dup(&HmacWithDigest(algorithm)), EVP_MAC_CTX_free);
    Require(EVP_MAC_init(context.get(), key.data(), key.size(), nullptr) == 1);
    ForEachChunk(content, [&](ByteView chunk) { Require(EVP_MAC_update(context.get(), chunk.data(), chunk.size())); });

    // Room for the longest digest, then cut to the real size: 20 bytes for SHA-1, 32 for SHA-256.
    Bytes hash(EVP_MAX_MD_SIZE);
    std::size_t size = 0;
    Require(EVP_MAC_final(context.get(), hash.data(), &size, hash.size()) == 1);
    hash.resize(size);
    return hash;
}

Bytes Md5(Stream& content) {
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Require(EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1);
    ForEachChunk(content,
                 [&](ByteView chunk) { Require(EVP_DigestUpdate(context.get(), chunk.data(), chunk.size())); });

    Bytes hash(EVP_MAX_MD_SIZE);
    unsigned size = 0;
    Require(EVP_DigestFinal_ex(context.get(), hash.data(), &size) == 1);
    hash.resize(size);
    return hash;
}

// For equal lengths the time taken does not depend on where the first difference lies, unlike that
// of an ordinary comparison.
bool AreHashesEqual(ByteView left, ByteView right) {
    return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string ToBase64(ByteView bytes) {
    // The library ends the text with a zero byte.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    // 20 bytes need 7 groups of 4 characters, so the buffer has 29 places, and 28 remain once the
    // zero byte is removed.
    EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    text.pop_back();
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    Bytes bytes(text.size());
    // Yields three bytes for every four characters, or -1 for text it cannot decode, which the
    // clamp below turns into an empty result. "TQ==" gives 3 bytes, less 2 for padding, leaving
    // the one byte of "M".
    const int count = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The library decodes padding as zero bytes, and accepts it anywhere.
    const int padding = static_cast<int>(std::ranges::count(text, '='));
    bytes.resize(static_cast<std::size_t>(std::max(count - padding, 0)));
    // Only the exact text that ToBase64 would write is accepted. This catches failed decoding,
    // misplaced padding, surrounding white space and stray low bits: "TR==" also decodes to "M",
    // but that encodes as "TQ==".
    if (ToBase64(bytes) != text) {
        throw FormatError("The text is not valid Base64.");
    }
    return bytes;
}

std::string ToHex(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 0xAF is 10 and 15, and so "af".
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

} // namespace Quill::Trellis::Cryptography
