/*
 * Plays the game server inside the process: a transport handed to NetMessageSystem keeps a copy of
 * each request, and pushed messages go to that transport's net handler. The constructor puts the
 * transport in place before it sets the server time, because a time stamp can already make the
 * client send a request. The log lives in the transport, where the header's `sent` and `lastSent`
 * read it.
 */
#include "tests/support/FakeServer.h"

#include <fmt/ranges.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <limits>

#include "base/Clock.h"
#include "net/HeartBeatManager.h"
#include "net/MessageCache.h"
#include "net/NetLoadingViewLogic.h"
#include "net/NetProxy.h"
#include "protocol/ProtocolMgr.h"

namespace zorvy {

class FakeServer::Transport final : public NetProxy {
public:
    void startNet(const std::string&, int) override {}
    void reconnectNet() override { clear(); }
    void restartNet() override { clear(); }
    void clear() override { NetLoadingViewLogic::get().clear(); }

    bool send(pb::PacketType type, const AnyMessage& request) override {
        // New() makes an empty message of the request's own type, which CopyFrom needs and the
        // cast in `sent` relies on.
        std::shared_ptr<AnyMessage> copy(request.New());
        copy->CopyFrom(request);
        sent.push_back({type, std::move(copy)});
        return true;
    }

    void deliver(pb::PacketType type, const AnyMessage& message) { netHandler_(type, message); }

    std::vector<Sent> sent;
};

FakeServer::FakeServer() {
    auto transport = std::make_unique<Transport>();
    // Taken before the move, which leaves `transport` null.
    transport_ = transport.get();
    NetMessageSystem::get().setTransport(std::move(transport));

    HeartBeatManager::get().initNetListener();
    HeartBeatManager::get().setDelta(std::numeric_limits<std::int64_t>::max());
    setServerTime(static_cast<std::int64_t>(Clock::get().now()));
    MessageCache::get().init();
}

void FakeServer::push(pb::PacketType type, std::string_view text) {
    const std::unique_ptr<AnyMessage> message = ProtocolMgr::newMessage(type);
    google::protobuf::TextFormat::Parser parser;
    // Lets a test leave out required fields; an unknown field name still fails the parse.
    parser.AllowPartialMessage(true);
    ASSERT_TRUE(parser.ParseFromString(std::string(text), message.get()))
        << "Not a " << ProtocolMgr::nameOf(type) << ": " << text;
    deliver(type, *message);
}

std::vector<std::string> FakeServer::sentNames() const {
    std::vector<std::string> names;
    for (const Sent& entry : log()) names.emplace_back(ProtocolMgr::nameOf(entry.type));
    return names;
}

void FakeServer::setServerTime(std::int64_t time) {
    HeartBeatManager::get().SetNewServerTime(time);
}

void FakeServer::deliver(pb::PacketType type, const AnyMessage& message) {
    transport_->deliver(type, message);
}

// ADD_FAILURE does not end the test, so `lastSent` goes on to return an empty request.
void FakeServer::failForLackOf(pb::PacketType type) const {
    ADD_FAILURE() << fmt::format("No {} was sent, only: {}", ProtocolMgr::nameOf(type), fmt::join(sentNames(), ", "));
}

std::vector<FakeServer::Sent>& FakeServer::log() const {
    return transport_->sent;
}

}  // namespace zorvy
