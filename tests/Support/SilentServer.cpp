/*
 * Opens a listening socket on a port that the system picks and never calls `accept`, so a client
 * waits for an answer in vain. Where connections are to be refused a place, a socket of its own
 * fills the queue first.
 */
#include "Support/SilentServer.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Quill::Testing {

SilentServer::SilentServer(TakesConnections takesConnections) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof(address);
    bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    // The system finishes connecting those that wait, and keeps what they send, though nobody accepts them.
    const bool takes = takesConnections == TakesConnections::Yes;
    listen(_socket, takes ? 8 : 0);
    // Port 0 let the system choose, so the real port is known only after `bind`; `connect` below
    // needs it too.
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _baseUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    if (!takes) {
        _filler = socket(AF_INET, SOCK_STREAM, 0);
        connect(_filler, reinterpret_cast<sockaddr*>(&address), size);
    }
}

SilentServer::~SilentServer() {
    if (_filler >= 0) {
        close(_filler);
    }
    close(_socket);
}

} // namespace Quill::Testing
