#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/FrameScheduler.h"
#include "host/Sockets.h"
#include "net/LoginAuth.h"
#include "net/NetProxy.h"
#include "protocol/FrameCodec.h"

namespace zorvy {

/// The one TCP connection to the game server: it frames and queues requests, cuts the server's stream into messages,
/// and reconnects a few times by itself before it reports a failure.
class SocketProxy final : public NetProxy {
public:
    enum class SOCKET_STATE { NONE, CONNECTED, CONNECTING };

    SocketProxy();
    ~SocketProxy() override;

    void startNet(const std::string& ip, int port) override;
    bool send(pb::PacketType type, const google::protobuf::Message& request) override;
    void reconnectNet() override;
    void restartNet() override;
    void clear() override;

    /// Moves the connection to another address, if it is another.
    void resetIP(const std::string& ip, int port);

private:
    struct QueuedFrame {
        int type;
        std::string bytes;
    };

    void connect();
    void close();
    void closeAndReconnect();

    void poll();
    void pollConnecting();
    void pollConnected();
    void dispatchFrames();
    void dispatch(const Frame& frame);
    void flush();

    std::string ip_;
    int port_ = 0;
    SOCKET_STATE state_ = SOCKET_STATE::NONE;
    std::unique_ptr<TcpSocket> socket_;
    double connectTime_ = 0;
    int retryCount_ = 0;
    /// A request is outstanding, so that the end of the connection matters.
    bool receiveState_ = false;

    /// Whole frames, oldest first. They survive a close, unless it was a write that failed.
    std::deque<QueuedFrame> sendBuffer_;
    /// How much of the oldest frame this connection has taken.
    std::size_t written_ = 0;
    ServerFrameReader receiveBuffer_;

    LoginAuth auth_;
    TimerId pollTimer_{};
};

}  // namespace zorvy
