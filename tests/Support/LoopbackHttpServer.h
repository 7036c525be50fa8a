#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Quill::Testing {

/// An HTTP server of a test's own on 127.0.0.1. It answers each request with what `answer` makes of it, keeps every
/// request, and stops by itself after `maxRequests` requests or 20 seconds without one, so that it never outlives
/// the test that needs it.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        /// Each header line as it came, "Name: value".
        std::vector<std::string> headers;
        std::string body;

        /// The value of a header, whatever the case of its name; empty when there is none.
        std::string Header(std::string_view name) const;
    };

    /// The whole answer, status line and all; `Respond` makes one.
    using Answer = std::function<std::string(const Request& request, const std::string& baseUrl)>;

    explicit LoopbackHttpServer(Answer answer, int maxRequests = 4);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer() { Finish(); }

    /// "http://127.0.0.1:PORT", with no slash at the end.
    const std::string& BaseUrl() const { return _baseUrl; }

    /// Stops listening, and gives the requests that came.
    std::vector<Request> Finish();
    /// Those that came so far.
    std::vector<Request> Requests() const;

    static std::string Respond(int status, const std::string& body, const std::string& contentType = "text/plain");

private:
    void Serve(int maxRequests);
    bool ReadRequest(int client, Request& request) const;

    Answer _answer;
    int _socket = -1;
    std::string _baseUrl;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};

} // namespace Quill::Testing
