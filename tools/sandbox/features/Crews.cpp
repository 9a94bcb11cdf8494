/*
 * Keeps the player's crews: composing them from pieces, giving them up, seating them on ships,
 * raising level and rank, and redrawing their specialities. The handlers look up a crew by its id,
 * check the request and the holdings, pay, and then change the saved list; sendCrewChanges later
 * compares the list before and after and tells the client what differs. Seats are not part of a
 * crew but ids in the slots of the battle line, with kNoId for an empty one. A redrawn speciality
 * waits in the crew's speciallist until it is kept, given up or replaced by another redraw.
 */
#include "tools/sandbox/features/Crews.h"

#include <algorithm>

#include "tables/CrewTables.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Chance.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

/// The result codes of crew replies (protocol/crew.proto).
enum class CrewResult {
    Done = 0,
    BadRequest = 2,
    ShortOfDiamonds = 3,
    CrewLevelTooLow = 5,
    NoSuchCrew = 6,
    AtTopLevel = 7,
    ShortOfGold = 8,
    ShortOfPoints = 9,
    AtTopRank = 10,
    ShortOfBadges = 11,
    NoSuchSpeciality = 12,
    ShortOfCertificates = 13,
    ShortOfPieces = 14,
    NoSuchPiece = 15,
    CannotBeAppointed = 17,
    CannotBeTakenOff = 18,
    NoShipThere = 19,
    AlreadyServing = 20,
    TooManyCrews = 21,
    Locked = 22,
    VipTooLow = 23,
    NoneToTakeOff = 24,
    NoneToAppoint = 25,
    PlayerLevelTooLow = 26,
};

// Checked where crews are composed. The function addCrew doesn't look at it, so crews that come in
// by another way can exceed it.
constexpr int kBagLimit = 200;
constexpr int kRetireDiamonds = 4000;
constexpr int kCertificate = 1169;
constexpr int kCandidates = 2;

// Sends up to three messages, for added, changed and removed crews, and leaves out the empty ones.
// Removed crews go as bare ids, the others as full records.
void sendCrewChanges(const pb::DseCrewList& before, const pb::DseCrewList& now) {
    const ListChanges changes(before.crewlist(), now.crewlist());
    if (!changes.added.empty()) {
        pb::DseCrewAdd added;
        *added.mutable_crewlist() = changes.added;
        sendBeforeChanges(added);
    }
    if (!changes.changed.empty()) {
        pb::DseCrewUpdate updated;
        *updated.mutable_crewlist() = changes.changed;
        sendBeforeChanges(updated);
    }
    if (!changes.removed.empty()) {
        pb::DseCrewDelete removed;
        *removed.mutable_id() = changes.removedIds;
        sendBeforeChanges(removed);
    }
}

// An unknown crewid gives a blank row instead of null. Code that indexes a cost list by quality -
// 1 must therefore make sure of a real row first.
const CrewDataTemplate& rowOf(const pb::CrewData& crew) {
    return CrewDataTemplate::findOrBlank(crew.crewid());
}

std::int64_t holdingOfPiece(int pieceId) {
    return holding(RewardKind::CrewPiece, pieceId);
}

// Composing.

bool composeOne(const CrewPiecesDataTemplate& piece) {
    // The order matters: a full bag ends the test before pay is reached, so no pieces are spent on
    // a crew that has no room.
    if (crews().size() >= kBagLimit || !pay({RewardKind::CrewPiece, piece.id, piece.NeedNum})) return false;
    addCrew(piece.CrewId);
    return true;
}

CrewResult compose(const pb::DceCrewCharge& request, pb::DseCrewCharge&) {
    // The automatic form goes through the whole piece table and composes while it can: 50 pieces
    // at 20 each give two crews and leave 10. One crew is enough for success, even if the bag then
    // fills up.
    if (request.auto_()) {
        bool composed = false;
        for (const CrewPiecesDataTemplate& piece : CrewPiecesDataTemplate::all()) {
            while (holdingOfPiece(piece.id) >= piece.NeedNum && composeOne(piece)) composed = true;
        }
        if (composed) return CrewResult::Done;
        return crews().size() >= kBagLimit ? CrewResult::TooManyCrews : CrewResult::ShortOfPieces;
    }
    const auto* piece = CrewPiecesDataTemplate::firstWhere(&CrewPiecesDataTemplate::CrewId, request.crewid());
    if (!piece) return CrewResult::NoSuchPiece;
    // The same limit is tested again in composeOne, which reports a bare false; testing it here
    // gives the client the right reason.
    if (crews().size() >= kBagLimit) return CrewResult::TooManyCrews;
    return composeOne(*piece) ? CrewResult::Done : CrewResult::ShortOfPieces;
}

