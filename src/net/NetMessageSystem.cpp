/*
 * Carries requests to the transport and messages back to the listeners registered for their type.
 * A request is first checked against MessageCache: a valid reply is replayed shortly afterwards,
 * otherwise a heartbeat may go ahead and sendDirectly() raises the busy overlay and sends.
 * Incoming messages are cached, lower the overlay by one wait and then reach the listeners.
 * Transport errors end in one dialog at a time, and a count of failures, reset by each message or
 * replay, decides whether it offers a reconnect or only a restart.
 */
#include "net/NetMessageSystem.h"

#include <google/protobuf/message.h>

#include "base/Log.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Scheduler.h"
#include "core/ServerConfig.h"
#include "core/events/ContestEvents.h"
#include "net/HeartBeatManager.h"
#include "net/MessageCache.h"
#include "net/NetDialog.h"
#include "net/NetLoadingViewLogic.h"
#include "net/NetTrace.h"
#include "net/SocketProxy.h"
#include "protocol/ProtocolMgr.h"

namespace zorvy {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The delay lets sendRequest() return before the listeners run, as it would with a real reply.
constexpr double kReplayDelay = 0.01;
/// From this many failed series of attempts on, the player is offered only a restart.
constexpr int kReconnectMax = 10;

/// The server is used to a false flag being left out.
void dropFalseFlags(Message& message) {
    const auto& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // ListFields() names only the fields that are set, so the recursion below never creates a
    // submessage that was absent. The list is finished before anything is cleared.
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        // Required flags are left alone, since a message without one is incomplete, and so are the
        // entries of repeated flags, whose positions count.
        if (field->cpp_type() == FieldDescriptor::CPPTYPE_BOOL && field->is_optional()) {
            if (!reflection.GetBool(message, field)) reflection.ClearField(&message, field);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && field->is_repeated()) {
            for (int i = 0; i < reflection.FieldSize(message, field); ++i) {
                dropFalseFlags(*reflection.MutableRepeatedMessage(&message, field, i));
            }
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            dropFalseFlags(*reflection.MutableMessage(&message, field));
        }
    }
}

void traceDispatch(pb::PacketType type, const Message& message, bool fromCache) {
    traceMessage("{}### msgName = {}  msgType = {}  sz= {} ###", fromCache ? "cache " : "", ProtocolMgr::nameOf(type),
                 static_cast<int>(type), message.ByteSizeLong());
}

}  // namespace

NetMessageSystem::NetMessageSystem() = default;
NetMessageSystem::~NetMessageSystem() = default;

void NetMessageSystem::init() {
    // A transport put in place earlier by setTransport() is kept; the socket is only the default.
    // setTransport() itself starts nothing.
    if (!transport_) setTransport(std::make_unique<SocketProxy>());
    transport_->startNet(ServerConfig::get().SERVER_IP, ServerConfig::get().SERVER_PORT);
}

void NetMessageSystem::setTransport(std::unique_ptr<NetProxy> transport) {
    transport_ = std::move(transport);
    transport_->setNetHandler([this](pb::PacketType type, const Message& message) { dispatchMessage(type, message); });
    transport_->setErrorHandler([this](NetError error) { showConnectionDialog(error); });
}

void NetMessageSystem::reconnectNet() {
    // Replies to these heartbeats will not come any more, and a leftover entry would be matched
    // with the reply to a later heartbeat.
    heartbeatsOnTheirWay_.clear();
    if (transport_) transport_->reconnectNet();
}

void NetMessageSystem::clear() {
    heartbeatsOnTheirWay_.clear();
    if (transport_) transport_->clear();
}

Subscription NetMessageSystem::registerMessageListener(pb::PacketType type,
                                                       std::function<void(const Message&)> listener) {
    return listeners_[type].connect(std::move(listener));
}

void NetMessageSystem::sendRequest(pb::PacketType type, const Message& request, SendOptions options) {
    // Asked for a forced request too: one that is the first of its day renews the reply for that day.
    const std::optional<pb::PacketType> answer = MessageCache::get().findAnswer(type);
    if (answer && !options.force) {
        // Only the type is captured, so replay() delivers the newest copy that is stored when it
        // runs.
        Scheduler::get().scheduleOnce([this, reply = *answer] { replay(reply); }, kReplayDelay);
        return;
    }
    if (transport_) HeartBeatManager::get().heartBeat(options.onlySend);
    sendDirectly(type, request, options.onlySend);
}

