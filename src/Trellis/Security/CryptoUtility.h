#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Stream.h"
#include "Trellis/Fwd.h"

#include <map>
#include <string>
#include <string_view>

namespace Quill::Trellis {

/// Signatures, checksums and request bodies for talking to a server. Texts are taken as ASCII.
namespace CryptoUtility {

/// A request that is ready for a transport.
struct Request {
    std::string url;
    std::map<std::string, std::string> headers;
    Bytes body;
};

/// The HMAC-SHA1 of `input`, keyed with the hexadecimal MD5 of `secret`; in Base64, or else in hexadecimal.
std::string Encode(std::string_view input, std::string_view secret, bool base64);

/// Any map as one JSON object with its keys in order: its own order when it is a sorted map, else ascending.
template <class Map>
std::string Format(const Map& map) {
    if constexpr (requires { typename Map::key_compare; }) {
        Json object = Json::MakeObject();
        for (const auto& [key, value] : map) {
            object.Set(ToText(key), value);
        }
        return object.Dump();
    } else {
        return CryptoUtility::Format(std::map(map.begin(), map.end()));
    }
}

Bytes CreateRequestData(const std::string& code, const std::string& data);

/// Prepares the request and goes no further: nothing is sent.
Request SendRequest(const std::string& url, std::string_view json);
Request SendRequest(const std::string& url, ByteView data);

/// In lower-case hexadecimal.
std::string ComputeMd5Hash(ByteView bytes);
/// From the stream's position to its end.
std::string ComputeMd5Hash(Stream& stream);
/// False for a missing file, and for one that cannot be read, which is logged. Case does not matter.
bool VerifyMd5Hash(const std::string& filePath, std::string_view expectedHash);

} // namespace CryptoUtility

} // namespace Quill::Trellis
