// Fitting parts and medals to the positions of the battle line, and improving and selling parts.
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/PlayerTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/features/Crews.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Parts.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

using Slots = List<std::string>* (pb::BattleTankData::*)();

// Ends in the finder's blank row when the id has no row of its own, so callers read fields without
// a null check.
const PartsTemplate& rowOf(const pb::PartsData& part) {
    return PartsTemplate::findOrBlank(part.partsid());
}

/// The slot that holds this piece of gear, on whichever position; null for a free one.
std::string* slotHolding(Slots slots, const std::string& id) {
    // The member function passed in picks the list to search, so one walk serves both parts and
    // medals. The pointer leads into the battle line itself, and writing kNoId through it empties
    // the slot.
    for (pb::BattleTankData& position : battleLine()) {
        for (std::string& slot : *(position.*slots)()) {
            // Empty slots hold kNoId too, so without the second test a search for that id would
            // return the first empty slot.
            if (slot == id && id != kNoId) return &slot;
        }
    }
    return nullptr;
}

std::string* partSlotHolding(const std::string& id) {
    return slotHolding(&pb::BattleTankData::mutable_partslist, id);
}

// Null for a position outside the battle line as well as for one whose ship is not found. A
// non-null result therefore also tells the caller that the position can be used as an index.
const pb::TankData* shipAt(int position) {
    return position >= 0 && position < battleLine().size() ? findById(ships(), battleLine()[position].tankid())
                                                           : nullptr;
}

// A part's type fixes its slot: type 1 goes to index 0, type 2 to index 1. The position is not
// checked here, so callers test it through shipAt first.
std::string& slotFor(const pb::PartsData& part, int position) {
    return *battleLine()[position].mutable_partslist(static_cast<int>(rowOf(part).type) - 1);
}

enum class Equip { Done, NoSuchShip, NoSuchPart, DoesNotFit };

Equip equip(const pb::DceEquipParts& request, pb::DseEquipParts& reply) {
    const pb::TankData* ship = shipAt(request.pos());
    const pb::PartsData* part = findById(parts(), request.partsid());
    if (!ship) return Equip::NoSuchShip;
    if (!part) return Equip::NoSuchPart;
    if (!suits(rowOf(*part).upgradeType, *ship)) return Equip::DoesNotFit;
    // The old slot is emptied before the new one is written, so a part is never in two places. If
    // it already sits in the target slot, that slot is cleared and refilled, and the reply names
    // kNoId as the old part.
    if (std::string* elsewhere = partSlotHolding(part->id())) *elsewhere = kNoId;
    reply.set_oldpartid(std::exchange(slotFor(*part, request.pos()), part->id()));
    return Equip::Done;
}

int unequip(const pb::DceUnEquipParts& request, pb::DseUnEquipParts&) {
    constexpr int kNotFitted = 1;
    std::string* slot = partSlotHolding(request.partsid());
    if (!slot) return kNotFitted;
    *slot = kNoId;
    return kDone;
}

// One pass over all parts is enough: a part pushed out of its slot is worth less than its
// successor and could not win the slot back. The position must have a ship, because the result of
// shipAt is dereferenced unchecked.
void fitBestParts(int position) {
    const auto worth = [](const pb::PartsData& part) {
        // Tuples compare from left to right, so quality 4 at upgrade level 1 beats quality 3 at
        // level 100; the levels matter only between equals.
        return std::tuple(rowOf(part).quality, part.remouldlevel(), part.upgradelevel());
    };
    for (const pb::PartsData& part : parts()) {
        if (partSlotHolding(part.id()) || !suits(rowOf(part).upgradeType, *shipAt(position))) continue;
        std::string& slot = slotFor(part, position);
        const pb::PartsData* fitted = findById(parts(), slot);
        // A strict comparison leaves the fitted part in place when a free one is merely as good.
        if (!fitted || worth(part) > worth(*fitted)) slot = part.id();
    }
}

/// Fills the empty open slots with the best free medals, one of each kind.
void fitBestMedals(int position) {
    // Hands back a pointer because a lambda with a deduced return type would copy the whole row.
    const auto row = [](const pb::MedalData& medal) { return &MedalDataTemplate::findOrBlank(medal.medalid()); };
    const auto worth = [&row](const pb::MedalData& medal) { return std::pair(row(medal)->quality, medal.level()); };
    List<std::string>& slots = *battleLine()[position].mutable_medallist();
    for (int slot = 0; slot < std::min(slots.size(), levelRow().medalNumLimit); ++slot) {
        if (slots[slot] != kNoId) continue;
        // Built anew for each slot, so that a medal fitted in the previous turn already bars its
        // kind from this one. Locked slots count as well, since the loop reads the whole list.
        std::set excluded{MedalType::Experience};
        for (const std::string& id : slots) {
            if (const pb::MedalData* worn = findById(medals(), id)) excluded.insert(row(*worn)->medalType);
        }
        const pb::MedalData* best = nullptr;
        for (const pb::MedalData& medal : medals()) {
            if (excluded.contains(row(medal)->medalType) || !suits(row(medal)->buff, *shipAt(position))) continue;
            if (slotHolding(&pb::BattleTankData::mutable_medallist, medal.id())) continue;
            if (!best || worth(medal) > worth(*best)) best = &medal;
        }
        if (best) slots[slot] = best->id();
    }
}

