// The heartbeat and the change of day.

#include "protocol/func_switch.pb.h"
#include "protocol/session.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

void sendHeartbeat() {
    pb::DseHeartbeat heartbeat;
    heartbeat.set_time(now());
    sendBeforeChanges(heartbeat);
}

bool beginNewDayIfDue() {
    if (player().dataday() == dayNumber()) return false;
    player().set_dataday(dayNumber());
    GameServer::get().newDay.emit();
    return true;
}

void onDceNewDay(const pb::DceNewDay&) {
    pb::DseNewDay reply;
    reply.set_res(beginNewDayIfDue());
    reply.set_time(now());
    send(reply);
    // The client lays its own red dots of a new day over the server's on this answer, so they are told again after
    // it, as they stand.
    if (reply.res()) resend<pb::DseActiveTips>();
}

void onAuthenticated() {
    sendHeartbeat();
    beginNewDayIfDue();
}

}  // namespace

void installSession() {
    GameServer::get().authenticated.connect(onAuthenticated).detach();
    handle([](const pb::DceHeartbeat&) { sendHeartbeat(); });
    handle(onDceNewDay);
}

}  // namespace zorvy::sandbox
