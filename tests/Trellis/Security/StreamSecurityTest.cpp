/*
 * Encrypts and hashes streams in memory and checks their layout, the lifetime of their keys and
 * the failures of bad ones. An encrypted file is a 16-byte IV and then whole cipher blocks; a
 * sealed one is its content and then a 32-byte hash. Keys come from a delegate or from
 * SecurePrefs, under names such as "aes_a" and "hmac_shared". With the default strategies a save
 * stores the key that a later read needs, so the saving has to come first.
 */
#include "Engine/IO/Files.h"
#include "Support/EngineTest.h"
#include "Support/TestBytes.h"
#include "Trellis/IO/SecurePrefs.h"
#include "Trellis/Security/AESStreamEncryptor.h"
#include "Trellis/Security/Cryptography.h"
#include "Trellis/Security/HMACStreamHashValidator.h"

namespace Quill::Trellis {
namespace {

using namespace Testing;

using AESKeyStrategy = AESStreamEncryptor::AESKeyStrategy;
using HMACKeyStrategy = HMACStreamHashValidator::HMACKeyStrategy;

// Gives every stream the same counting bytes, so that results can be foretold; aesKeySize lets a
// test ask for a key of a wrong length.
struct FixedKeys final : IAESStreamEncryptorKeyDelegate, IHMACStreamEncryptorKeyDelegate {
    Bytes GetKey(AESStreamEncryptor&, Stream&, const std::string&) override { return CountingBytes(aesKeySize); }
    Bytes GetKey(HMACStreamHashValidator&, Stream&, const std::string&) override { return CountingBytes(64); }

    size_t aesKeySize = 32;
};

class StreamSecurityTest : public EngineTest {
protected:
    static Bytes Encrypted(IStreamEncryptor& encryptor, const std::string& id, ByteView plain) {
        const Ref<MemoryStream> file = New<MemoryStream>();
        const Ref<Stream> stream = encryptor.Encrypt(file, id);
        stream->Write(plain);
        // The last, padded block is written on closing, so Contents may be taken only afterwards.
        stream->Close();
        return file->Contents();
    }

    static Bytes Decrypted(IStreamEncryptor& encryptor, const std::string& id, const Bytes& file) {
        return encryptor.Decrypt(New<MemoryStream>(file), id)->ReadToEnd();
    }

    static Bytes Sealed(IStreamHashValidator& validator, const std::string& id, const Bytes& content) {
        const Ref<MemoryStream> file = New<MemoryStream>(content);
        const Ref<SubStream> window = validator.EmbedHash(file, id);
        // The hash stands in the last 32 bytes of the file, and the window that EmbedHash returns
        // has to match it without them.
        EXPECT_TRUE(validator.ValidateHash(*window, ByteView(file->Contents()).last(32), id));
        return file->Contents();
    }

    static bool IsValid(IStreamHashValidator& validator, const std::string& id, const Bytes& file) {
        // ExtractHash fills this buffer while the arguments of ValidateHash are being evaluated,
        // in an order C++ leaves open, so the buffer has its full size beforehand.
        Bytes hash(32);
        return validator.ValidateHash(*validator.ExtractHash(New<MemoryStream>(file), hash), hash, id);
    }

