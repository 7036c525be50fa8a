#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace Quill::Testing {

/// An HTTP server on 127.0.0.1 whose answer never ends: to each request, in turn, it sends `start` and then `repeated`
/// again and again, as fast as the client takes it or with a pause between, until the client hangs up. It stops by
/// itself 20 seconds after it starts, so that it never outlives the test that needs it.
class EndlessServer {
public:
    struct Answer {
        /// The status line and the headers, and the blank line after them where a body follows.
        std::string start;
        std::string repeated;
        int pauseMilliseconds = 0;
    };

    explicit EndlessServer(Answer answer);
    EndlessServer(const EndlessServer&) = delete;
    ~EndlessServer();

    /// "http://127.0.0.1:PORT", with no slash at the end.
    const std::string& BaseUrl() const { return _baseUrl; }

    /// The bytes of answers that the clients have taken so far.
    std::size_t SentBytes() const { return _sentBytes; }

private:
    void Serve();
    void AnswerClient(int client);

    Answer _answer;
    int _socket = -1;
    std::string _baseUrl;
    std::atomic<std::size_t> _sentBytes = 0;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

} // namespace Quill::Testing
