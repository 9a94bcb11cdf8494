/*
 * Writes the preamble and then the credentials frame to a socket, and starts a timer that runs out
 * if the server stays silent. A DseAuthState stops that timer whether it passes or not, and a
 * refusal may then be shown to the player. init() has to come before sendAuth(), or no answer
 * reaches onAuthState() and nothing there stops the timer.
 */
#include "net/LoginAuth.h"

#include "base/Log.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/ServerConfig.h"
#include "core/events/AnalyticsEvents.h"
#include "host/Sockets.h"
#include "net/NetDialog.h"
#include "net/NetMessageSystem.h"
#include "net/Statistics.h"
#include "protocol/FrameCodec.h"
#include "protocol/session.pb.h"

namespace zorvy {

namespace {
constexpr int kRejected = 1;
constexpr int kSuspended = 2;
constexpr double kMinutesPerHour = 60;
}  // namespace

void LoginAuth::init() {
    if (listener_) return;
    listener_ =
        NetMessageSystem::get().listen<pb::DseAuthState>([this](const pb::DseAuthState& state) { onAuthState(state); });
}

bool LoginAuth::sendAuth(const std::string& ip, int port, TcpSocket& socket, std::function<void()> onSilence,
                         double seconds) {
    const ServerConfig& session = ServerConfig::get();
    const std::optional<std::string> frame = encodeAuthFrame(session.UID, session.SECRET);
    const auto writeAll = [&socket](const std::string& bytes) { return socket.write(bytes) == bytes.size(); };
    // Nothing is written when the frame cannot be encoded, and a short write returns before a
    // timer is started.
    if (!frame || !writeAll(encodePreamble(ip, port)) || !writeAll(*frame)) return false;

    logDebug("authentication sent for uid {}", session.UID);
    cancelTimer();
    timer_ = Scheduler::get().scheduleOnce(std::move(onSilence), seconds);
    return true;
}

void LoginAuth::cancelTimer() {
    Scheduler::get().unschedule(timer_);
}

void LoginAuth::onAuthState(const pb::DseAuthState& state) {
    cancelTimer();
    Statistics::get().record(state.pass() ? Statistics::ID::LOGIN_SUCC : Statistics::ID::LOGIN_FAILED);
    if (state.pass()) {
        logInfo("####  Login Success !  ####");
        postEvent(event::Statistics_Login{});
        return;
    }
    logWarning("####  Logion Error ! code : {}  ####", state.type());
    // Only a kRejected answer sets the flag, so this object offers the restart once; later ones
    // are just recorded and logged.
    if (state.type() == kRejected && !std::exchange(restartOffered_, true)) {
        showRestartDialog();
    } else if (state.type() == kSuspended) {
        // Dividing by a double keeps the fraction: 90 minutes are shown as 1.50.
        showTips(getLang("账号已封停，预计%.2f小时后解封！", state.leftmin() / kMinutesPerHour));
    }
}

}  // namespace zorvy