// Giving up.

/// Four fifths, rounded up.
std::int64_t dismissalShare(std::int64_t amount) {
    // Adding 4 before the integer division rounds up: 7 gives 32 / 5 = 6, 10 gives 44 / 5 = 8, and
    // 0 stays 0.
    return (amount * 4 + 4) / 5;
}

// Works out what was spent on a crew by adding up the same tables that levelUpOnce and promote
// charge from. Retirement returns the full sums; dismissal returns the share of each, plus the
// row's decomposePoints undiminished. The crew's row must be a real one, because at throws for a
// quality outside the cost lists.
Rewards returnsOf(const pb::CrewData& crew, bool dismissal) {
    const CrewDataTemplate& row = rowOf(crew);
    std::int64_t gold = 0;
    std::int64_t points = 0;
    for (const CrewUpgradeDataTemplate& step : CrewUpgradeDataTemplate::all()) {
        // A step's row holds the price of leaving its level, so a crew of level 4 counts the rows
        // below 4. The break relies on the table being in rising order of level.
        if (step.level >= crew.level()) break;
        gold += step.UpCostGold.at(row.quality - 1);
        points += step.UpCostPoint.at(row.quality - 1);
    }
    std::int64_t badges = 0;
    // Ranks past the end of the price list add nothing, just as promote charges nothing for them.
    for (int rank = 0; rank < crew.militarylevel() && rank < std::ssize(row.remouldCostPoint); ++rank) {
        badges += row.remouldCostPoint[rank];
    }
    std::int64_t certificates = crew.rebuildcard();
    if (dismissal) {
        gold = dismissalShare(gold);
        points = dismissalShare(points);
        badges = dismissalShare(badges) + row.decomposePoints;
        certificates = dismissalShare(certificates);
    }
    Rewards returns;
    // The local variable hides the function of the same name, hence the qualified call.
    if (gold > 0) returns.push_back(sandbox::gold(gold));
    if (points > 0) returns.push_back({RewardKind::SergeantPoint, 0, points});
    if (badges > 0) returns.push_back({RewardKind::VeteranBadge, 0, badges});
    if (certificates > 0) returns.push_back(item(kCertificate, certificates));
    return returns;
}

CrewResult reduce(const pb::DceCrewReduce& request, pb::DseCrewReduce&) {
    constexpr int kRetire = 1;
    constexpr int kDismiss = 2;
    if (request.id().empty() || (request.type() != kRetire && request.type() != kDismiss)) {
        return CrewResult::BadRequest;
    }
    if (request.type() == kRetire && request.id_size() != 1) return CrewResult::BadRequest;
    // The whole request is checked before anything is paid or erased, so one serving or locked
    // crew refuses it without leaving half of it done.
    for (const std::string& id : request.id()) {
        const pb::CrewData* crew = findById(crews(), id);
        if (!crew || !CrewDataTemplate::find(crew->crewid())) return CrewResult::NoSuchCrew;
        if (crew->assemble()) return CrewResult::AlreadyServing;
        if (crew->lock()) return CrewResult::Locked;
    }
    if (request.type() == kRetire && !pay(diamonds(kRetireDiamonds))) return CrewResult::ShortOfDiamonds;
    for (const std::string& id : request.id()) {
        // The returns are worked out from the record, so this must come before the crew is erased.
        giveAll(returnsOf(*findById(crews(), id), request.type() == kDismiss));
        eraseById(crews(), id);
    }
    return CrewResult::Done;
}

CrewResult lock(const pb::DceCrewLock& request, pb::DseCrewLock&) {
    pb::CrewData* crew = findById(crews(), request.id());
    if (!crew) return CrewResult::NoSuchCrew;
    crew->set_lock(request.lock());
    return CrewResult::Done;
}

