#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

struct WebHeader {
    std::string name;
    std::string value;
};

/// What came of a web request.
struct WebResponse {
    /// Why no answer arrived; empty when one did, whatever its status.
    std::string transferError;
    int status = 0;
    std::vector<WebHeader> headers;
    std::string body;

    /// An answer arrived, and its status is below 400.
    bool Succeeded() const;

    /// The transfer's error, or the status of a refusal; empty on success.
    std::string ErrorText() const;

    /// The value of a header, whatever the case of its name; empty when there is none.
    std::string Header(std::string_view name) const;
};

} // namespace Quill::Engine
