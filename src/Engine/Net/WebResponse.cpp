/*
 * Judges a finished web request and reads its parts. Error text and body text rest on the same
 * test, so at most one of them is non-empty.
 */
#include "Engine/Net/WebResponse.h"

#include <algorithm>
#include <cctype>

namespace Quill::Engine {

bool WebResponse::IsError() const {
    constexpr int FirstErrorStatus = 400;
    return !transferError.empty() || status >= FirstErrorStatus;
}

std::string WebResponse::GetErrorString() const {
    if (!IsError()) {
        return {};
    }
    return transferError.empty() ? std::to_string(status) : transferError;
}

std::string_view WebResponse::GetText() const {
    return IsError() ? std::string_view() : std::string_view(body);
}

std::string WebResponse::GetResponseHeader(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const WebHeader& header : headers) {
        // The first match wins where a header is repeated. `std::tolower` is undefined for
        // negative values, hence the `unsigned char`.
        if (std::ranges::equal(header.name, name, {}, lower, lower)) {
            return header.value;
        }
    }
    return {};
}

} // namespace Quill::Engine
