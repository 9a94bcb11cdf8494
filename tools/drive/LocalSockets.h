#pragma once

#include <optional>

#include "host/Sockets.h"

namespace zorvy::sandbox {
class Sandbox;
}

namespace zorvy::drive {

/// Hands the client's bytes straight to the game server of a sandbox in this process. An answer is then always there
/// by the next frame, which a real socket cannot promise.
class LocalSockets : public Sockets {
public:
    explicit LocalSockets(sandbox::Sandbox& sandbox) : sandbox_(sandbox) {}

    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;

    /// Every connect fails.
    bool down = false;

    /// The connection breaks at a later write, which is a request or a handshake.
    struct Cut {
        int writesBefore = 0;
        /// The server acts on it, and only its reply is lost.
        bool arrives = false;
    };
    /// Empty again once it has happened.
    std::optional<Cut> cut;

private:
    sandbox::Sandbox& sandbox_;
};

}  // namespace zorvy::drive
