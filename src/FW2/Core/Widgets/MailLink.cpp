#include "FW2/Core/Widgets/MailLink.h"

#include "Engine/Core/Strings/Strings.h"
#include "FW2/Fwd.h"

namespace Quill::FW2::MailLink {

namespace {

/// The printable characters that web-form escaping escapes all the same; the rest of 32 to 126 stands as it is.
constexpr std::string_view ReservedCharacters = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";

bool StandsAsItIs(unsigned char byte) {
    return byte > ' ' && byte <= '~' && ReservedCharacters.find(static_cast<char>(byte)) == std::string_view::npos;
}

std::string EscapeAsWebForm(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string escaped;
    for (const unsigned char byte : text) {
        if (byte == ' ') {
            escaped += '+';
        } else if (StandsAsItIs(byte)) {
            escaped += static_cast<char>(byte);
        } else {
            escaped += {'%', hexDigits[byte >> 4], hexDigits[byte & 0xF]};
        }
    }
    return escaped;
}

} // namespace

std::string EscapeText(std::string_view text) {
    // A literal plus was escaped as %2b already, so every "+" left is a space.
    return Replace(EscapeAsWebForm(text), "+", "%20");
}

std::string Compose(std::string_view recipient, std::string_view subject) {
    return "mailto:" + std::string(recipient) + "?subject=" + EscapeText(subject);
}

} // namespace Quill::FW2::MailLink