// Serving on ships.

pb::BattleTankData* positionAt(int pos) {
    // The position comes straight from the request, so it is checked against the line's size. A
    // position without an owned ship counts as none, which spares the callers a check of their
    // own.
    if (pos < 0 || pos >= battleLine().size()) return nullptr;
    pb::BattleTankData& position = battleLine()[pos];
    return findById(ships(), position.tankid()) ? &position : nullptr;
}

/// The attack that a gunner of the ship at that position must raise.
int gunnerAttributeAt(const pb::BattleTankData& position) {
    constexpr int kArmourPiercing = 1;
    constexpr int kExplosive = 3;
    const pb::TankData* ship = findById(ships(), position.tankid());
    const ShipType type = TankDataTemplate::findOrBlank(ship ? ship->tankid() : 0).tankType;
    // Cruisers and submarines want gunners of type 3, and other ships those of type 1. The numbers
    // are compared with upgradeType in the crew's row.
    return type == ShipType::Cruiser || type == ShipType::Submarine ? kExplosive : kArmourPiercing;
}

bool fits(const pb::CrewData& crew, const pb::BattleTankData& position) {
    const CrewDataTemplate& row = rowOf(crew);
    // A crew with no type has no slot. Refusing it here keeps slotFor from being asked for a place
    // that doesn't exist.
    if (row.type == CrewType::None) return false;
    return row.type != CrewType::Gunner || row.upgradeType == gunnerAttributeAt(position);
}

// The type gives the slot directly: type 1 sits in slot 0, type 2 in slot 1. Call it after fits
// has accepted the crew.
std::string& slotFor(const pb::CrewData& crew, pb::BattleTankData& position) {
    return *position.mutable_crewlist(static_cast<int>(rowOf(crew).type) - 1);
}

void takeOffEverywhere(const std::string& id) {
    for (pb::BattleTankData& position : battleLine()) {
        for (std::string& slot : *position.mutable_crewlist()) {
            if (slot == id) slot = kNoId;
        }
    }
}

CrewResult equip(const pb::DceCrewEquip& request, pb::DseCrewEquip& reply) {
    pb::BattleTankData* position = positionAt(request.pos());
    const pb::CrewData* crew = findById(crews(), request.id());
    if (!position) return CrewResult::NoShipThere;
    if (!crew) return CrewResult::NoSuchCrew;
    if (!fits(*crew, *position)) return CrewResult::CannotBeAppointed;
    // Clearing comes first, so a crew that moves from another position isn't left in two places.
    // If it already sat in this very slot, the reply's old id is kNoId, not its own.
    takeOffEverywhere(crew->id());
    reply.set_oldid(std::exchange(slotFor(*crew, *position), crew->id()));
    return CrewResult::Done;
}

CrewResult unequip(const pb::DceCrewUnEquip& request, pb::DseCrewUnEquip&) {
    pb::BattleTankData* position = positionAt(request.pos());
    if (!position) return CrewResult::NoShipThere;
    const auto slot = std::ranges::find(*position->mutable_crewlist(), request.id());
    // Without the test for kNoId, a request with that id would match an empty slot and report a
    // crew taken off.
    if (request.id() == kNoId || slot == position->mutable_crewlist()->end()) return CrewResult::CannotBeTakenOff;
    *slot = kNoId;
    return CrewResult::Done;
}

// Growing.

CrewResult levelUpOnce(pb::CrewData& crew) {
    const CrewDataTemplate& row = rowOf(crew);
    if (crew.level() >= CrewUpgradeDataTemplate::rowCount()) return CrewResult::AtTopLevel;
    // The player's own level caps the crew's, through crewLevelLimit in the player's level row.
    if (crew.level() >= levelRow().crewLevelLimit) return CrewResult::PlayerLevelTooLow;
    const auto* step = CrewUpgradeDataTemplate::find(crew.level());
    if (!step || row.quality < 1 || row.quality > std::ssize(step->UpCostGold)) return CrewResult::BadRequest;
    const int goldCost = step->UpCostGold[row.quality - 1];
    const int pointCost = step->UpCostPoint[row.quality - 1];
    if (holding(RewardKind::Gold) < goldCost) return CrewResult::ShortOfGold;
    if (holding(RewardKind::SergeantPoint) < pointCost) return CrewResult::ShortOfPoints;
    if (!payAll({gold(goldCost), {RewardKind::SergeantPoint, 0, pointCost}})) return CrewResult::ShortOfGold;
    crew.set_level(crew.level() + 1);
    return CrewResult::Done;
}

