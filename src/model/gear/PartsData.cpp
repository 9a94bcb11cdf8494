/*
 * Keeps the player's parts in memory, turns requests about them into server messages, and answers
 * the replies with toasts, sounds and screens. The stored records change through the list, update,
 * add and delete messages, while the replies to requests leave them alone. Records sit in a vector
 * beside a map from id to position, and both must agree after each change, as must the cursor's
 * length. Requests that move parts first save the ship's state, which the reply handlers compare
 * with the ship as it is by then.
 */
#include "model/gear/PartsData.h"

#include <cstdint>
#include <utility>

#include "base/Log.h"
#include "core/AudioManager.h"
#include "core/DebugConsole.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/GearReplies.h"
#include "model/player/PropertyKey.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

// Copies the part ids in slot order, so the result outlives a later change of the fleet record. A
// position without a ship gives an empty list.
std::vector<std::string> slotsAt(int pos) {
    const pb::BattleTankData* entry = BattleTankListData::get().GetTankByPos(pos);
    if (!entry) return {};
    return {entry->partslist().begin(), entry->partslist().end()};
}

}  // namespace

void PartsData::init() {
    registerNetListener(&PartsData::onDsePartsList);
    registerNetListener(&PartsData::onDseUpdateParts);
    registerNetListener(&PartsData::onDseEquipParts);
    registerNetListener(&PartsData::onDseUnEquipParts);
    registerNetListener(&PartsData::onDseRemouldParts);
    registerNetListener(&PartsData::onDseAdvancePart);
    registerNetListener(&PartsData::onDseUpgradeParts);
    registerNetListener(&PartsData::onDseAutoEquipBattleTank);
    registerNetListener(&PartsData::onDseDecomposeParts);
    registerNetListener(&PartsData::onDseAddParts);
    registerNetListener(&PartsData::onDseDelParts);
}

const pb::PartsData* PartsData::getPartByID(const std::string& sid) const {
    const auto found = indexes_.find(sid);
    return found == indexes_.end() ? nullptr : &parts_[found->second];
}

// Starts from an empty map, since a new list or a deletion shifts positions and old entries would
// point at the wrong record. Should an id occur twice, the later position wins.
void PartsData::indexParts() {
    indexes_.clear();
    for (std::size_t index = 0; index < parts_.size(); ++index) indexes_[parts_[index].id()] = index;
    cursor.setLength(static_cast<int>(parts_.size()));
}

void PartsData::store(const pb::PartsData& part) {
    // The size before the push is the position the new record will take: with 3 parts held, a new
    // id maps to 3 and push_back fills parts_[3]. A known id is overwritten in place, which keeps
    // the list order.
    const auto [entry, isNew] = indexes_.try_emplace(part.id(), parts_.size());
    if (isNew) {
        parts_.push_back(part);
    } else {
        parts_[entry->second] = part;
    }
    cursor.setLength(static_cast<int>(parts_.size()));
}

void PartsData::updatePart(const pb::PartsData& part) {
    // The gain must be worked out before store overwrites the held level. A part not held yet has
    // nothing to compare with and is just stored.
    if (const pb::PartsData* held = getPartByID(part.id())) {
        // Any update of a held part uses up the noted request. If the note was for another part,
        // the held level serves as the base.
        const auto requested = std::exchange(requestedUpgrade_, std::nullopt);
        const int before = requested && requested->sid == part.id() ? requested->level : held->upgradelevel();
        // Asked for at level 5 and returned at level 8, the gain is 3 and is celebrated; from 5 to
        // 6 it is 1 and is not.
        const std::int64_t gain = std::int64_t{part.upgradelevel()} - before;
        if (gain > 1 && !autoUpgrade_) showTips(getLang("暴击！等级+%d", gain));
    }
    store(part);
}

void PartsData::onDsePartsList(const pb::DsePartsList& message) {
    parts_.assign(message.parts().list().begin(), message.parts().list().end());
    indexParts();
    DebugConsole::get().xlog("Dse_PartsList " + std::to_string(parts_.size()));
    postEvent(event::PartsUpdate{});
}

void PartsData::onDseUpdateParts(const pb::DseUpdateParts& message) {
    // A record without an id could not be indexed under its own key, so it is dropped without an
    // event.
    if (!message.parts().has_id()) return;
    updatePart(message.parts());
    postEvent(event::PartsUpdate{});
}

