#include "Engine/Net/WebResponse.h"

#include <algorithm>
#include <cctype>

namespace Quill::Engine {

bool WebResponse::Succeeded() const {
    constexpr int FirstErrorStatus = 400;
    return transferError.empty() && status < FirstErrorStatus;
}

std::string WebResponse::ErrorText() const {
    if (Succeeded()) {
        return {};
    }
    return transferError.empty() ? std::to_string(status) : transferError;
}

std::string WebResponse::Header(std::string_view name) const {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const WebHeader& header : headers) {
        if (std::ranges::equal(header.name, name, {}, lower, lower)) {
            return header.value;
        }
    }
    return {};
}

} // namespace Quill::Engine
