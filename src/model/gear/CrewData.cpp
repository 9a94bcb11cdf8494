/*
 * Keeps the player's crew members and crew pieces in step with the server's pushes, and works out
 * what was spent on members and what dismissing them returns. The two list pushes replace
 * everything that is stored, while add, delete and update change single records. Handlers post
 * their events after the change, so a listener that reads back at once sees the new state. The
 * lookups search the stored records from the front, and the refund figures combine a record with
 * its table rows.
 */
#include "model/gear/CrewData.h"

#include <algorithm>

#include "core/events/CrewEvents.h"
#include "core/events/MenuEvents.h"
#include "model/gear/CrewRules.h"

namespace zorvy {
namespace {

/// Four fifths, rounded up.
std::int64_t dismissalShare(std::int64_t amount) {
    // Adding 4 before the integer division rounds up: 7 gives 32 / 5 = 6, while 10 gives exactly
    // 8. This holds for amounts from zero up.
    return (amount * 4 + 4) / 5;
}

}  // namespace

void CrewData::init() {
    registerNetListener(&CrewData::onDseCrewList);
    registerNetListener(&CrewData::onDseCrewPieceList);
    registerNetListener(&CrewData::onDseCrewAdd);
    registerNetListener(&CrewData::onDseCrewDelete);
    registerNetListener(&CrewData::onDseCrewUpdate);
}

void CrewData::onDseCrewList(const pb::DseCrewList& message) {
    // An empty list is taken at its word and clears the crew.
    crews_.assign(message.crewlist().begin(), message.crewlist().end());
    postEvent(event::CrewInfoUpdate{});
}

void CrewData::onDseCrewPieceList(const pb::DseCrewPieceList& message) {
    pieces_.assign(message.crewpiecelist().begin(), message.crewpiecelist().end());
    postEvent(event::CrewPieceInfoUpdate{});
    // Must follow the assignment, because the flag is computed from the pieces just stored.
    postEvent(event::Notice_MainUI_Update{MenuNotice::crew, isCrewRedTipsAvailable()});
}

void CrewData::onDseCrewAdd(const pb::DseCrewAdd& message) {
    if (message.crewlist().empty()) return;
    crews_.insert(crews_.end(), message.crewlist().begin(), message.crewlist().end());
    postEvent(event::CrewInfoUpdate{});
}

void CrewData::onDseCrewDelete(const pb::DseCrewDelete& message) {
    if (message.id().empty()) return;
    for (const std::string& sid : message.id()) {
        // Ids that aren't held are passed over. Erasing moves the later records, so no pointer
        // into the vector may be kept across this loop.
        const auto held = std::ranges::find(crews_, sid, &pb::CrewData::id);
        if (held != crews_.end()) crews_.erase(held);
    }
    postEvent(event::CrewInfoUpdate{});
}

void CrewData::onDseCrewUpdate(const pb::DseCrewUpdate& message) {
    if (message.crewlist().empty()) return;
    for (const pb::CrewData& crew : message.crewlist()) {
        const auto held = std::ranges::find(crews_, crew.id(), &pb::CrewData::id);
        // Overwrites the whole record in its place, which keeps the stored order. A member who
        // isn't held is ignored, not added.
        if (held != crews_.end()) *held = crew;
    }
    postEvent(event::CrewInfoUpdate{});
}

const pb::CrewData* CrewData::getCrewBySID(const std::string& sid) const {
    const auto found = std::ranges::find(crews_, sid, &pb::CrewData::id);
    return found == crews_.end() ? nullptr : &*found;
}

const pb::CrewData* CrewData::getCrewByID(int crewId) const {
    const auto found = std::ranges::find(crews_, crewId, &pb::CrewData::crewid);
    return found == crews_.end() ? nullptr : &*found;
}

bool CrewData::isCrewAvailableForRankUp(const std::string& sid) const {
    const pb::CrewData* crew = getCrewBySID(sid);
    return crew && CrewRules::isCrewAvailableForRankUp(*crew);
}

bool CrewData::isCrewRedTipsAvailable() const {
    return std::ranges::any_of(getCrewPieceList(), &CrewPieceItem::isEnough);
}

std::optional<CrewReturns> CrewData::getRetireDropItemsBySID(const std::string& sid, bool forFire) const {
    const pb::CrewData* crew = getCrewBySID(sid);
    const CrewDataTemplate* row = crew ? CrewDataTemplate::find(crew->crewid()) : nullptr;
    if (!row) return std::nullopt;

    CrewReturns spent{.badges = sumUpTo(row->remouldCostPoint, crew->militarylevel()),
                      .certificates = crew->rebuildcard()};
    for (const auto& step : CrewUpgradeDataTemplate::all()) {
        // The row of a level holds the cost of leaving it, so a member at level 3 has paid for
        // rows 1 and 2. Stopping at the first row that is too high relies on the table being in
        // ascending order of level.
        if (step.level >= crew->level()) break;
        spent.gold += entryFor(step.UpCostGold, row->quality).value_or(0);
        spent.points += entryFor(step.UpCostPoint, row->quality).value_or(0);
    }
    if (!forFire) return spent;
    // The values go in by position and must follow the field order of CrewReturns. decomposePoints
    // is added after the share is taken and so comes back in full: 7 badges spent and 10 decompose
    // points return 6 + 10 = 16.
    return CrewReturns{dismissalShare(spent.gold), dismissalShare(spent.points),
                       dismissalShare(spent.badges) + row->decomposePoints, dismissalShare(spent.certificates)};
}

CrewReturns CrewData::getFireDropItemBySIDList(const std::vector<std::string>& sids) const {
    CrewReturns sum;
    for (const std::string& sid : sids) {
        // Shares are rounded up for each member, so two with 3 gold each return 6, though 6 gold
        // at once would return 5. An unknown id adds nothing.
        const CrewReturns one = getRetireDropItemsBySID(sid, true).value_or(CrewReturns{});
        sum.gold += one.gold;
        sum.points += one.points;
        sum.badges += one.badges;
        sum.certificates += one.certificates;
    }
    return sum;
}

}  // namespace zorvy