CrewResult levelUp(const pb::DceCrewLevelUp& request, pb::DseCrewLevelUp&) {
    pb::CrewData* crew = findById(crews(), request.id());
    if (!crew) return CrewResult::NoSuchCrew;
    if (request.auto_() && !vipRow().autoCrewUp) return CrewResult::VipTooLow;
    const CrewResult first = levelUpOnce(*crew);
    // An automatic request fails only if its first step does. After that, running into a limit or
    // out of funds is the normal way for the loop to end and still counts as done.
    if (first != CrewResult::Done || !request.auto_()) return first;
    while (levelUpOnce(*crew) == CrewResult::Done) {
    }
    return CrewResult::Done;
}

/// The highest rank that a crew level allows.
int rankLimit(int crewLevel) {
    // Takes the first rank whose MaxLv lies above the crew level, or the last rank if there is
    // none. With MaxLv 10, 20 and 30 for ranks 0, 1 and 2, level 15 allows rank 1 and level 30
    // rank 2. The rows must be in rising order.
    int limit = 0;
    for (const CrewTitleDataTemplate& rank : CrewTitleDataTemplate::all()) {
        limit = rank.level;
        if (crewLevel < rank.MaxLv) break;
    }
    return limit;
}

/// A value for a speciality, a whole number of its steps from its lowest to its highest.
int rollValue(int specialId) {
    // With Min 3, Max 5 and Multiple 10 the value is 30, 40 or 50. A row whose bounds are the
    // wrong way round is put in order, and a Multiple below 1 counts as 1.
    const auto& range = CrewSpecialityRndDataTemplate::findOrBlank(specialId);
    const int multiple = std::max(range.Multiple, 1);
    return Random::get().integer(std::min(range.Min, range.Max), std::max(range.Min, range.Max)) * multiple;
}

void setSpeciality(pb::CrewData& crew, int slot, int specialId, int value) {
    if (slot == 1) crew.set_specialid1(specialId), crew.set_specialvalue1(value);
    if (slot == 2) crew.set_specialid2(specialId), crew.set_specialvalue2(value);
    if (slot == 3) crew.set_specialid3(specialId), crew.set_specialvalue3(value);
}

// Zero stands both for a slot without a speciality and for a slot number outside 1 to 3.
int specialityIn(const pb::CrewData& crew, int slot) {
    return slot == 1 ? crew.specialid1() : slot == 2 ? crew.specialid2() : slot == 3 ? crew.specialid3() : 0;
}

/// The slots that a new rank opens get their first speciality.
void openSlots(pb::CrewData& crew) {
    const CrewDataTemplate& row = rowOf(crew);
    for (int slot = 1; slot <= 3; ++slot) {
        // Filled slots are skipped, so a promotion doesn't redraw what the crew has. All three are
        // looked at, so a slot that stayed empty after a draw of 0 gets another chance at the next
        // promotion.
        if (specialityIn(crew, slot) != 0 || crew.militarylevel() < row.SpecialityRank.at(slot - 1)) continue;
        const int id = drawWeighted(row.SpecialityRnd.at(slot - 1), row.SpecialityWeight.at(slot - 1));
        if (id != 0) setSpeciality(crew, slot, id, rollValue(id));
    }
}

CrewResult promote(const pb::DceCrewPromote& request, pb::DseCrewPromote&) {
    pb::CrewData* crew = findById(crews(), request.id());
    if (!crew) return CrewResult::NoSuchCrew;
    const CrewDataTemplate& row = rowOf(*crew);
    const int rank = crew->militarylevel();
    // Ranks count from 0, so with 10 rows the top rank is 9.
    if (rank >= CrewTitleDataTemplate::rowCount() - 1) return CrewResult::AtTopRank;
    if (rank >= rankLimit(crew->level())) return CrewResult::CrewLevelTooLow;
    const int cost = rank < std::ssize(row.remouldCostPoint) ? row.remouldCostPoint[rank] : 0;
    if (!pay({RewardKind::VeteranBadge, 0, cost})) return CrewResult::ShortOfBadges;
    crew->set_militarylevel(rank + 1);
    // Must follow the new rank, since openSlots compares the crew's rank with the one that each
    // slot needs.
    openSlots(*crew);
    return CrewResult::Done;
}