void NetMessageSystem::sendDirectly(pb::PacketType type, const Message& request, bool onlySend) {
    if (!transport_) {
        logWarning("{} was not sent: there is no connection yet", ProtocolMgr::nameOf(type));
        return;
    }
    traceMessage("@@@ msgName = {} msgType = {} @@@", ProtocolMgr::nameOf(type), static_cast<int>(type));
    // The flags are dropped from a copy, because the request belongs to the caller.
    const std::unique_ptr<Message> outgoing(request.New());
    outgoing->CopyFrom(request);
    dropFalseFlags(*outgoing);

    if (!onlySend) NetLoadingViewLogic::get().show();
    const bool sent = transport_->send(type, *outgoing);
    // No reply will come to a request that was not sent, so it takes back its own wait.
    if (!sent && !onlySend) NetLoadingViewLogic::get().hide();
    // Entries go in at the back and come out at the front in dispatchMessage(), so replies are
    // taken to come in the order of sending. After a heartbeat with overlay and one without, the
    // queue holds true, false, and only the first reply lowers a wait.
    if (sent && type == pb::ID_DceHeartbeat) heartbeatsOnTheirWay_.push_back(!onlySend);
}

void NetMessageSystem::dispatchMessage(pb::PacketType type, const Message& message) {
    // Stored before the listeners run, so that one which asks for the same data again can already
    // be answered from the cache.
    MessageCache::get().cacheMsg(type, message);
    reconnectCount_ = 0;
    traceDispatch(type, message, false);
    // A reply cannot be told from a push, so every message counts as one; but a heartbeat's reply is known, and one
    // to a heartbeat that raised no overlay must not take down the overlay of a request still on its way.
    bool raisedOverlay = true;
    if (type == pb::ID_DseHeartbeat && !heartbeatsOnTheirWay_.empty()) {
        raisedOverlay = heartbeatsOnTheirWay_.front();
        heartbeatsOnTheirWay_.pop_front();
    }
    if (raisedOverlay) NetLoadingViewLogic::get().hide();
    callListeners(type, message);
}

void NetMessageSystem::replay(pb::PacketType type) {
    // Never null here: findAnswer() saw the entry, and the cache replaces entries but removes
    // none. Holding the pointer keeps the message alive even if a listener causes a newer one to
    // be stored. No wait is lowered, as a cached answer raised none.
    const std::shared_ptr<const Message> message = MessageCache::get().stored(type);
    reconnectCount_ = 0;
    traceDispatch(type, *message, true);
    callListeners(type, *message);
}

void NetMessageSystem::callListeners(pb::PacketType type, const Message& message) {
    // The lookup creates an empty signal for an unknown type. The reference stays valid when a
    // listener registers for another type meanwhile, since growing an unordered_map does not move
    // its elements.
    Signal<const Message&>& listeners = listeners_[type];
    if (listeners.empty()) logDebug("NetMessageSystem: nothing has registered with {}", static_cast<int>(type));
    listeners.emit(message);
}

void NetMessageSystem::showConnectionDialog(NetError error) {
    const bool cannotConnect = error == NetError::CANNOT_CONNECT;
    logWarning(" *** NetMessageSystem: errorHandler  SOCKET {} *** ", cannotConnect ? "CANNOT CONNECT" : "CLOSED");
    // Counted even while a dialog is open. Failures 1 to 9 in a row offer a reconnect, the tenth
    // only a restart; a closed connection does not count.
    if (cannotConnect) ++reconnectCount_;
    // What was on its way is lost with the connection.
    heartbeatsOnTheirWay_.clear();
    if (std::exchange(dialogOpen_, true)) return;

    if (cannotConnect && reconnectCount_ >= kReconnectMax) {
        showRestartDialog();
        // dialogOpen_ stays true here, so no further connection dialog appears over the restart
        // dialog.
        return;
    }
    const std::string content = getLang(cannotConnect ? "无法连接服务器，请重试" : "服务器断开连接");
    showNetDialog(getLang("温馨提示"), content, getLang("重新连接"), [this] {
        // Cleared before the restart, so that an error reported during restartNet() can open a new
        // dialog.
        dialogOpen_ = false;
        transport_->restartNet();
        postEvent(event::Answer_Close{});
    });
}

}  // namespace zorvy
