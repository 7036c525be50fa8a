#pragma once

#include "Engine/Net/IWebClient.h"

namespace Quill::Host {

/// The real web, through libcurl. A transfer advances a little every frame and never blocks one.
class CurlWebClient final : public Engine::IUploadWebClient {
public:
    CurlWebClient();
    CurlWebClient(const CurlWebClient&) = delete;
    ~CurlWebClient() override;

    Engine::NetworkReachability Reachability() const override;
    Engine::Task<Engine::WebResponse> Send(Engine::WebRequest request) override;
};

} // namespace Quill::Host
