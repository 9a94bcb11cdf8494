#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

namespace zorvy {

/// The server's end of a real TCP connection on 127.0.0.1, worked byte by byte from the test's own thread.
class LoopbackListener {
public:
    LoopbackListener() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0) return;
        ::listen(listener_, SOMAXCONN);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    ~LoopbackListener() {
        drop();
        stopListening();
    }

    int port() const { return port_; }

    /// Takes a waiting connection in place of the present one. False when none waits.
    bool accept() {
        const int peer = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return false;
        drop();
        peer_ = peer;
        const int on = 1;
        ::setsockopt(peer_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return true;
    }

    /// What has arrived since the last call, after a short wait if that is nothing.
    std::string receive() {
        constexpr int kWaitMilliseconds = 50;
        pollfd watched{.fd = peer_, .events = POLLIN};
        ::poll(&watched, 1, kWaitMilliseconds);
        std::string bytes;
        char chunk[4096];
        for (ssize_t count; (count = ::recv(peer_, chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) bytes.append(chunk, count);
        return bytes;
    }

    void send(std::string_view bytes) { ::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void drop() { closeIfOpen(peer_); }
    /// From now on, connections are refused.
    void stopListening() { closeIfOpen(listener_); }

private:
    static void closeIfOpen(int& descriptor) {
        if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
    }

    int listener_;
    int peer_ = -1;
    int port_ = 0;
};

}  // namespace zorvy
