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
    // Every activity with free daily turns has them back, and no mission of the new day is done yet; a feature's own
    // hook of the new day may say otherwise.
    pb::DseActiveTips& tips = saved<pb::DseActiveTips>();
    for (auto set :
         {&pb::DseActiveTips::set_guard, &pb::DseActiveTips::set_turnover, &pb::DseActiveTips::set_sevenday,
          &pb::DseActiveTips::set_wolvesden, &pb::DseActiveTips::set_acecaptain, &pb::DseActiveTips::set_slotmachine,
          &pb::DseActiveTips::set_wishing, &pb::DseActiveTips::set_limitshop, &pb::DseActiveTips::set_discountshop,
          &pb::DseActiveTips::set_tankparade, &pb::DseActiveTips::set_tankfire})
        (tips.*set)(true);
    tips.set_dailymission(false);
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