// Rebuilding specialities.

pb::CrewSpecial* pendingIn(pb::CrewData& crew, int slot) {
    for (pb::CrewSpecial& results : *crew.mutable_speciallist()) {
        // An entry without candidates, left when both draws gave 0, counts as nothing pending.
        if (results.index() == slot && results.specialid_size() > 0) return &results;
    }
    return nullptr;
}

void dropPending(pb::CrewData& crew, int slot) {
    auto& list = *crew.mutable_speciallist();
    list.erase(std::remove_if(list.begin(), list.end(), [slot](const pb::CrewSpecial& s) { return s.index() == slot; }),
               list.end());
}

// Pays for a fresh draw of candidates for one slot and stores them as pending. The speciality in
// use is untouched until keepRebuilt takes one over, so the player can still refuse them.
CrewResult rebuild(const pb::DceCrewRebuild& request, pb::DseCrewRebuild& reply) {
    constexpr int kWithGold = 1;
    constexpr int kWithDiamonds = 2;
    pb::CrewData* crew = findById(crews(), request.id());
    if (!crew) return CrewResult::NoSuchCrew;
    const int slot = request.index();
    if (slot < 1 || slot > 3 || (request.type() != kWithGold && request.type() != kWithDiamonds)) {
        return CrewResult::BadRequest;
    }
    if (specialityIn(*crew, slot) == 0) return CrewResult::NoSuchSpeciality;

    // The price depends on the number of the coming rebuild, counted over the crew's three slots
    // together: after 4 rebuilds the row for 5 is asked for.
    const CrewRefreshCostTemplate& price = CrewRefreshCostTemplate::nearest(crew->rebuildtimes() + 1);
    const bool withGold = request.type() == kWithGold;
    const int certificates = (withGold ? price.GoldRePaper : price.DiamondRePaper).at(slot - 1);
    const Reward money = withGold ? gold(price.Gold.at(slot - 1)) : diamonds(price.Diamond.at(slot - 1));
    if (holding(money.type) < money.count) return withGold ? CrewResult::ShortOfGold : CrewResult::ShortOfDiamonds;
    if (holding(RewardKind::Item, kCertificate) < certificates) return CrewResult::ShortOfCertificates;
    if (!payAll({money, item(kCertificate, certificates)})) return CrewResult::ShortOfCertificates;

    crew->set_rebuildtimes(crew->rebuildtimes() + 1);
    // This running total is what returnsOf pays back when the crew is given up.
    crew->set_rebuildcard(crew->rebuildcard() + certificates);
    // Unsaved candidates of this slot are replaced, which leaves at most one pending entry per
    // slot. Those of the other slots stay.
    dropPending(*crew, slot);
    pb::CrewSpecial& results = *crew->add_speciallist();
    results.set_index(slot);
    const CrewDataTemplate& row = rowOf(*crew);
    for (int draw = 0; draw < kCandidates; ++draw) {
        const int id = drawWeighted(row.SpecialityRndF.at(slot - 1), row.SpecialityWeightF.at(slot - 1));
        // A draw of 0 adds neither id nor value, so the two lists stay the same length and a place
        // means the same in both.
        if (id == 0) continue;
        results.add_specialid(id);
        results.add_attrnum(rollValue(id));
    }
    *reply.mutable_special() = results;
    return CrewResult::Done;
}

