#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Sockets.h"

namespace zorvy {

/// TCP through the system's sockets. Names are looked up on a thread of their own, and each address is tried in turn.
/// It must outlive its sockets.
class PosixSockets final : public Sockets {
public:
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;

    /// Moves every socket on without its owner, so that isBusy() comes to an end while game time stands still.
    void poll();
    /// A socket is connecting, or wrote a moment ago and has heard nothing since.
    bool isBusy() const;

private:
    class Socket;

    std::vector<Socket*> open_;
};

}  // namespace zorvy