enum class WearMedal { Done, NoSuchShip, NoSuchMedal, CannotBeWorn, BadPosition, KindWornAlready };

/// One medal into one open slot of a position; what the slot held comes off, and the medal leaves any other slot.
WearMedal wearMedal(const pb::DceEquipMedal& request, pb::DseEquipMedal& reply) {
    const pb::TankData* ship = shipAt(request.tankpos());
    const pb::MedalData* medal = findById(medals(), request.medalid());
    if (!ship) return WearMedal::NoSuchShip;
    if (!medal) return WearMedal::NoSuchMedal;
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(medal->medalid());
    if (row.medalType == MedalType::Experience || !suits(row.buff, *ship)) return WearMedal::CannotBeWorn;
    List<std::string>& slots = *battleLine()[request.tankpos()].mutable_medallist();
    const int slot = request.medalpos();
    // The open slots are the first ones, up to the smaller of the list's size and the player's
    // limit: with 4 slots and a limit of 2, only positions 0 and 1 pass.
    if (slot < 0 || slot >= std::min(slots.size(), levelRow().medalNumLimit)) return WearMedal::BadPosition;
    for (int other = 0; other < slots.size(); ++other) {
        // The target slot is left out because its medal comes off anyway, which allows a swap
        // within one kind. The medal being moved is likewise no rival to itself.
        const pb::MedalData* worn = other == slot ? nullptr : findById(medals(), slots[other]);
        if (worn && worn->id() != medal->id() &&
            MedalDataTemplate::findOrBlank(worn->medalid()).medalType == row.medalType) {
            return WearMedal::KindWornAlready;
        }
    }
    // Must come before the write below: afterwards the search could find the new slot and empty it
    // again.
    if (std::string* elsewhere = slotHolding(&pb::BattleTankData::mutable_medallist, medal->id())) *elsewhere = kNoId;
    reply.set_oldmedalid(std::exchange(slots[slot], medal->id()));
    return WearMedal::Done;
}

int takeOffMedal(const pb::DceUnEquipMedal& request, pb::DseUnEquipMedal&) {
    constexpr int kNotWorn = 1;
    std::string* slot = slotHolding(&pb::BattleTankData::mutable_medallist, request.medalid());
    if (!slot) return kNotWorn;
    *slot = kNoId;
    return kDone;
}

enum GearKind { kParts, kMedals, kCrews };
constexpr int kRefused = 1;

int equipAll(const pb::DceAutoEquipBattleTank& request, pb::DseAutoEquipBattleTank&) {
    if (request.type() == kCrews) return fillCrewSlots(request.pos());
    // Both fitting functions rely on this check for a valid position with a ship. Crews have gone
    // their own way by now.
    if (!shipAt(request.pos()) || (request.type() != kParts && request.type() != kMedals)) return kRefused;
    request.type() == kParts ? fitBestParts(request.pos()) : fitBestMedals(request.pos());
    return kDone;
}

int unequipAll(const pb::DceAutoUnEquipBattleTank& request, pb::DseAutoUnEquipBattleTank&) {
    if (request.type() == kCrews) return emptyCrewSlots(request.pos());
    // Parts are refused here; only medals and crews come off all at once.
    if (!shipAt(request.pos()) || request.type() != kMedals) return kRefused;
    for (std::string& slot : *battleLine()[request.pos()].mutable_medallist()) slot = kNoId;
    return kDone;
}

enum class Improve { Done, NoSuchPart, AtLimit, ShortOfItems, ShortOfCost, NoAutomaticUpgrade };

// Gold price of one upgrade from this level. Quality and type count from 1, the table's lists from
// 0.
int goldForLeaving(int level, const PartsTemplate& row) {
    return PartsUpgradeDataTemplate::nearest(level).upCost.at(row.quality - 1).at(static_cast<int>(row.type) - 1);
}

// One paid attempt, which may raise the part by several levels for the price of the current one.
// Nothing changes unless the payment succeeds.
Improve upgradeOnce(pb::PartsData& part, pb::DseUpgradeParts& reply) {
    const int limit = std::min(player().level() * kPartLevelsPerPlayerLevel, PartsUpgradeDataTemplate::rowCount());
    if (part.upgradelevel() >= limit) return Improve::AtLimit;
    const int price = goldForLeaving(part.upgradelevel(), rowOf(part));
    if (!pay(gold(price))) return Improve::ShortOfCost;
    const PartsUpgradeCriDataTemplate& luck = PartsUpgradeCriDataTemplate::nearest(player().viplevel());
    // The limit check above leaves at least one level of room, so the bounds are never reversed.
    // With a limit of 50 and a part at 48, a draw of 5 gives 2.
    const int gain = std::clamp(drawWeighted(luck.upgradeRange, luck.upgradeRnd), 1, limit - part.upgradelevel());
    part.set_upgradelevel(part.upgradelevel() + gain);
    part.set_upgradegold(part.upgradegold() + price);
    reply.add_addlist(gain);
    return Improve::Done;
}

