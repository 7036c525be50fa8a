#include "Platform/LocalGameFiles.h"

#include <cctype>

namespace Quill::Platform::LocalGameFiles {

namespace {

int HexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string EncodeName(std::string_view name) {
    static constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) != 0 || character == '-' || character == '_') {
            encoded += character;
        } else {
            encoded += '%';
            encoded += Digits[byte >> 4];
            encoded += Digits[byte & 15];
        }
    }
    return encoded;
}

std::string DecodeName(std::string_view encoded) {
    std::string name;
    for (std::size_t index = 0; index < encoded.size(); ++index) {
        const int high = index + 2 < encoded.size() && encoded[index] == '%' ? HexDigitValue(encoded[index + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(encoded[index + 2]) : -1;
        if (low >= 0) {
            name += static_cast<char>(high * 16 + low);
            index += 2;
        } else {
            name += encoded[index];
        }
    }
    return name;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

} // namespace Quill::Platform::LocalGameFiles
