/*
 * Serves one client at a time on a thread of its own: Serve accepts, ReadRequest takes in the
 * request, and AnswerClient writes until something ends it. Sockets are waited on in polls of 50
 * ms, so that Serve and AnswerClient keep coming back to the clock and to _isStopping, which the
 * destructor sets.
 */
#include "Support/EndlessServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

namespace Quill::Testing {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto Lifetime = std::chrono::seconds(20);
constexpr int PollMilliseconds = 50;

// A hang-up or an error makes poll return above 0 too, so the recv or send that follows meets it.
bool IsReady(int socket, short events) {
    pollfd waiting{.fd = socket, .events = events, .revents = 0};
    return poll(&waiting, 1, PollMilliseconds) > 0;
}

bool IsReadable(int socket) {
    return IsReady(socket, POLLIN);
}

/// Reads the request's head and as much of its body as it declares, so that the client is not cut off for bytes
/// left unread.
void ReadRequest(int client, Clock::time_point end) {
    std::string request;
    char byte = 0;
    while (!request.ends_with("\r\n\r\n") && Clock::now() < end) {
        if (!IsReadable(client)) {
            continue;
        }
        // One byte at a time, so that none of the body is taken with the head.
        if (recv(client, &byte, 1, 0) != 1) {
            return;
        }
        request += byte;
    }
    const std::size_t length = request.find("Content-Length: ");
    // 16 is the length of "Content-Length: ", and stoul stops at the line's end: "Content-Length:
    // 12\r\n" gives 12.
    std::size_t bodyBytes = length == std::string::npos ? 0 : std::stoul(request.substr(length + 16));
    while (bodyBytes > 0 && Clock::now() < end && IsReadable(client) && recv(client, &byte, 1, 0) == 1) {
        --bodyBytes;
    }
}

} // namespace

EndlessServer::EndlessServer(Answer answer) : _answer(std::move(answer)), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 has the system choose a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(address);
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(_socket, 4);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _baseUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    _thread = std::thread([this] { Serve(); });
}

EndlessServer::~EndlessServer() {
    _isStopping = true;
    // The thread polls the socket until it ends, so the socket is closed after the join.
    _thread.join();
    close(_socket);
}

void EndlessServer::Serve() {
    const Clock::time_point end = Clock::now() + Lifetime;
    while (!_isStopping && Clock::now() < end) {
        if (!IsReadable(_socket)) {
            continue;
        }
        const int client = accept(_socket, nullptr, nullptr);
        ReadRequest(client, end);
        AnswerClient(client);
        close(client);
    }
}

void EndlessServer::AnswerClient(int client) {
    const Clock::time_point end = Clock::now() + Lifetime;
    // Never blocked on a client that neither reads nor hangs up, so that the server can stop.
    const auto send = [&](std::string_view bytes) {
        while (!bytes.empty() && !_isStopping && Clock::now() < end) {
            if (!IsReady(client, POLLOUT)) {
                continue;
            }
            // A socket with room for a few bytes is ready, yet a blocking send could wait for room
            // for the rest. Without MSG_NOSIGNAL, a client that hung up would end the program by
            // SIGPIPE.
            const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) {
                return false;
            }
            _sentBytes += static_cast<std::size_t>(sent);
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return bytes.empty();
    };
    if (!send(_answer.start)) {
        return;
    }
    while (send(_answer.repeated)) {
        if (_answer.pauseMilliseconds > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(_answer.pauseMilliseconds));
        }
    }
}

} // namespace Quill::Testing
