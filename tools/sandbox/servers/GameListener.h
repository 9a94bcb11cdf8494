#pragma once

#include <map>
#include <memory>

#include "tools/sandbox/core/GameServer.h"

namespace zorvy::sandbox {

/// Carries the game server's connections over TCP, on a free loopback port.
class GameListener {
public:
    GameListener();
    ~GameListener();
    GameListener(const GameListener&) = delete;
    GameListener& operator=(const GameListener&) = delete;

    /// 0 when it could not listen.
    int port() const { return port_; }

    /// Sleeps until a client connects or writes, or the time is up. It touches no state of the server.
    void wait(int milliseconds) const;
    /// Accepts, reads and writes whatever is ready.
    void exchange(GameServer& server);

private:
    int listener_;
    int port_ = 0;
    /// By their sockets.
    std::map<int, std::shared_ptr<Connection>> connections_;
};

}  // namespace zorvy::sandbox
