#pragma once

#include "Engine/IO/Bytes.h"

#include <string>
#include <string_view>

namespace Quill::Testing {

/// Two digits a byte; spaces between bytes are passed over.
inline Engine::Bytes FromHex(std::string_view digits) {
    Engine::Bytes bytes;
    for (size_t at = digits.find_first_not_of(' '); at < digits.size(); at = digits.find_first_not_of(' ', at + 2)) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

/// `first`, `first + 1` and so on, wrapping round.
inline Engine::Bytes CountingBytes(size_t count, uint8_t first = 0) {
    Engine::Bytes bytes(count);
    for (uint8_t& byte : bytes) {
        byte = first++;
    }
    return bytes;
}

} // namespace Quill::Testing
