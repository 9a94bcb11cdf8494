#include "net/SocketProxy.h"

#include <google/protobuf/message.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/EventSystem.h"
#include "core/Scheduler.h"
#include "core/events/AppEvents.h"
#include "net/NetLoadingViewLogic.h"
#include "net/NetTrace.h"
#include "protocol/ProtocolMgr.h"

namespace zorvy {

namespace {
constexpr double kPollInterval = 0.03;
/// Seconds for the connect, and again for the authentication.
constexpr int CONNECT_TIME_LIMIT = 20;
constexpr int RETRY_MAX_COUNT = 4;
}  // namespace

SocketProxy::SocketProxy() = default;

SocketProxy::~SocketProxy() {
    Scheduler::get().unschedule(pollTimer_);
}

void SocketProxy::startNet(const std::string& ip, int port) {
    if (socket_) close();
    ip_ = ip;
    port_ = port;
    retryCount_ = 0;
    Scheduler::get().unschedule(pollTimer_);
    pollTimer_ = Scheduler::get().schedule([this] { poll(); }, kPollInterval);
    auth_.init();
    connect();
}

bool SocketProxy::send(pb::PacketType type, const google::protobuf::Message& request) {
    std::optional<std::string> frame = encodeClientFrame(type, request.SerializePartialAsString());
    if (!frame) {
        logError("{} is too long to send", ProtocolMgr::nameOf(type));
        return false;
    }
    if (!socket_) reconnectNet();
    sendBuffer_.push_back({type, std::move(*frame)});
    receiveState_ = true;
    return true;
}

void SocketProxy::reconnectNet() {
    logInfo("********** Socket reconnectNet **********");
    closeAndReconnect();
}

void SocketProxy::restartNet() {
    logInfo("********** Socket restartNet **********");
    retryCount_ = 0;
    reconnectNet();
}

void SocketProxy::clear() {
    logInfo("==== ****    CLEAR SOCKET    **** ====");
    close();
}

void SocketProxy::resetIP(const std::string& ip, int port) {
    if (ip == ip_ && port == port_) return;
    close();
    ip_ = ip;
    port_ = port;
    connect();
}

void SocketProxy::connect() {
    logInfo("connect to ip: {}, port: {}", ip_, port_);
    socket_ = Sockets::get().connect(ip_, port_);
    state_ = SOCKET_STATE::CONNECTING;
    connectTime_ = Clock::get().monotonic();
    // The server's first message, its answer to the authentication, lowers it again.
    NetLoadingViewLogic::get().show();
}

void SocketProxy::close() {
    NetLoadingViewLogic::get().clear();
    logDebug("{}", socket_ ? "Socket closed success" : "Socket is already closed");
    state_ = SOCKET_STATE::NONE;
    socket_.reset();
    auth_.cancelTimer();
    receiveBuffer_.reset();
    // The server cannot have acted on half a frame, so the next connection gets all of it.
    written_ = 0;
}

void SocketProxy::closeAndReconnect() {
    close();
    logDebug("====================  tryReconnect  ====================");
    if (retryCount_ >= RETRY_MAX_COUNT) {
        errorHandler_(NetError::CANNOT_CONNECT);
        return;
    }
    ++retryCount_;
    connect();
}

void SocketProxy::poll() {
    if (state_ == SOCKET_STATE::CONNECTING) {
        pollConnecting();
    } else if (state_ == SOCKET_STATE::CONNECTED) {
        pollConnected();
    }
}

void SocketProxy::pollConnecting() {
    switch (socket_->pollConnect()) {
        case TcpSocket::Progress::Connected:
            logInfo("Socket Connected...");
            state_ = SOCKET_STATE::CONNECTED;
            if (!auth_.sendAuth(
                    ip_, port_, *socket_, [this] { reconnectNet(); }, CONNECT_TIME_LIMIT))
                reconnectNet();
            break;
        case TcpSocket::Progress::Failed: reconnectNet(); break;
        case TcpSocket::Progress::Connecting:
            if (Clock::get().monotonic() - connectTime_ > CONNECT_TIME_LIMIT) {
                logInfo("time more than {}s, reconnect again...", CONNECT_TIME_LIMIT);
                closeAndReconnect();
            }
            break;
    }
}

void SocketProxy::pollConnected() {
    std::string bytes;
    const TcpSocket::ReadEnd end = socket_->read(bytes);
    receiveBuffer_.feed(bytes);
    dispatchFrames();
    // A listener may have closed the connection, or begun another.
    if (state_ != SOCKET_STATE::CONNECTED) return;

    if (receiveBuffer_.broken()) {
        logWarning("the game server sent a frame of an impossible length");
        closeAndReconnect();
    } else if (end == TcpSocket::ReadEnd::Drained) {
        flush();
    } else if (!receiveState_) {
        // An idle connection's end goes unnoticed until the next request.
    } else if (end == TcpSocket::ReadEnd::Closed) {
        logInfo("************* socket closed *************");
        close();
        errorHandler_(NetError::SOCKET_CLOSED);
    } else {
        logWarning("#####  UNKNOWN SOCKET ERROR  #####");
        closeAndReconnect();
    }
}

void SocketProxy::dispatchFrames() {
    while (const std::optional<Frame> frame = receiveBuffer_.next()) {
        retryCount_ = 0;
        receiveState_ = false;
        dispatch(*frame);
    }
    // A sound header shows that the server is there. Garbage does not, or it would cause reconnects without end.
    if (!receiveBuffer_.broken() && receiveBuffer_.buffered() >= FrameReader::kHeaderSize) retryCount_ = 0;
}

void SocketProxy::dispatch(const Frame& frame) {
    const std::unique_ptr<google::protobuf::Message> message = ProtocolMgr::newMessage(frame.type);
    if (message && message->ParsePartialFromString(frame.body) && message->IsInitialized()) {
        netHandler_(static_cast<pb::PacketType>(frame.type), *message);
        return;
    }
    if (!message) {
        // A newer server may speak of things that this client does not know. Such a frame answers no request of ours,
        // so the busy overlay keeps waiting for the reply.
        logError("Can not get package for {}", frame.type);
        return;
    }
    logError("skipped a {} that does not decode (index {})", ProtocolMgr::nameOf(frame.type), frame.index);
    // It may have been the reply that the player is waiting for.
    NetLoadingViewLogic::get().hide();
}

void SocketProxy::flush() {
    while (!sendBuffer_.empty()) {
        const QueuedFrame& frame = sendBuffer_.front();
        const std::string_view name = ProtocolMgr::nameOf(frame.type);
        if (written_ == 0) traceMessage("@@@  REDY SEND MSG msgName = {} msgType = {} @@@", name, frame.type);
        const std::string_view rest = std::string_view(frame.bytes).substr(written_);
        const std::optional<std::size_t> taken = socket_->write(rest);
        if (!taken) {
            postEvent(event::Socket_Send_Error{});
            sendBuffer_.clear();
            closeAndReconnect();
            return;
        }
        if (*taken < rest.size()) {
            written_ += *taken;
            return;
        }
        traceMessage("@@@  REAL SEND MSG msgName = {} msgType = {}  res = {} @@@", name, frame.type,
                     frame.bytes.size());
        sendBuffer_.pop_front();
        written_ = 0;
    }
}

}  // namespace zorvy
