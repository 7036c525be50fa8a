#pragma once

#include "Engine/Net/IWebClient.h"

namespace Quill::Host {

/// The real web, through libcurl. A transfer advances a little every frame and never blocks one.
///
/// A transfer that has not connected within `ConnectSeconds`, or has no whole answer within `AnswerSeconds`, ends as a
/// transfer error that says so. Both are read on the game's unscaled clock, so that a play or a test that steps it
/// sees them come at the same moment every run.
class CurlWebClient final : public Engine::IUploadWebClient {
public:
    static constexpr int ConnectSeconds = 5;
    static constexpr int AnswerSeconds = 30;

    CurlWebClient();
    CurlWebClient(const CurlWebClient&) = delete;
    ~CurlWebClient() override;

    Engine::NetworkReachability Reachability() const override;
    Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request) override;
};

} // namespace Quill::Host
