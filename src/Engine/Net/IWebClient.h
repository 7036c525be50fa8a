#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/WebResponse.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Quill::Engine {

/// The kind of network that the device says it is on. Whether that leads to the internet only a request can tell.
enum class NetworkReachability { None, Carrier, Local };

enum class WebMethod { Get, Post, Put };

struct WebRequest {
    /// More than any answer that the game asks for.
    static constexpr std::size_t DefaultAnswerLimit = std::size_t{1} << 20;

    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<WebHeader> headers;
    std::string body;
    /// The most bytes that the answer may hold, its headers and its body together. A server's answer is outside
    /// input: one that would hold more ends the transfer as an error, and is not taken in.
    std::size_t answerLimit = DefaultAnswerLimit;
};

/// The port to the web: `co_await GetPort<IWebClient>().Send({.url = address})`.
class IWebClient : public virtual Object {
public:
    virtual NetworkReachability Reachability() const = 0;

    /// Completes in a later frame. A transfer that fails does not fail the task: the response tells of it.
    virtual Task<WebResponse> Send(WebRequest request) = 0;
};

/// The web for what the player sends out on purpose, such as a bug report. The host gives it the real network even
/// where the game's other requests, its connectivity checks among them, go to a stand-in.
class IUploadWebClient : public IWebClient {};

} // namespace Quill::Engine
