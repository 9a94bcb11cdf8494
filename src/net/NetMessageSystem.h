#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include "base/Run.h"
#include "base/Signal.h"
#include "protocol/PacketType.h"

namespace google::protobuf {
class Message;
}

namespace zorvy {

class NetProxy;
enum class NetError;

struct SendOptions {
    /// Raises no busy overlay.
    bool onlySend = false;
    /// Goes to the server even when a cached reply is still valid.
    bool force = false;
};

/// The one door between the game and the game server: it sends requests, hands the server's messages to their
/// listeners, and turns connection failures into dialogs.
class NetMessageSystem : public Service<NetMessageSystem> {
public:
    using AnyMessage = google::protobuf::Message;

    NetMessageSystem();
    ~NetMessageSystem();

    /// Connects to the game server that the web login named. Listeners may be registered long before.
    void init();
    /// Puts another transport in the place of the socket.
    void setTransport(std::unique_ptr<NetProxy> transport);
    void reconnectNet();
    /// Closes the connection without reconnecting, before a restart.
    void clear();

    /// The listener takes `const Message&`, or nothing. Listeners run in the order of their registration.
    template <pb::ServerMessage Message, class Listener>
    Subscription listen(Listener listener) {
        return registerMessageListener(
            pb::packetTypeOf<Message>,
            [listener = std::move(listener)]([[maybe_unused]] const AnyMessage& message) mutable {
                if constexpr (std::is_invocable_v<Listener&, const Message&>) {
                    listener(static_cast<const Message&>(message));
                } else {
                    listener();
                }
            });
    }

    /// Some requests are answered from the reply cache, a moment later and without traffic.
    template <pb::Request Request>
    void sendRequest(const Request& request, SendOptions options = {}) {
        sendRequest(pb::packetTypeOf<Request>, request, options);
    }

    /// Calls the message's listeners as if it had come from the server, and does nothing else.
    template <pb::ServerMessage Message>
    void simulateDispatchMessage(const Message& message) {
        callListeners(pb::packetTypeOf<Message>, message);
    }

    /// For code that learns the type at run time. The message must be of that type.
    Subscription registerMessageListener(pb::PacketType type, std::function<void(const AnyMessage&)> listener);
    void sendRequest(pb::PacketType type, const AnyMessage& request, SendOptions options = {});

    /// Sends past the reply cache and the heartbeat.
    void sendDirectly(pb::PacketType type, const AnyMessage& request, bool onlySend);

private:
    void dispatchMessage(pb::PacketType type, const AnyMessage& message);
    void replay(pb::PacketType type);
    void callListeners(pb::PacketType type, const AnyMessage& message);
    void showConnectionDialog(NetError error);

    std::unique_ptr<NetProxy> transport_;
    std::unordered_map<pb::PacketType, Signal<const AnyMessage&>> listeners_;
    /// How often the transport has given up since the last message.
    int reconnectCount_ = 0;
    bool dialogOpen_ = false;
    /// For each heartbeat sent and not yet answered, oldest first, whether it raised the busy overlay.
    std::deque<bool> heartbeatsOnTheirWay_;
};

/// `sendRequest(pb::DceShopData{});` or `sendRequest(request, {.onlySend = true});`
template <pb::Request Request>
void sendRequest(const Request& request, SendOptions options = {}) {
    NetMessageSystem::get().sendRequest(request, options);
}

}  // namespace zorvy
