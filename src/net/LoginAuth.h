#pragma once

#include <functional>
#include <string>

#include "base/Signal.h"
#include "engine/scene/FrameScheduler.h"
#include "protocol/PacketType.h"

namespace zorvy {

class TcpSocket;

/// Opens each connection with the gateway preamble and the player's credentials, and reacts to the server's answer.
class LoginAuth {
public:
    ~LoginAuth() { cancelTimer(); }

    /// Starts listening for the answer. Only the first call does anything.
    void init();

    /// False when the socket did not take everything. Otherwise `onSilence` runs if no answer comes within `seconds`.
    bool sendAuth(const std::string& ip, int port, TcpSocket& socket, std::function<void()> onSilence, double seconds);
    void cancelTimer();

private:
    void onAuthState(const pb::DseAuthState& state);

    Subscription listener_;
    TimerId timer_{};
    bool restartOffered_ = false;
};

}  // namespace zorvy
