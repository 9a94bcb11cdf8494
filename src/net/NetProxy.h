#pragma once

#include <functional>
#include <string>
#include <utility>

#include "protocol/PacketType.h"

namespace google::protobuf {
class Message;
}

namespace zorvy {

/// The failures that a transport cannot mend by itself.
enum class NetError {
    /// The server closed the connection while a request was outstanding.
    SOCKET_CLOSED,
    /// The reconnect attempts are used up.
    CANNOT_CONNECT,
};

/// What carries messages between NetMessageSystem and the game server.
class NetProxy {
public:
    using NetHandler = std::function<void(pb::PacketType, const google::protobuf::Message&)>;
    using ErrorHandler = std::function<void(NetError)>;

    virtual ~NetProxy() = default;

    virtual void startNet(const std::string& ip, int port) = 0;
    /// Queues a request. False when it can never be sent, so that no reply will come.
    virtual bool send(pb::PacketType type, const google::protobuf::Message& request) = 0;
    /// Closes, and connects again if an attempt is left.
    virtual void reconnectNet() = 0;
    /// The same, with a fresh set of attempts.
    virtual void restartNet() = 0;
    /// Closes without reconnecting.
    virtual void clear() = 0;

    void setNetHandler(NetHandler handler) { netHandler_ = std::move(handler); }
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

protected:
    NetHandler netHandler_;
    ErrorHandler errorHandler_;
};

}  // namespace zorvy
