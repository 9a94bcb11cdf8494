#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/NetMessageSystem.h"

namespace zorvy {

/// The game server of a model or screen test, without a socket. Make it a member of a RunTest fixture:
///
///     server.push<pb::DseShopData>("res: 0 items { id: 3 }");
///     EXPECT_EQ(server.lastSent<pb::DceShopBuy>().id(), 3);
///
/// Messages take the real way, through the reply cache and the busy overlay. The server's clock starts at the
/// device's time, and no heartbeats are sent.
class FakeServer {
public:
    using AnyMessage = NetMessageSystem::AnyMessage;

    FakeServer();

    template <pb::ServerMessage Message>
    void push(const Message& message) {
        deliver(pb::packetTypeOf<Message>, message);
    }

    /// From protobuf's text form, in which fields are spelled as in the schema. A mistake in it fails the test.
    template <pb::ServerMessage Message>
    void push(std::string_view text = {}) {
        push(pb::packetTypeOf<Message>, text);
    }
    void push(pb::PacketType type, std::string_view text);

    /// The requests of one type that reached the server, oldest first.
    template <pb::Request Request>
    std::vector<Request> sent() const {
        std::vector<Request> requests;
        for (const Sent& entry : log()) {
            if (entry.type == pb::packetTypeOf<Request>)
                requests.push_back(static_cast<const Request&>(*entry.message));
        }
        return requests;
    }

    /// Fails the test when there is none.
    template <pb::Request Request>
    Request lastSent() const {
        const std::vector<Request> requests = sent<Request>();
        if (requests.empty()) failForLackOf(pb::packetTypeOf<Request>);
        return requests.empty() ? Request() : requests.back();
    }

    /// The names of all requests, oldest first: {"DceShopData", "DceShopBuy"}.
    std::vector<std::string> sentNames() const;
    void clearSent() { log().clear(); }

    /// Sends a time stamp, with all that follows from it: one of another day makes the client send DceNewDay.
    void setServerTime(std::int64_t time);

private:
    class Transport;

    struct Sent {
        pb::PacketType type;
        std::shared_ptr<const AnyMessage> message;
    };

    void deliver(pb::PacketType type, const AnyMessage& message);
    void failForLackOf(pb::PacketType type) const;

    std::vector<Sent>& log() const;

    /// It belongs to the Run, which outlives the members of a fixture.
    Transport* transport_;
};

}  // namespace zorvy
