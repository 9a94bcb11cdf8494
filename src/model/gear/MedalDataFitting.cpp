// Putting medals on ships and taking them off, and the toasts of what that changed.
#include <utility>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/MedalEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TankInfo.h"
#include "model/gear/GearReplies.h"
#include "model/gear/MedalData.h"

namespace zorvy {
namespace {

// Goes from position to ship id first. The snapshot is read-only and is taken before a request
// goes out, so that showChange has the old figures to compare with.
std::shared_ptr<const pb::TankData> snapshotOfTankAt(int pos) {
    return snapshotOfTank(BattleTankListData::get().GetTankIDByPos(pos));
}

// One body serves both automatic requests, since they carry the same two fields and differ only in
// their type.
template <class Request>
void sendForAllSlots(int pos) {
    Request request;
    request.set_pos(pos);
    request.set_type(static_cast<int>(AutoEquipType::Medals));
    sendRequest(request);
}

}  // namespace

// Gives one entry for each entry of the ship's medal list, even where no medal is found, so that
// an index here is also the slot number. `percent` is filled in only for a medal with a percentage
// bonus and otherwise keeps its default. A position without a ship gives an empty list.
std::vector<MedalData::SlotBefore> MedalData::slotsAt(int pos) const {
    const pb::BattleTankData* entry = BattleTankListData::get().GetTankByPos(pos);
    if (!entry) return {};
    std::vector<SlotBefore> slots;
    for (const std::string& sid : entry->medallist()) {
        SlotBefore& slot = slots.emplace_back(SlotBefore{sid});
        if (const pb::MedalData* medal = GetDataByID(sid)) {
            const MedalBonus bonus = MedalRules::getBuffValueNumber(medal->medalid(), medal->level());
            if (!bonus.fixed) slot.percent = bonus.value;
        }
    }
    return slots;
}

// Everything that the reply handler compares with must be noted before the request is sent,
// because the fleet data may have changed by the time onDseEquipMedal runs.
void MedalData::sendEquip(const std::string& sid, int pos, int slot) {
    if (sid.empty() || pos < 0 || slot < 0) return logWarning("sendEquip: no medal, ship or slot");
    const std::vector<SlotBefore> slots = slotsAt(pos);
    // The slot may lie beyond the end of the list, or hold an id without a medal. Both count as
    // unoccupied and make the earlier value 0.
    const bool occupied = slot >= 0 && slot < std::ssize(slots) && GetDataByID(slots[slot].sid);
    valueBeforeEquip_ = occupied ? slots[slot].percent : 0;
    tankBefore_ = snapshotOfTankAt(pos);
    pb::DceEquipMedal request;
    request.set_medalid(sid);
    request.set_tankpos(pos);
    request.set_medalpos(slot);
    sendRequest(request);
}

void MedalData::onReqUnEquip(const std::string& sid, int pos) {
    if (sid.empty() || pos < 0) return logWarning("onReqUnEquip: no medal or ship");
    tankBefore_ = snapshotOfTankAt(pos);
    pb::DceUnEquipMedal request;
    request.set_medalid(sid);
    request.set_pos(pos);
    sendRequest(request);
}

// The two automatic requests keep their slot lists in separate fields, so the reply to one never
// uses up the list noted for the other. The ship snapshot is shared by all four kinds of request.
void MedalData::sendAutoEquip(int pos) {
    slotsBeforeAutoEquip_ = slotsAt(pos);
    tankBefore_ = snapshotOfTankAt(pos);
    sendForAllSlots<pb::DceAutoEquipBattleTank>(pos);
}

void MedalData::sendAutoUnEquip(int pos) {
    slotsBeforeAutoUnEquip_ = slotsAt(pos);
    tankBefore_ = snapshotOfTankAt(pos);
    sendForAllSlots<pb::DceAutoUnEquipBattleTank>(pos);
}

// The stored earlier value goes to showChange, so that a replaced medal's percentage can be taken
// into account. The event holds the address of the reply and not a copy, so it must not be used
// after the reply is gone.
void MedalData::onDseEquipMedal(const pb::DseEquipMedal& reply) {
    if (toastIfRefused(reply.res(), {"不存在坦克", "不存在勋章", "不可装备", "非法位置", "已有相同类型勋章"})) return;
    showChange(reply.medalid(), Change::Equip, valueBeforeEquip_);
    postEvent(event::MedalEquip_AcceptMSG{&reply});
}

void MedalData::onDseUnEquipMedal(const pb::DseUnEquipMedal& reply) {
    if (toastIfRefused(reply.res(), {}, aboveZero(reply.res(), getLang("勋章卸下失败")))) return;
    showChange(reply.medalid(), Change::UnEquip);
    postEvent(event::Medal_UnEquip{});
}

void MedalData::onDseAutoEquipBattleTank(const pb::DseAutoEquipBattleTank& reply) {
    // Taking the list out empties the field even when the reply is a refusal. A reply without a
    // request of its own therefore finds nothing and is ignored.
    auto before = std::exchange(slotsBeforeAutoEquip_, std::nullopt);
    if (!before || reply.res() != 0) return;

    // This reads the fleet list as it stands now, so new medals show up only if they are already
    // entered there.
    const std::vector<SlotBefore> now = slotsAt(reply.pos());
    // Makes both lists equally long, so that the loop can use one index for both. With 2 slots
    // before and 3 now, the third is compared with a blank entry; surplus old slots are cut off.
    before->resize(now.size());
    bool changed = false;
    for (std::size_t slot = 0; slot < now.size(); ++slot) {
        // Empty slots and slots that kept their medal are passed over. A medal that moved to
        // another slot counts as a change there.
        if (!isPresentId(now[slot].sid) || now[slot].sid == (*before)[slot].sid) continue;
        changed = true;
        showChange(now[slot].sid, Change::Equip, (*before)[slot].percent);
    }
    if (changed) {
        // The same event as for taking medals off is posted once for the whole ship, however many
        // slots changed.
        postEvent(event::Medal_UnEquip{});
    } else {
        showTips(getLang("当前没有可装备的勋章"));
    }
}

void MedalData::onDseAutoUnEquipBattleTank(const pb::DseAutoUnEquipBattleTank& reply) {
    const auto before = std::exchange(slotsBeforeAutoUnEquip_, std::nullopt);
    if (!before || reply.res() != 0) return;
    // The toasts go through the old list, because the medals that came off can no longer be read
    // from the ship. An id without a medal is dropped in showChange.
    for (const SlotBefore& slot : *before) showChange(slot.sid, Change::UnEquip);
    postEvent(event::Medal_UnEquip{});
}

// Compares the ship as noted before the request with its present record, which is looked up again
// by the snapshot's id. Without a snapshot or a medal there is nothing to compare and no toast
// appears.
void MedalData::showChange(const std::string& sid, Change change, std::optional<double> valueBefore) const {
    const pb::MedalData* medal = GetDataByID(sid);
    if (!medal || !tankBefore_) return;
    const pb::TankData* tank = TankInfo::get().getTankByID(tankBefore_->id());
    const AttributeChange gap = TankAttribute::getTankUpgradeGapForMedal(*medal, tankBefore_.get(), tank, valueBefore);
    // A change that touches no attribute, or that comes to zero, is not worth a toast.
    if (gap.attribute == 0 || gap.amount == 0) return;

    // A bonus that the ship's record lacks comes as the medal's own figure, which is positive even when it goes.
    const char* sign = change == Change::Equip ? "+" : "-";
    // An amount of 120 gets "+" and no colour when fitting, but "-" and red when taking off. An
    // amount of -30 gets no sign added here and is red in either case.
    const bool loss = gap.amount < 0 || change == Change::UnEquip;
    showTips(formatLang("%s %s", MedalRules::getBuffName(gap.attribute), (gap.amount > 0 ? sign : "") + gap.text),
             loss ? std::optional(kTipsRed) : std::nullopt);
}

}  // namespace zorvy