void PartsData::onDseAddParts(const pb::DseAddParts& message) {
    if (!message.parts().has_id()) return;
    // Going straight to store means that a part which arrives at a high level sets off no upgrade
    // toast.
    store(message.parts());
    postEvent(event::PartsUpdate{});
}

void PartsData::onDseDelParts(const pb::DseDelParts& message) {
    const std::set<std::string> lost(message.delpartslist().begin(), message.delpartslist().end());
    std::erase_if(parts_, [&lost](const pb::PartsData& part) { return lost.contains(part.id()); });
    // The selection must lose the id too, or it would name a part that getPartByID can no longer
    // find.
    for (const std::string& sid : lost) _listSelected.erase(sid);
    indexParts();
    postEvent(event::PartsUpdate{});
}

void PartsData::reqInitData() {
    sendRequest(pb::DcePartsList{});
}

void PartsData::reqComposeParts(int partsid) {
    pb::DceComposeParts request;
    request.set_id(partsid);
    sendRequest(request);
}

void PartsData::ReqEquipParts(const std::string& sid, int pos) {
    tankBefore_ = snapshotOfTank(BattleTankListData::get().GetTankIDByPos(pos));
    pb::DceEquipParts request;
    request.set_partsid(sid);
    request.set_pos(pos);
    sendRequest(request);
}

void PartsData::ReqUnEquipParts(const std::string& sid, std::optional<int> pos) {
    const BattleTankListData& line = BattleTankListData::get();
    // The position comes from the argument, then `_lastOptTankPos`, then the ship that wears the
    // part. The snapshot below goes by the part alone, whichever position was chosen.
    if (!pos) pos = _lastOptTankPos ? _lastOptTankPos : line.GetTankPosByPartsID(sid);
    tankBefore_ = snapshotOfTank(line.GetTankIDByPartsID(sid));
    pb::DceUnEquipParts request;
    request.set_partsid(sid);
    if (pos) request.set_pos(*pos);
    sendRequest(request);
}

bool PartsData::quickEquip(std::optional<int> pos) {
    // -1 stands for no position, while 0 is valid. A refused call returns before it touches either
    // snapshot.
    const int position = pos.value_or(_lastOptTankPos.value_or(-1));
    if (position < 0) {
        logWarning("quickEquip :: pos 非法");
        return false;
    }
    tankBefore_ = snapshotOfTank(BattleTankListData::get().GetTankIDByPos(position));
    // Having this set is what marks the next automatic fitting reply as one about parts.
    slotsBeforeAutoEquip_ = slotsAt(position);
    pb::DceAutoEquipBattleTank request;
    request.set_pos(position);
    request.set_type(static_cast<int>(AutoEquipType::Parts));
    sendRequest(request);
    return true;
}

void PartsData::ReqUpgrade(const std::string& sid, bool all) {
    if (const pb::PartsData* part = getPartByID(sid)) requestedUpgrade_ = {sid, part->upgradelevel()};
    // The part's update may come before the reply, which would be too late to tell that the gain was no luck.
    autoUpgrade_ = all;
    pb::DceUpgradeParts request;
    request.set_id(sid);
    if (all) request.set_all(true);
    sendRequest(request);
}

void PartsData::ReqRemould(const std::string& sid) {
    pb::DceRemouldParts request;
    request.set_id(sid);
    sendRequest(request);
}

void PartsData::ReqEvolution(const std::string& sid) {
    pb::DceAdvancePart request;
    request.set_id(sid);
    sendRequest(request);
}

void PartsData::onDseEquipParts(const pb::DseEquipParts& reply) {
    if (toastIfAbove0(reply.res(), {"不存在坦克", "不存在配件", "不可装备", "非法位置"},
                      getLang("装备失败") + std::to_string(reply.res()))) {
        return;
    }
    postEvent(event::PartsEquip{});
    showChange(reply.partsid());
}

void PartsData::onDseUnEquipParts(const pb::DseUnEquipParts& reply) {
    if (toastIfAbove0(reply.res(), {"不存在配件"}, std::to_string(reply.res()))) return;
    postEvent(event::PartsEquip{});
    showChange(reply.partsid());
}

