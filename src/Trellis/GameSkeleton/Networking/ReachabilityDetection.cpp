/*
 * Pairs each listed detection method with an address to ask and a test that tells the expected
 * answer from another page. `ConnectivityCheck::Of` looks the method up in a fixed table whose
 * rows point at the small tests above it. The tests only read a response that has already arrived;
 * none of them sends a request.
 */
#include "Trellis/GameSkeleton/Networking/ReachabilityDetection.h"

#include "Engine/Core/Strings/Strings.h"

#include <algorithm>

namespace Quill::Trellis {

namespace {

bool IsNoContent(const WebResponse& response) {
    constexpr int noContentStatus = 204;
    return response.status == noContentStatus;
}

bool IsBlankPage(const WebResponse& response) {
    // The status is not looked at: a 200 and a 204 both pass as long as the body is empty.
    return response.body.empty();
}

bool IsNetworkStatusText(const WebResponse& response) {
    return response.GetText().starts_with("Microsoft NCSI");
}

bool IsConnectTestText(const WebResponse& response) {
    return response.GetText().starts_with("Microsoft Connect Test");
}

bool IsFillerPage(const WebResponse& response) {
    constexpr size_t expectedPosition = 109;
    // The position is counted in code points, so a multi-byte character before the text counts as
    // one. Text found at 108 or 110 fails, and so does a page without it.
    return ToCodePoints(response.GetText()).find(U"Lorem ipsum dolor sit amet") == expectedPosition;
}

bool IsSuccessPage(const WebResponse& response) {
    constexpr size_t positionLimit = 500;
    const std::u32string page = ToCodePoints(ToLower(response.GetText()));
    // For missing text `find` gives `npos`, the largest `size_t`, so the comparison with the limit
    // rules that out too. The page is in lower case by now, so the case of its tags and text does
    // not matter.
    return page.find(U"<body>success</body>") < positionLimit || page.find(U"<title>success</title>") < positionLimit;
}

} // namespace

const ConnectivityCheck* ConnectivityCheck::Of(ReachabilityDetectionMethod method) {
    using enum ReachabilityDetectionMethod;
    // Static storage keeps the returned pointer valid after the call; the caller does not own it.
    static constexpr ConnectivityCheck checks[] = {
        {Google204, "http://connectivitycheck.gstatic.com/generate_204", IsNoContent},
        {Google204HTTPS, "https://connectivitycheck.gstatic.com/generate_204", IsNoContent},
        {GoogleBlank, "http://www.google.com/blank.html", IsBlankPage},
        {MicrosoftNCSI, "http://www.msftncsi.com/ncsi.txt", IsNetworkStatusText},
        {MicrosoftNCSI_IPV6, "http://ipv6.msftncsi.com/ncsi.txt", IsNetworkStatusText},
        {MicrosoftConnectTest, "http://www.msftconnecttest.com/connecttest.txt", IsConnectTestText},
        {MicrosoftConnectTest_IPV6, "http://ipv6.msftconnecttest.com/connecttest.txt", IsConnectTestText},
        {Apple, "http://www.apple.com/library/test/success.html", IsSuccessPage},
        {AppleHTTPS, "https://www.apple.com/library/test/success.html", IsSuccessPage},
        {Apple2, "http://captive.apple.com/", IsSuccessPage},
        {Ubuntu, "http://start.ubuntu.com/connectivity-check", IsFillerPage},
        {UbuntuHTTPS, "https://start.ubuntu.com/connectivity-check", IsFillerPage},
    };
    const auto* found = std::ranges::find(checks, method, &ConnectivityCheck::method);
    // A method without a row gives null, so the caller has to check before using the result.
    return found != std::end(checks) ? found : nullptr;
}

} // namespace Quill::Trellis
