#pragma once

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

private:
    sandbox::Sandbox& sandbox_;
};

}  // namespace zorvy::drive
