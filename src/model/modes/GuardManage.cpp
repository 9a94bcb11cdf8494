/*
 * Keeps the guard's state as the server last sent it and turns the player's actions into requests.
 * The requests change nothing here; GuardData is replaced when a DseEnterGuard arrives, for which
 * init must have registered the listener. The wave texts and rewards come from the design tables
 * alone.
 */
#include "model/modes/GuardManage.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "tables/RewardTables.h"

namespace zorvy {

void GuardManage::init() {
    registerNetListener(&GuardManage::onDseEnterGuard);
}

void GuardManage::send() {
    sendRequest(pb::DceEnterGuard{});
}

void GuardManage::requestRank() {
    sendRequest(pb::DceGetGuardRank{});
}

void GuardManage::requestReset() {
    sendRequest(pb::DceResetGuard{});
}

void GuardManage::requestPurchase(GuardPurchase what) {
    pb::DceBuyGuard request;
    request.set_type(static_cast<int>(what));
    sendRequest(request);
}

void GuardManage::requestSweep(GuardSweep step) {
    pb::DceGuardStage request;
    // A start names the wave before the highest one, so a maxstage of 12 sends 11, and the lower
    // bound keeps 0 from becoming -1. The other steps repeat the end of the sweep that is running.
    request.set_endid(step == GuardSweep::Start ? std::max(GuardData.maxstage(), 1) - 1 : GuardData.sweepend());
    request.set_sweep(static_cast<int>(step));
    sendRequest(request);
}

std::int64_t GuardManage::sweepSecondsLeft() const {
    return std::max<std::int64_t>(0, GuardData.sweeptime() - Time::getTime());
}

void GuardManage::onDseEnterGuard(const pb::DseEnterGuard& state) {
    // Overwrites the whole state, including a curstage moved on locally, before the event tells
    // listeners to look.
    GuardData = state;
    postEvent(event::GuardMaxStage{state.maxstage()});
}

std::string GuardManage::getCondition(int wave) {
    const DefenceStageDataTemplate& row = DefenceStageDataTemplate::findOrBlank(wave);
    switch (row.conditionsType) {
        case GuardCondition::WithinRounds: return getLang("%d回合内获胜", row.coefficient);
        case GuardCondition::MostShipsLost: return getLang("损失战舰不超过%d艘", row.coefficient);
        case GuardCondition::LeastHpPercent: return getLang("剩余生命不低于%d%%", row.coefficient);
        default: return "";
    }
}

const DefenceStageRewardDataTemplate& GuardManage::getRwardDataById(int wave) {
    return DefenceStageRewardDataTemplate::findOrBlank(wave);
}

std::vector<Reward> GuardManage::getCardAwardDataByStep(int wave) {
    return dropRewards(getRwardDataById(wave).drop);
}

bool GuardManage::checkStageMax() const {
    // Waves count from 1, so with 60 rows wave 60 can still be fought and 61 means that none is
    // left.
    return GuardData.curstage() > DefenceStageDataTemplate::rowCount();
}

}  // namespace zorvy
