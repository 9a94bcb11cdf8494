#include "model/modes/GuardManage.h"

#include "core/Lang.h"
#include "core/events/ContestEvents.h"
#include "tables/GuardTables.h"
#include "tables/RewardTables.h"

namespace zorvy {

void GuardManage::init() {
    registerNetListener(&GuardManage::onDseEnterGuard);
}

void GuardManage::send() {
    sendRequest(pb::DceEnterGuard{});
}

void GuardManage::onDseEnterGuard(const pb::DseEnterGuard& state) {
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
    return GuardData.curstage() > DefenceStageDataTemplate::rowCount();
}

}  // namespace zorvy
