#include "model/arena/EscortData.h"

#include "core/events/BattleEvents.h"
#include "model/arena/MineData.h"
#include "tables/ConvoyTables.h"

namespace zorvy {

void EscortData::init() {
    registerNetListener<pb::DseEscortData>([this](const pb::DseEscortData& escort) { own_ = escort; });
    registerNetListener(&EscortData::onDseEscortBattle);
    registerNetListener<pb::DseInviteEscort>(
        [](const pb::DseInviteEscort& reply) { MineData::get().onDseInviteEscort(reply); });
}

void EscortData::send(const std::string& uid) {
    targetUid_ = uid;
    postEvent(event::Battle_EscortAttack_Start{targetUid_});
}

void EscortData::onDseEscortBattle(const pb::DseEscortBattle& reply) {
    next_ = {};
    loot_.clear();
    if (reply.res() != 0) return;

    if (reply.has_robtimes()) own_.set_robtimes(reply.robtimes());
    if (reply.star() <= 0) return;

    loot_.push_back({RewardKind::Gold, 0, reply.gold()});
    const RewardKind second = WeaponryTemplate::findOrBlank(reply.tid()).moneytype2;
    if (second != RewardKind::None) loot_.push_back({second, 0, reply.reward()});

    const bool beatTheAssistant = !targetUid_.empty() && reply.dfd().has_uid() && reply.dfd().uid() != targetUid_;
    if (beatTheAssistant) next_ = {.isNext = true, .isInit = false, .uid = targetUid_};
}

}  // namespace zorvy
