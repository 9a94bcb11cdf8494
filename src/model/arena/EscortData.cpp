/*
 * Follows the player's escort, the robbery of another convoy and the count of unread escort
 * reports. send remembers the target and starts the battle; the battle reply then yields the loot
 * and, when needed, the follow-up battle, for which it relies on that remembered target.
 */
#include "model/arena/EscortData.h"

#include <algorithm>

#include "core/events/BattleEvents.h"
#include "model/arena/MineData.h"
#include "model/player/MailData.h"
#include "net/NetMessageSystem.h"
#include "protocol/mail.pb.h"
#include "tables/ConvoyTables.h"

namespace zorvy {

void EscortData::init() {
    registerNetListener<pb::DseEscortData>([this](const pb::DseEscortData& escort) { own_ = escort; });
    registerNetListener(&EscortData::onDseEscortBattle);
    registerNetListener(&EscortData::onDseMailList);
    registerNetListener<pb::DseInviteEscort>(
        [](const pb::DseInviteEscort& reply) { MineData::get().onDseInviteEscort(reply); });
}

void EscortData::send(const std::string& uid) {
    targetUid_ = uid;
    postEvent(event::Battle_EscortAttack_Start{targetUid_});
}

void EscortData::reqBattleLog() {
    if (MailData::get().battleLog(MailKind::Escort).received) return;
    pb::DceMailList request;
    request.set_type(static_cast<int>(MailKind::Escort));
    // Whoever shows them hears the list come; nothing waits for it.
    sendRequest(request, {.onlySend = true});
}

void EscortData::clearUnreadmail() {
    // With nothing unread there is nothing to tell the server, so repeated calls send no further
    // requests.
    if (unreadmail_ == 0) return;
    unreadmail_ = 0;
    pb::DceReadMailList request;
    request.set_type(static_cast<int>(MailKind::Escort));
    sendRequest(request, {.onlySend = true});
}

void EscortData::onDseMailList(const pb::DseMailList& list) {
    // Lists of other mail kinds arrive here too and must not overwrite the escort count.
    if (list.type() != static_cast<int>(MailKind::Escort)) return;
    unreadmail_ = static_cast<int>(std::ranges::count(list.maillist(), false, &pb::MailData::readed));
}

void EscortData::onDseEscortBattle(const pb::DseEscortBattle& reply) {
    // Old results go first, so a refused or lost battle leaves neither loot nor a follow-up.
    next_ = {};
    loot_.clear();
    if (reply.res() != 0) return;

    if (reply.has_robtimes()) own_.set_robtimes(reply.robtimes());
    if (reply.star() <= 0) return;

    loot_.push_back({RewardKind::Gold, 0, reply.gold()});
    const RewardKind second = WeaponryTemplate::findOrBlank(reply.tid()).moneytype2;
    if (second != RewardKind::None) loot_.push_back({second, 0, reply.reward()});

    // A defender other than the target means the assistant fought first. The target comes next, in
    // the same scene; once the target is the defender, no further battle follows.
    const bool beatTheAssistant = !targetUid_.empty() && reply.dfd().has_uid() && reply.dfd().uid() != targetUid_;
    if (beatTheAssistant) next_ = {.isNext = true, .isInit = false, .uid = targetUid_};
}

}  // namespace zorvy
