// The heartbeat and the change of day.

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

void onDceNewDay(const pb::DceNewDay&, pb::DseNewDay& reply) {
    reply.set_res(beginNewDayIfDue());
    reply.set_time(now());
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
