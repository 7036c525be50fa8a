/*
 * Answers HTTP requests on the loopback address from a thread of its own, one connection at a
 * time. The constructor opens the socket and starts `Serve`, which has `ReadRequest` take each
 * request apart, asks `_answer` for the whole reply as text, and closes the connection after it.
 * `_answer` therefore runs on the server's thread. `_mutex` guards the list of requests, which a
 * test may read at any time through `Requests`. `Finish` stops the thread and returns the list.
 */
#include "Support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace Quill::Testing {

namespace {

// Counts afresh for each connection and for each byte, so a slow request may take longer in all.
constexpr int IdleMilliseconds = 20000;

// The size check comes first, so that neither the index nor the comparison runs past the line. The
// colon must follow at once: "content-length" has 14 characters and matches "Content-Length: 5",
// whose colon is at index 14, while "Content" meets a '-' at index 7 and does not.
bool HasNameOf(const std::string& line, std::string_view name) {
    if (line.size() <= name.size() || line[name.size()] != ':') {
        return false;
    }
    return std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
        // The casts matter because `std::tolower` is undefined for a negative `char`.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::string StatusText(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// False when the wait runs out, when the client has closed its end, or on an error; callers treat
// them alike and drop the request.
bool ReadByte(int client, char& byte) {
    pollfd waiting{.fd = client, .events = POLLIN};
    return poll(&waiting, 1, IdleMilliseconds) > 0 && recv(client, &byte, 1, 0) == 1;
}

} // namespace

// The first matching line wins. A header that is missing and one with no value both give an empty
// string.
std::string LoopbackHttpServer::Request::Header(std::string_view name) const {
    for (const std::string& line : headers) {
        if (HasNameOf(line, name)) {
            const size_t start = line.find_first_not_of(' ', name.size() + 1);
            return start == std::string::npos ? std::string() : line.substr(start);
        }
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(Answer answer, int maxRequests)
    : _answer(std::move(answer)), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system pick a free port, which `getsockname` reads back below for the URL,
    // so servers can run side by side.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(address);
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    listen(_socket, 4);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _baseUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Started last, since `Serve` uses the socket and `_baseUrl`. The socket already listens by
    // then, so a client may connect as soon as the constructor returns.
    _thread = std::thread([this, maxRequests] { Serve(maxRequests); });
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Finish() {
    // A second call finds the thread already joined and only returns the list.
    if (_thread.joinable()) {
        // On Linux this wakes a thread that waits for a connection, whose `accept` then fails and
        // ends `Serve`. A request under way is finished first. The socket is closed only after the
        // join, so its number cannot be reused while the thread still holds it.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }
    return Requests();
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

// `_answer` can return this as it is. A 404 with the body "no" begins "HTTP/1.1 404 Not Found" and
// has a length of 2, counted in bytes. The closing header matches `Serve`, which takes one request
// per connection.
std::string LoopbackHttpServer::Respond(int status, const std::string& body, const std::string& contentType) {
    std::ostringstream answer;
    answer << "HTTP/1.1 " << status << ' ' << StatusText(status) << "\r\nContent-Type: " << contentType
           << "\r\nContent-Length: " << body.size() << "\r\nConnection: close\r\n\r\n"
           << body;
    return answer.str();
}

void LoopbackHttpServer::Serve(int maxRequests) {
    // Counts connections, so one that breaks off before its request is complete uses up a turn
    // too, though it is neither answered nor listed.
    for (int served = 0; served < maxRequests; ++served) {
        pollfd listening{.fd = _socket, .events = POLLIN};
        if (poll(&listening, 1, IdleMilliseconds) <= 0) {
            return;
        }
        const int client = accept(_socket, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        Request request;
        if (ReadRequest(client, request)) {
            // Called without the lock, so the callback may itself ask for `Requests`, which does
            // not yet contain this request.
            const std::string answer = _answer(request, _baseUrl);
            {
                const std::lock_guard lock(_mutex);
                // Listed before the answer is sent, so a client that has its answer can count on
                // finding its request in the list.
                _requests.push_back(std::move(request));
            }
            // With this flag a client that has already gone makes `send` fail, instead of raising
            // a signal that would end the process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(client);
    }
}

bool LoopbackHttpServer::ReadRequest(int client, Request& request) const {
    std::string head;
    char byte = 0;
    // Reading byte by byte stops exactly at the blank line, which leaves the body's bytes in the
    // socket for the loop further down.
    while (!head.ends_with("\r\n\r\n")) {
        if (!ReadByte(client, byte)) {
            return false;
        }
        head += byte;
    }
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream requestLine(line);
    requestLine >> request.method >> request.path;
    while (std::getline(lines, line) && line != "\r") {
        // `std::getline` takes off the line feed, and this the carriage return: "Host: x\r" is
        // kept as "Host: x".
        request.headers.push_back(line.substr(0, line.size() - 1));
    }
    // A client holds back a large body until it hears that it may go on.
    if (request.Header("Expect") == "100-continue") {
        constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        send(client, goOn.data(), goOn.size(), MSG_NOSIGNAL);
    }
    const std::string length = request.Header("Content-Length");
    // Without a length the body counts as empty, as for a plain GET, and the loop below reads
    // nothing.
    const size_t bodySize = length.empty() ? 0 : std::stoul(length);
    while (request.body.size() < bodySize) {
        if (!ReadByte(client, byte)) {
            return false;
        }
        request.body += byte;
    }
    return true;
}

} // namespace Quill::Testing