CrewResult keepRebuilt(const pb::DceCrewRebuildSave& request, pb::DseCrewRebuildSave&) {
    pb::CrewData* crew = findById(crews(), request.id());
    if (!crew) return CrewResult::NoSuchCrew;
    pb::CrewSpecial* results = pendingIn(*crew, request.index());
    if (!results) return CrewResult::NoSuchSpeciality;
    // The order counts from 1. The id must match as well, so a request based on an earlier draw
    // can't pick a different speciality that now stands in that place.
    const int place = request.order() - 1;
    if (place < 0 || place >= results->specialid_size() || results->specialid(place) != request.specialid()) {
        return CrewResult::BadRequest;
    }
    // The values are copied before dropPending, which erases the entry that results points to.
    setSpeciality(*crew, request.index(), results->specialid(place), results->attrnum(place));
    dropPending(*crew, request.index());
    return CrewResult::Done;
}

CrewResult giveUpRebuilt(const pb::DceCrewSpecialGiveUp& request, pb::DseCrewSpecialGiveUp&) {
    pb::CrewData* crew = findById(crews(), request.id());
    if (!crew) return CrewResult::NoSuchCrew;
    if (!pendingIn(*crew, request.index())) return CrewResult::NoSuchSpeciality;
    // The old speciality stays. What the draw cost isn't returned, and it still counts towards the
    // next price.
    dropPending(*crew, request.index());
    return CrewResult::Done;
}

/// The stronger first: quality, rank, level.
bool stronger(const pb::CrewData& a, const pb::CrewData& b) {
    // Compared in that order: quality 4 at rank 0 beats quality 3 at rank 5. Equal crews are not
    // stronger than each other, so fillCrewSlots keeps the one that comes first in the list.
    return std::tuple(rowOf(a).quality, a.militarylevel(), a.level()) >
           std::tuple(rowOf(b).quality, b.militarylevel(), b.level());
}

}  // namespace

List<pb::CrewData>& crews() {
    return *saved<pb::DseCrewList>().mutable_crewlist();
}

pb::CrewData& addCrew(int templateId) {
    pb::CrewData& crew = *crews().Add();
    crew.set_id(newId());
    crew.set_crewid(templateId);
    crew.set_level(1);
    return crew;
}

// Fills the empty slots one after another and leaves taken ones alone. It succeeds if at least one
// slot was filled. The result is a plain int because the enum is local to this source.
int fillCrewSlots(int pos) {
    pb::BattleTankData* position = positionAt(pos);
    if (!position) return static_cast<int>(CrewResult::NoShipThere);
    bool filled = false;
    for (int slot = 0; slot < position->crewlist_size(); ++slot) {
        if (position->crewlist(slot) != kNoId) continue;
        const pb::CrewData* best = nullptr;
        for (const pb::CrewData& crew : crews()) {
            // Looks at the whole battle line, including slots filled a moment ago in this call, so
            // no crew is seated twice or taken from another ship.
            const bool free = std::ranges::none_of(battleLine(), [&crew](const pb::BattleTankData& other) {
                return std::ranges::count(other.crewlist(), crew.id()) > 0;
            });
            if (!free || static_cast<int>(rowOf(crew).type) != slot + 1 || !fits(crew, *position)) continue;
            if (!best || stronger(crew, *best)) best = &crew;
        }
        if (!best) continue;
        position->set_crewlist(slot, best->id());
        filled = true;
    }
    return static_cast<int>(filled ? CrewResult::Done : CrewResult::NoneToAppoint);
}

int emptyCrewSlots(int pos) {
    pb::BattleTankData* position = positionAt(pos);
    if (!position) return static_cast<int>(CrewResult::NoShipThere);
    bool emptied = false;
    for (std::string& slot : *position->mutable_crewlist()) {
        // Noted before the slot is cleared, so that a position with nobody aboard can be reported
        // as such.
        if (slot != kNoId) emptied = true;
        slot = kNoId;
    }
    return static_cast<int>(emptied ? CrewResult::Done : CrewResult::NoneToTakeOff);
}

void installCrews() {
    keepAsRecords(RewardKind::Crew, crews, &pb::CrewData::crewid, addCrew);
    keepInStacks(RewardKind::CrewPiece, pb::DseCrewPieceList::default_instance());
    publishChanges(sendCrewChanges);
    publish<pb::DseCrewPieceList>();
    handle(compose);
    handle(reduce);
    handle(lock);
    handle(equip);
    handle(unequip);
    handle(levelUp);
    handle(promote);
    handle(rebuild);
    handle(keepRebuilt);
    handle(giveUpRebuilt);
}

}  // namespace zorvy::sandbox
