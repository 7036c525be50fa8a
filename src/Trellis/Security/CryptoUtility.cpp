/*
 * Computes signatures and checksums, and fills in JSON requests. Text is first turned into ASCII
 * bytes, so a character beyond ASCII is hashed or placed in a body as "?". Each MD5 function comes
 * down to the one that takes a stream.
 */
#include "Trellis/Security/CryptoUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/IO/FileStream.h"
#include "Engine/IO/Files.h"
#include "Trellis/IO/TextEncoding.h"
#include "Trellis/Security/Cryptography.h"

namespace Quill::Trellis {

namespace {

Bytes AsciiBytes(std::string_view text) {
    return EncodeText(text, TextEncoding::Ascii);
}

} // namespace

std::string CryptoUtility::Encode(std::string_view input, std::string_view secret, bool base64) {
    // The key is the 32 hexadecimal characters of the MD5, not its 16 raw bytes; whoever checks
    // the signature must derive it in the same way.
    const Bytes key = AsciiBytes(ComputeMd5Hash(AsciiBytes(secret)));
    MemoryStream content(AsciiBytes(input));
    const Bytes signature = Cryptography::Hmac(Cryptography::HashAlgorithm::Sha1, key, content);
    // The 20 bytes of SHA-1 become 28 characters in Base64 or 40 in hexadecimal.
    return base64 ? Cryptography::ToBase64(signature) : Cryptography::ToHex(signature);
}

Bytes CryptoUtility::CreateRequestData(const std::string& code, const std::string& data) {
    // The sorted map puts "code" before "data", so equal arguments give equal bytes.
    return AsciiBytes(Format(std::map<std::string, std::string>{{"code", code}, {"data", data}}));
}

CryptoUtility::Request CryptoUtility::SendRequest(const std::string& url, std::string_view json) {
    return SendRequest(url, AsciiBytes(json));
}

// The length in the header is counted from the same bytes that form the body, after any conversion
// to ASCII.
CryptoUtility::Request CryptoUtility::SendRequest(const std::string& url, ByteView data) {
    return {.url = url,
            .headers = {{"Accept", "application/json"},
                        {"Content-Type", "application/json"},
                        {"Content-Length", std::to_string(data.size())}},
            .body = ToBytes(data)};
}

std::string CryptoUtility::ComputeMd5Hash(ByteView bytes) {
    MemoryStream stream(ToBytes(bytes));
    return ComputeMd5Hash(stream);
}

std::string CryptoUtility::ComputeMd5Hash(Stream& stream) {
    return Cryptography::ToHex(Cryptography::Md5(stream));
}

bool CryptoUtility::VerifyMd5Hash(const std::string& filePath, std::string_view expectedHash) {
    if (!Files::Exists(filePath)) {
        return false;
    }
    try {
        FileStream file(filePath, FileMode::Read);
        // An IOError on the way here, for instance because the file went away after the check
        // above, counts as a mismatch. Other exceptions reach the caller.
        return EqualsIgnoreCase(ComputeMd5Hash(file), expectedHash);
    } catch (const IOError&) {
        Log::Error("Error reading from file: " + filePath);
        Log::Exception(std::current_exception());
        return false;
    }
}

} // namespace Quill::Trellis
