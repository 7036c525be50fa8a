#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Net/WebResponse.h"
#include "Trellis/Fwd.h"

#include <string_view>

namespace Quill::Trellis {

/// Which well-known page is fetched to see whether the internet is there.
enum class ReachabilityDetectionMethod {
    DefaultByPlatform,
    Google204,
    GoogleBlank,
    MicrosoftNCSI,
    Apple,
    Ubuntu,
    Custom,
    Apple2,
    AppleHTTPS,
    Google204HTTPS,
    UbuntuHTTPS,
    MicrosoftConnectTest,
    MicrosoftNCSI_IPV6,
    MicrosoftConnectTest_IPV6
};
QUILL_ENUM(ReachabilityDetectionMethod, DefaultByPlatform, Google204, GoogleBlank, MicrosoftNCSI, Apple, Ubuntu, Custom,
           Apple2, AppleHTTPS, Google204HTTPS, UbuntuHTTPS, MicrosoftConnectTest, MicrosoftNCSI_IPV6,
           MicrosoftConnectTest_IPV6);

/// A vendor's page for connectivity checks, and how to tell it from a captive portal's.
struct ConnectivityCheck {
    /// Null for `Custom`, `DefaultByPlatform` and unknown values.
    static const ConnectivityCheck* Of(ReachabilityDetectionMethod method);

    ReachabilityDetectionMethod method;
    std::string_view url;
    bool (*isGenuine)(const WebResponse& response);
};

} // namespace Quill::Trellis
