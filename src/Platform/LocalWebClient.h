#pragma once

#include "Engine/Net/IWebClient.h"

#include <string>
#include <utility>
#include <vector>

namespace Quill::Platform {

/// Stands in for the web and never touches the network. While online it answers "204 No Content" unless told otherwise.
class LocalWebClient final : public Engine::IWebClient {
public:
    Engine::NetworkReachability Reachability() const override { return _reachability; }
    Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request) override;

    void SetReachability(Engine::NetworkReachability reachability) { _reachability = reachability; }
    void SetOnline(bool isOnline);

    /// Gives `response` to every request whose address contains `urlPiece`. The latest rule that fits wins.
    void Answer(std::string urlPiece, Engine::WebResponse response);

    /// Every request sent so far, the oldest first.
    const std::vector<Engine::WebRequest>& Requests() const { return _requests; }

private:
    struct Rule {
        std::string urlPiece;
        Engine::WebResponse response;
    };

    Engine::WebResponse ResponseTo(const std::string& url) const;

    Engine::NetworkReachability _reachability = Engine::NetworkReachability::Local;
    std::vector<Rule> _rules;
    std::vector<Engine::WebRequest> _requests;
};

} // namespace Quill::Platform
