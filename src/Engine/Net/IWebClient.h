#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/WebResponse.h"

#include <string>
#include <vector>

namespace Quill::Engine {

/// The kind of network that the device says it is on. Whether that leads to the internet only a request can tell.
enum class NetworkReachability { None, Carrier, Local };

enum class WebMethod { Get, Post, Put };

struct WebRequest {
    WebMethod method = WebMethod::Get;
    std::string url;
    std::vector<WebHeader> headers;
    std::string body;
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