Improve upgrade(const pb::DceUpgradeParts& request, pb::DseUpgradeParts& reply) {
    constexpr int kAutomaticLevel = 30;
    pb::PartsData* part = findById(parts(), request.id());
    if (!part) return Improve::NoSuchPart;
    if (request.all() && player().level() < kAutomaticLevel && !vipRow().autoPartUp) return Improve::NoAutomaticUpgrade;
    const Improve first = upgradeOnce(*part, reply);
    while (request.all() && upgradeOnce(*part, reply) == Improve::Done) continue;
    // The first attempt decides the answer, so running out of gold or reaching the limit later
    // still reports Done. The loop ends because each success adds at least one level below a fixed
    // limit.
    return first;
}

Improve remould(const pb::DceRemouldParts& request, pb::DseRemouldParts&) {
    pb::PartsData* part = findById(parts(), request.id());
    if (!part) return Improve::NoSuchPart;
    const std::vector<int>& prices = rowOf(*part).remouldCostPoint;
    // The price list also sets the cap: with 6 prices, levels 0 to 5 can be remoulded and level 6
    // is the end.
    if (part->remouldlevel() >= std::ssize(prices)) return Improve::AtLimit;
    const int price = prices[part->remouldlevel()];
    if (!pay({RewardKind::Technology, 0, price})) return Improve::ShortOfCost;
    part->set_remouldlevel(part->remouldlevel() + 1);
    part->set_technology(part->technology() + price);
    return Improve::Done;
}

Improve advance(const pb::DceAdvancePart& request, pb::DseAdvancePart&) {
    constexpr int kLevel = 240;
    constexpr int kRemouldLevel = 6;
    pb::PartsData* part = findById(parts(), request.id());
    if (!part) return Improve::NoSuchPart;
    const PartAugmentTemplate* row = PartAugmentTemplate::find(part->partsid());
    if (!row || part->upgradelevel() < kLevel || part->remouldlevel() < kRemouldLevel) return Improve::AtLimit;
    Rewards costs;
    for (std::size_t index = 0; index < row->ItemList.size(); ++index) {
        costs.push_back(item(row->ItemList[index], row->NumList.at(index)));
    }
    if (!payAll(costs)) return Improve::ShortOfItems;
    // Only the template changes. The part keeps its id and levels, so a slot that holds it stays
    // valid.
    part->set_partsid(row->augmentedID);
    return Improve::Done;
}

Rewards returnsOf(const pb::PartsData& part) {
    constexpr int kRefundedLevels = 200;
    const PartsTemplate& row = rowOf(part);
    std::int64_t spentGold = 0;
    // Counts the levels already left, up to 200: a part at level 4 returns the prices of levels 1,
    // 2 and 3, and one at level 1 returns no gold.
    for (int level = 1; level < part.upgradelevel() && level <= kRefundedLevels; ++level) {
        spentGold += goldForLeaving(level, row);
    }
    std::int64_t spentPoints = 0;
    for (int level = 0; level < part.remouldlevel(); ++level) spentPoints += row.remouldCostPoint.at(level);
    // Four fifths of the remould points come back, rounded down: 7 spent points give 28 / 5 = 5,
    // on top of the row's fixed points.
    return {gold(spentGold), {RewardKind::Technology, 0, row.decomposepoints + spentPoints * 4 / 5}};
}

int sell(const pb::DceDecomposeParts& request, pb::DseDecomposeParts&) {
    // The set drops repeated ids; a second round for the same id would look up a part that is
    // already erased.
    const std::set<std::string> ids(request.partsidlist().begin(), request.partsidlist().end());
    const auto isSpare = [](const std::string& id) { return findById(parts(), id) && !partSlotHolding(id); };
    // The whole list is checked before anything is sold, so one fitted or unknown part refuses the
    // request with no part lost.
    if (ids.empty() || request.type() || !std::ranges::all_of(ids, isSpare)) return kRefused;
    for (const std::string& id : ids) {
        giveAll(returnsOf(*findById(parts(), id)));
        eraseById(parts(), id);
    }
    return kDone;
}

}  // namespace

void installOutfitting() {
    handle(equip);
    handle(unequip);
    handle(equipAll);
    handle(unequipAll);
    handle(wearMedal);
    handle(takeOffMedal);
    handle(upgrade);
    handle(remould);
    handle(advance);
    handle(sell);
}

}  // namespace zorvy::sandbox
