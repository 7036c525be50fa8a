#include "Host/Net/CurlWebClient.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/Time.h"

#include <curl/curl.h>
#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>
#include <string_view>

namespace Quill::Host {

using namespace Engine;

namespace {

template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, decltype([](Resource* resource) { Release(resource); })>;

/// The functions of libcurl, from the library as the first request opens it. Only bug reports go to the real web, and
/// loading libcurl with the thirty libraries that it needs took a tenth of the instructions of every start.
struct Curl {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyError;
    decltype(&curl_easy_nextheader) easyNextHeader;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAdd;
    decltype(&curl_multi_remove_handle) multiRemove;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_slist_append) listAppend;
    decltype(&curl_slist_free_all) listFree;
};

template <class Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) {
        throw IOError(Format("Cannot start a web request: libcurl has no {0}.", name));
    }
}

/// Opened once, for as long as the process runs; throws `IOError` when it cannot be, and tries again at the next call.
const Curl& OpenCurl() {
    static const Curl curl = [] {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            throw IOError(Format("Cannot start a web request: {0}.", dlerror()));
        }
        Curl found{};
        Find(library, "curl_global_init", found.globalInit);
        Find(library, "curl_global_cleanup", found.globalCleanup);
        Find(library, "curl_easy_init", found.easyInit);
        Find(library, "curl_easy_cleanup", found.easyCleanup);
        Find(library, "curl_easy_setopt", found.easySetOption);
        Find(library, "curl_easy_getinfo", found.easyGetInfo);
        Find(library, "curl_easy_strerror", found.easyError);
        Find(library, "curl_easy_nextheader", found.easyNextHeader);
        Find(library, "curl_multi_init", found.multiInit);
        Find(library, "curl_multi_cleanup", found.multiCleanup);
        Find(library, "curl_multi_add_handle", found.multiAdd);
        Find(library, "curl_multi_remove_handle", found.multiRemove);
        Find(library, "curl_multi_perform", found.multiPerform);
        Find(library, "curl_multi_info_read", found.multiInfoRead);
        Find(library, "curl_slist_append", found.listAppend);
        Find(library, "curl_slist_free_all", found.listFree);
        return found;
    }();
    return curl;
}

void FreeList(curl_slist* list) {
    OpenCurl().listFree(list);
}

void CleanUpMulti(CURLM* multi) {
    OpenCurl().multiCleanup(multi);
}

void CleanUpEasy(CURL* easy) {
    OpenCurl().easyCleanup(easy);
}

/// One request on its way.
class CurlTransfer {
public:
    explicit CurlTransfer(const WebRequest& request) : _answerLimit(request.answerLimit) {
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
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &CurlTransfer::CountHeader);
        Set(CURLOPT_HEADERDATA, this);
        // A body whose declared length is too long is refused before any of it comes.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_answerLimit));
        Set(CURLOPT_PREREQFUNCTION, &CurlTransfer::NoteConnection);
        Set(CURLOPT_PREREQDATA, &_hasConnected);
        SetHeaders(request.headers);
        SetBody(request);
        _curl.multiAdd(_multi.get(), _easy.get());
    }

    CurlTransfer(const CurlTransfer&) = delete;
    ~CurlTransfer() { _curl.multiRemove(_multi.get(), _easy.get()); }

    /// False once it has ended.
    bool Advance() {
        int runningCount = 0;
        return _curl.multiPerform(_multi.get(), &runningCount) == CURLM_OK && runningCount > 0;
    }

    /// Whether a connection was made, the first or one that a redirect asked for.
    bool HasConnected() const { return _hasConnected; }

    WebResponse TakeResponse() {
        int remainingCount = 0;
        const CURLMsg* message = _curl.multiInfoRead(_multi.get(), &remainingCount);
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (_isTooLong || result == CURLE_FILESIZE_EXCEEDED) {
            return {.transferError = Format("The answer held more than {0} bytes", _answerLimit)};
        }
        if (result != CURLE_OK) {
            return {.transferError = _curl.easyError(result)};
        }
        long status = 0;
        _curl.easyGetInfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        constexpr int LastRequest = -1;
        curl_header* header = nullptr;
        while ((header = _curl.easyNextHeader(_easy.get(), CURLH_HEADER, LastRequest, header))) {
            _response.headers.push_back({header->name, header->value});
        }
        return std::move(_response);
    }

private:
    static size_t AppendToBody(char* data, size_t size, size_t count, void* transfer) {
        auto& self = *static_cast<CurlTransfer*>(transfer);
        if (!self.TryTake(size * count)) {
            return 0;
        }
        self._response.body.append(data, size * count);
        return size * count;
    }

    /// libcurl keeps the headers itself, and only their length is counted here.
    static size_t CountHeader(char*, size_t size, size_t count, void* transfer) {
        return static_cast<CurlTransfer*>(transfer)->TryTake(size * count) ? size * count : 0;
    }

    /// Whether `bytes` more of the answer stay within its limit. Answering false ends the transfer, so a server that
    /// sends without end costs no more than the limit.
    bool TryTake(size_t bytes) {
        if (bytes > _answerLimit - _answerBytes) {
            _isTooLong = true;
            return false;
        }
        _answerBytes += bytes;
        return true;
    }

    static int NoteConnection(void* hasConnected, char*, char*, int, int) {
        *static_cast<bool*>(hasConnected) = true;
        return CURL_PREREQFUNC_OK;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        _curl.easySetOption(_easy.get(), option, value);
    }

    void SetHeaders(const std::vector<WebHeader>& headers) {
        for (const WebHeader& header : headers) {
            _headers.reset(_curl.listAppend(_headers.release(), (header.name + ": " + header.value).c_str()));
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

    const Curl& _curl = OpenCurl();
    WebResponse _response;
    size_t _answerLimit;
    /// Of the answer's headers and body, those of redirects included.
    size_t _answerBytes = 0;
    bool _isTooLong = false;
    bool _hasConnected = false;
    Owned<curl_slist, FreeList> _headers;
    Owned<CURLM, CleanUpMulti> _multi{_curl.multiInit()};
    Owned<CURL, CleanUpEasy> _easy{_curl.easyInit()};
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

CurlWebClient::CurlWebClient(Limits limits) : _limits(limits) {}

CurlWebClient::~CurlWebClient() {
    if (_hasStarted) {
        OpenCurl().globalCleanup();
    }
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
    if (!_hasStarted) {
        OpenCurl().globalInit(CURL_GLOBAL_DEFAULT);
        _hasStarted = true;
    }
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