    const Bytes _plain = CountingBytes(40);
};

TEST_F(StreamSecurityTest, MatchesTheDocumentedVector) {
    const Bytes record = FromHex("81a8747970655f76657201");
    const Bytes iv = CountingBytes(16, 0xA0);
    // The IV comes first and the cipher appends to it. The 11 bytes of the record are padded to
    // 16, so the content is 32 bytes and the sealed file 64.
    Bytes content = iv;
    const std::unique_ptr<IByteTransform> cipher = Cryptography::CreateAesEncryption(CountingBytes(32), iv);
    cipher->Transform(record, content);
    cipher->Finish(content);

    AESStreamEncryptor encryptor(AESKeyStrategy::Delegate);
    HMACStreamHashValidator validator(HMACKeyStrategy::Delegate);
    encryptor.KeyDelegate = New<FixedKeys>();
    validator.KeyDelegate = New<FixedKeys>();
    EXPECT_EQ(Sealed(validator, "a", content),
              FromHex("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf 537287aa5a19cf74fa94a04da8429b06"
                      "ecd781b35cb1f93ea99359ce32843999e7ec34c6dc504fdf5b2a1b8019bd467d"));
    EXPECT_EQ(Decrypted(encryptor, "a", content), record);
    // Keys from a delegate are not stored, so no file appears.
    EXPECT_TRUE(Files::List(UserFolder()).empty());
}

TEST_F(StreamSecurityTest, EveryLengthIsPaddedToWholeBlocksBehindAFreshIV) {
    AESStreamEncryptor encryptor(AESKeyStrategy::EncryptorId);
    for (const size_t size : {0, 15, 16, 17, 32 * 1024, 100'000}) {
        const Bytes file = Encrypted(encryptor, "a", CountingBytes(size));
        // Padding adds at least one byte: 15 bytes give 16 + 16 = 32, while 16 bytes need a
        // further block and give 48.
        EXPECT_EQ(file.size(), 16 + 16 * (size / 16 + 1));
        // One key serves both streams here, so only the fresh IV can make the two files differ.
        EXPECT_FALSE(file == Encrypted(encryptor, "b", CountingBytes(size)));
        EXPECT_TRUE(Decrypted(encryptor, "any", file) == CountingBytes(size));
    }
    // Five bytes cannot even hold the IV.
    EXPECT_THROW(Decrypted(encryptor, "a", CountingBytes(5)), CryptographicError);
}

TEST_F(StreamSecurityTest, AStreamsOwnKeysAreReplacedByEverySave) {
    AESStreamEncryptor encryptor;
    Encrypted(encryptor, "a", _plain);
    const std::string firstKey = SecurePrefs::GetString("aes_a");
    EXPECT_EQ(Decrypted(encryptor, "a", Encrypted(encryptor, "a", _plain)), _plain);
    EXPECT_NE(SecurePrefs::GetString("aes_a"), firstKey);

    HMACStreamHashValidator validator;
    const Bytes first = Sealed(validator, "a", _plain);
    EXPECT_TRUE(IsValid(validator, "a", Sealed(validator, "a", _plain)));
    // The second sealing replaced the key with which the first file was hashed.
    EXPECT_FALSE(IsValid(validator, "a", first));
    // A key of 64 bytes makes 22 Base64 groups of four characters.
    EXPECT_EQ(SecurePrefs::GetString("hmac_a").size(), 88u);
}

TEST_F(StreamSecurityTest, ALastingHashKeyServesEveryStream) {
    HMACStreamHashValidator validator(HMACKeyStrategy::ValidatorId, "shared");
    // The 32 bytes are taken as a hash over empty content. It does not match, but the check alone
    // already creates the lasting key.
    EXPECT_FALSE(IsValid(validator, "a", CountingBytes(32)));
    EXPECT_TRUE(SecurePrefs::HasKey("hmac_shared"));
    const Bytes first = Sealed(validator, "a", _plain);
    // A stream named like the validator itself must not replace the shared key, or the first file
    // would fail below.
    Sealed(validator, "shared", _plain);
    EXPECT_TRUE(IsValid(validator, "b", first));

    MemoryStream content(_plain);
    content.SetPosition(7);
    // A hash of 31 bytes is refused before the content is read, so the position stays at 7.
    EXPECT_FALSE(validator.ValidateHash(content, ByteView(first).subspan(_plain.size(), 31)));
    EXPECT_EQ(content.Position(), 7);
    EXPECT_THROW(IsValid(validator, "a", CountingBytes(31)), IOError);
}

TEST_F(StreamSecurityTest, AMissingOrUnusableKeyFails) {
    using testing::ThrowsMessage;
    AESStreamEncryptor byStream;
    AESStreamEncryptor byId(AESKeyStrategy::EncryptorId, "shared");
    AESStreamEncryptor byDelegate(AESKeyStrategy::Delegate);
    EXPECT_THAT([&] { Decrypted(byStream, "a", _plain); },
                ThrowsMessage<CryptographicError>("Decryption key not found for a"));
    EXPECT_THAT([&] { Decrypted(byId, "a", _plain); },
                ThrowsMessage<CryptographicError>("Decryption key not found for shared"));
    EXPECT_THROW(Decrypted(byDelegate, "a", _plain), KeyNotFoundError);
    // Without a delegate, saving falls back to a new key stored under the stream's name, where
    // byStream finds it.
    EXPECT_EQ(Decrypted(byStream, "a", Encrypted(byDelegate, "a", _plain)), _plain);

    // A length that is no multiple of four, a character outside the alphabet, padding in the
    // middle, and nothing but padding.
    for (const char* notBase64 : {"abc", "ab!d", "a=bc", "===="}) {
        SecurePrefs::SetString("aes_a", notBase64);
        EXPECT_THROW(Decrypted(byStream, "a", _plain), FormatError) << notBase64;
    }
    const Ref<FixedKeys> keys = New<FixedKeys>();
    // AES takes keys of 16, 24 or 32 bytes.
    keys->aesKeySize = 20;
    byDelegate.KeyDelegate = keys;
    EXPECT_THROW(Encrypted(byDelegate, "a", _plain), CryptographicError);
}

} // namespace
} // namespace Quill::Trellis
