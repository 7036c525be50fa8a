/*
 * Answers requests from a list of rules: Send notes the request, waits a frame and lets ResponseTo
 * choose.
 */
#include "Platform/LocalWebClient.h"

#include "Engine/Async/Wait.h"

namespace Quill::Platform {

using namespace Engine;

Task<WebResponse> LocalWebClient::Send(WebRequest request) {
    _requests.push_back(request);
    co_await NextFrame();
    // Chosen after the wait, so a rule or reachability changed in that frame counts.
    co_return ResponseTo(request.url);
}

void LocalWebClient::SetOnline(bool isOnline) {
    _reachability = isOnline ? NetworkReachability::Local : NetworkReachability::None;
}

void LocalWebClient::Answer(std::string urlPiece, WebResponse response) {
    // Put in front because ResponseTo takes the first match; an empty piece matches every address.
    _rules.insert(_rules.begin(), {std::move(urlPiece), std::move(response)});
}

WebResponse LocalWebClient::ResponseTo(const std::string& url) const {
    if (_reachability == NetworkReachability::None) {
        return {.transferError = "Cannot connect to the host"};
    }
    for (const Rule& rule : _rules) {
        if (url.find(rule.urlPiece) != std::string::npos) {
            return rule.response;
        }
    }
    return {.status = 204};
}

} // namespace Quill::Platform
