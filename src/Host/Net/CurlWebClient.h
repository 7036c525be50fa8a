#pragma once

#include "Engine/Net/IWebClient.h"

namespace Quill::Host {

/// The real web, through libcurl, which the first request opens. A transfer advances a little every frame and never
/// blocks one.
///
/// A transfer that has not connected within its `Limits`' `connectSeconds`, or has no whole answer within their
/// `answerSeconds`, ends as a transfer error that says so. Both are read on the machine's steady clock, since a
/// server takes real time to answer however fast the game's frames go. An answer that would hold more than its
/// request's `answerLimit` ends as a transfer error as soon as it does, so that one which never ends costs no more.
class CurlWebClient final : public Engine::IUploadWebClient {
public:
    struct Limits {
        double connectSeconds = 5.0;
        double answerSeconds = 30.0;
    };

    CurlWebClient();
    explicit CurlWebClient(Limits limits);
    CurlWebClient(const CurlWebClient&) = delete;
    ~CurlWebClient() override;

    Engine::NetworkReachability Reachability() const override;
    Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request) override;

private:
    Limits _limits;
    /// Whether libcurl has been started for this client, which its first request does.
    bool _hasStarted = false;
};

} // namespace Quill::Host
