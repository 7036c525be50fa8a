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

    /// No answer arrived, or its status is 400 or above.
    bool IsError() const;

    /// The transfer's error, or the status of a refusal; empty on success.
    std::string GetErrorString() const;

    /// The body of an answer that is no error; empty otherwise.
    std::string_view GetText() const;

    /// The value of a header, whatever the case of its name; empty when there is none.
    std::string GetResponseHeader(std::string_view name) const;
};

} // namespace Quill::Engine