// Gives feedback and leaves the record as it is; a changed record comes in through
// onDseUpdateParts.
void PartsData::onDseRemouldParts(const pb::DseRemouldParts& reply) {
    if (toastIfAbove0(reply.res(), {"不存在的配件", "已达到最大等级", "获得所需科技点失败", "科技点不足"},
                      std::to_string(reply.res()))) {
        return;
    }
    showTips(getLang("改造成功"));
    AudioManager::get().play(ResConfig::AUDIO_PARTS_REFORM);
}

void PartsData::onDseAdvancePart(const pb::DseAdvancePart& reply) {
    if (toastIfAbove0(reply.res(), {"非法数据", "未满足条件", "进阶消耗材料不足"}, std::to_string(reply.res()))) return;
    if (canOpen<route::PartsEvolutionSuccess>()) open(route::PartsEvolutionSuccess{reply.id()});
    AudioManager::get().play(ResConfig::AUDIO_PARTS_REFORM);
}

void PartsData::onDseUpgradeParts(const pb::DseUpgradeParts& reply) {
    constexpr int kShortOfGold = 4;
    constexpr int kAutoUpgradeLocked = 5;
    // Stands before the early returns, so a refused upgrade also sets the flag to what the reply
    // says.
    autoUpgrade_ = reply.all();
    if (reply.res() == kShortOfGold) return showGoldDlg();
    if (reply.res() == kAutoUpgradeLocked) return showTips(getLang("玩家30级或VIP1级开启自动升级"));
    if (toastIfAbove0(reply.res(), {"不存在的配件", "已达到最大等级", "获得升级所需金币失败"},
                      std::to_string(reply.res()))) {
        return;
    }
    showTips(getLang("升级成功"));
    AudioManager::get().play(ResConfig::AUDIO_PARTS_UPGRADE);
}

void PartsData::onDseDecomposeParts(const pb::DseDecomposeParts& reply) {
    constexpr int kUnknownPart = 1;
    constexpr int kShortOfGold = 2;
    if (reply.res() == kShortOfGold) return showGoldDlg();
    // Any other nonzero code counts as a failure, negative ones included. Sold parts leave the
    // list through onDseDelParts.
    if (reply.res() != 0) {
        return showTips(getLang("出售失败") + " " +
                        (reply.res() == kUnknownPart ? "非法id" : std::to_string(reply.res())));
    }
    showTips(getLang("出售成功"));
    AudioManager::get().play(ResConfig::AUDIO_PARTS_BREAK);
}

void PartsData::onDseAutoEquipBattleTank(const pb::DseAutoEquipBattleTank& reply) {
    // The exchange clears the note even when the fitting failed, so a later reply about medals or
    // crews finds nothing and is ignored.
    const auto before = std::exchange(slotsBeforeAutoEquip_, std::nullopt);
    if (!before || reply.res() != 0) return;

    // The slots are read at reply time, so a change is found only if the fleet record already
    // shows the new parts.
    const std::vector<std::string> now = slotsAt(reply.pos());
    bool changed = false;
    for (std::size_t slot = 0; slot < now.size(); ++slot) {
        // A slot beyond the old list is compared with kNoId. From {a, b} to {a, c, d}, slot 0 is
        // skipped and slots 1 and 2 are reported.
        if (now[slot] == (slot < before->size() ? (*before)[slot] : kNoId)) continue;
        changed = true;
        showChange(now[slot]);
    }
    if (changed) {
        postEvent(event::PartsEquip{});
    } else {
        showTips(getLang("没有可替换配件"));
    }
}

void PartsData::showChange(const std::string& sid) const {
    if (!tankBefore_) return;
    // Looking the ship up by the snapshot's id compares the same ship before and now, even if
    // positions have changed since.
    const pb::TankData* tank = TankInfo::get().getTankByID(tankBefore_->id());
    const AttributeChange change = TankAttribute::getTankAttrGap(sid, tankBefore_.get(), tank);
    if (change.attribute <= 0 || change.amount == 0) return;
    const bool gain = change.amount > 0;
    showTips(formatLang("%s %s", PropertyKey::getTankPropName(change.attribute),
                        (gain ? "+" : "") + numberText(change.amount)),
             gain ? std::nullopt : std::optional(kTipsRed));
}

}  // namespace zorvy
