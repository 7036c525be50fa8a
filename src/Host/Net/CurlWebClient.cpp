#include "Host/Net/CurlWebClient.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Text/Format.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string_view>

namespace Quill::Host {

using namespace Engine;

namespace {

template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, decltype([](Resource* resource) { Release(resource); })>;

/// One request on its way.
class CurlTransfer {
public:
    explicit CurlTransfer(const WebRequest& request) {
        if (!_easy || !_multi) {
            throw IOError("Cannot start a web request.");
        }
        Set(CURLOPT_URL, request.url.c_str());
        // An address can come from a server's answer, and must not reach local files.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::AppendToBody);
        Set(CURLOPT_WRITEDATA, &_response.body);
        Set(CURLOPT_PREREQFUNCTION, &CurlTransfer::NoteConnection);
        Set(CURLOPT_PREREQDATA, &_hasConnected);
        SetHeaders(request.headers);
        SetBody(request);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// False once it has ended.
    bool Advance() {
        int runningCount = 0;
        return curl_multi_perform(_multi.get(), &runningCount) == CURLM_OK && runningCount > 0;
    }

    /// Whether a connection was made, the first or one that a redirect asked for.
    bool HasConnected() const { return _hasConnected; }

    WebResponse TakeResponse() {
        int remainingCount = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &remainingCount);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK) {
            return {.transferError = curl_easy_strerror(result)};
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        constexpr int LastRequest = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, LastRequest, header))) {
            _response.headers.push_back({header->name, header->value});
        }
        return std::move(_response);
    }

private:
    static size_t AppendToBody(char* data, size_t size, size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    }

    static int NoteConnection(void* hasConnected, char*, char*, int, int) {
        *static_cast<bool*>(hasConnected) = true;
        return CURL_PREREQFUNC_OK;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetHeaders(const std::vector<WebHeader>& headers) {
        for (const WebHeader& header : headers) {
            _headers.reset(curl_slist_append(_headers.release(), (header.name + ": " + header.value).c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetBody(const WebRequest& request) {
        if (request.method == WebMethod::Get) {
            return;
        }
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        if (request.method == WebMethod::Put) {
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
        }
    }

    WebResponse _response;
    bool _hasConnected = false;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
};

/// Why a transfer that has taken `seconds` so far is given up, or nothing while it may go on.
std::string TimeOut(const CurlWebClient::Limits& limits, double seconds, bool hasConnected) {
    if (seconds >= limits.answerSeconds) {
        return Format("No whole answer came within {0} seconds", limits.answerSeconds);
    }
    if (seconds >= limits.connectSeconds && !hasConnected) {
        return Format("No connection was made within {0} seconds", limits.connectSeconds);
    }
    return {};
}

bool LeadsOutside(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

} // namespace

CurlWebClient::CurlWebClient() : CurlWebClient(Limits{}) {}

CurlWebClient::CurlWebClient(Limits limits) : _limits(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlWebClient::~CurlWebClient() {
    curl_global_cleanup();
}

NetworkReachability CurlWebClient::Reachability() const {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return NetworkReachability::None;
    }
    const Owned<ifaddrs, freeifaddrs> links(first);
    NetworkReachability best = NetworkReachability::None;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (!LeadsOutside(*link)) {
            continue;
        }
        // Linux names mobile modems "ww...".
        if (!std::string_view(link->ifa_name).starts_with("ww")) {
            return NetworkReachability::Local;
        }
        best = NetworkReachability::Carrier;
    }
    return best;
}

Task<WebResponse> CurlWebClient::Send(WebRequest request) {
    // Taken before the first wait: the transfer may outlive the client.
    const Limits limits = _limits;
    CurlTransfer transfer(request);
    const double start = Time::Steady();
    do {
        co_await NextFrame();
        // Ending the transfer closes its connection, so a server that answers late writes to nobody.
        std::string timeOut = TimeOut(limits, Time::Steady() - start, transfer.HasConnected());
        if (!timeOut.empty()) {
            co_return WebResponse{.transferError = std::move(timeOut)};
        }
    } while (transfer.Advance());
    co_return transfer.TakeResponse();
}

} // namespace Quill::Host
