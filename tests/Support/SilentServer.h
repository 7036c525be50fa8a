#pragma once

#include <string>

namespace Quill::Testing {

/// A server on 127.0.0.1 that takes connections, and the requests on them, and never answers; or, made with
/// `TakesConnections::No`, one whose only place for a waiting connection is taken by one of its own, so that the
/// system drops whatever else knocks and a client never connects.
class SilentServer {
public:
    enum class TakesConnections { Yes, No };

    explicit SilentServer(TakesConnections takesConnections = TakesConnections::Yes);
    SilentServer(const SilentServer&) = delete;
    ~SilentServer();

    /// "http://127.0.0.1:PORT", with no slash at the end.
    const std::string& BaseUrl() const { return _baseUrl; }

private:
    int _socket = -1;
    int _filler = -1;
    std::string _baseUrl;
};

} // namespace Quill::Testing
