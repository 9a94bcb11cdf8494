/*
 * Moves bytes between non-blocking loopback sockets and the game server's connections. The
 * constructor opens the port, wait sleeps until something can be read, and exchange then accepts
 * clients, hands their bytes to the server and sends what the server left in `outgoing`.
 */
#include "tools/sandbox/servers/GameListener.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

namespace zorvy::sandbox {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

bool wouldBlock() {
    return errno == EAGAIN || errno == EINTR;
}

/// False once the peer has gone.
bool readFrom(int socket, const std::shared_ptr<Connection>& connection, GameServer& server) {
    std::array<char, 16 * 1024> chunk;
    for (;;) {
        const ssize_t count = ::recv(socket, chunk.data(), chunk.size(), 0);
        // A count of 0 means that the peer has closed. A negative one with nothing more to read
        // ends the loop with the connection still alive.
        if (count <= 0) return count < 0 && wouldBlock();
        server.receive(connection, {chunk.data(), static_cast<std::size_t>(count)});
    }
}

bool writeTo(int socket, std::string& bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0) return wouldBlock();
        // The socket may take just a part; the rest stays in the buffer for the next exchange.
        bytes.erase(0, static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

GameListener::GameListener() : listener_(::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)) {
    // The port is left at 0, so the system picks a free one, and getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (::bind(listener_, generic, size) == 0 && ::listen(listener_, SOMAXCONN) == 0 &&
        ::getsockname(listener_, generic, &size) == 0) {
        port_ = ntohs(address.sin_port);
    }
}

GameListener::~GameListener() {
    for (const auto& entry : connections_) ::close(entry.first);
    ::close(listener_);
}

void GameListener::wait(int milliseconds) const {
    std::vector<pollfd> watched{{.fd = listener_, .events = POLLIN}};
    for (const auto& entry : connections_) watched.push_back({.fd = entry.first, .events = POLLIN});
    ::poll(watched.data(), watched.size(), milliseconds);
}

void GameListener::exchange(GameServer& server) {
    for (int socket; (socket = ::accept4(listener_, nullptr, nullptr, kSocketFlags)) >= 0;) {
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        connections_[socket] = std::make_shared<Connection>();
    }
    for (auto entry = connections_.begin(); entry != connections_.end();) {
        const auto [socket, connection] = *entry;
        const bool alive = readFrom(socket, connection, server) && writeTo(socket, connection->outgoing);
        // A connection that the server has closed stays until its last bytes are sent.
        if (alive && !(connection->closed && connection->outgoing.empty())) {
            ++entry;
            continue;
        }
        // Others may still share the connection, and this tells them that its socket is gone.
        connection->closed = true;
        ::close(socket);
        entry = connections_.erase(entry);
    }
}

}  // namespace zorvy::sandbox
