/*
 * Stores the fleet from a successful scouting reply and answers lookups by position, unique id or
 * commander. The ships are held twice, once in the order received and once by team slot, and the
 * slot list is built by looking ids up in the first list, which therefore has to be filled before
 * it. The returned pointers lead into these vectors, so callers must not keep them across a new
 * reply.
 */
#include "model/fleet/ScoutPlayerData.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/OwnedId.h"
#include "model/fleet/TeamViewManager.h"

namespace zorvy {
namespace {

std::optional<int> positionIn(const std::vector<pb::ScoutTank>& tanks, const std::string& sid) {
    const auto found = std::ranges::find(tanks, sid, &pb::ScoutTank::id);
    // Empty slots in formation_ are records with an empty id, which a search for the empty text
    // would otherwise match.
    if (!isPresentId(sid) || found == tanks.end()) return std::nullopt;
    return static_cast<int>(found - tanks.begin());
}

std::string neighbourIn(const std::vector<pb::ScoutTank>& tanks, const std::string& sid, int dir) {
    if (tanks.empty()) return "";
    // A ship that is not in the list stands just before its first.
    const int pos = positionIn(tanks, sid).value_or(-1) + dir;
    // With three ships, a step of 1 from position 2 gives 3 and wraps to the first, and a step of
    // -1 from position 0 wraps to the last. Overshooting by more than one lands on the same end
    // ship; the excess is not carried over.
    if (pos >= std::ssize(tanks)) return tanks.front().id();
    return pos < 0 ? tanks.back().id() : tanks[pos].id();
}

bool hasCaptain(const pb::ScoutTank& tank) {
    return tank.has_captain() && tank.captain().id() != kNoId;
}

}  // namespace

void ScoutPlayerData::init() {
    registerNetListener(&ScoutPlayerData::onDseScoutPlayer);
}

std::vector<std::string> ScoutPlayerData::GetData() const {
    std::vector<std::string> sids;
    for (const pb::ScoutTank& tank : tanks_) sids.push_back(tank.id());
    return sids;
}

const pb::ScoutTank* ScoutPlayerData::GetTankDataByPos(int pos) const {
    return pos >= 0 && pos < std::ssize(tanks_) ? &tanks_[pos] : nullptr;
}

const pb::ScoutTank* ScoutPlayerData::GetTankDataByID(const std::string& sid) const {
    const std::optional<int> pos = GetTankPosByTankID(sid);
    return pos ? &tanks_[*pos] : nullptr;
}

std::optional<int> ScoutPlayerData::GetTankIDByPos(int pos) const {
    const pb::ScoutTank* tank = GetTankDataByPos(pos);
    return tank ? std::optional(tank->tankid()) : std::nullopt;
}

std::optional<int> ScoutPlayerData::GetTankPosByTankID(const std::string& sid) const {
    return positionIn(tanks_, sid);
}

std::string ScoutPlayerData::getNeighbourTankID(const std::string& sid, int dir) const {
    return neighbourIn(tanks_, sid, dir);
}

std::string ScoutPlayerData::getNeighbourFormationTankID(const std::string& sid, int dir) const {
    return neighbourIn(formation_, sid, dir);
}

const pb::CaptainData* ScoutPlayerData::getCaptainDataByID(const std::string& sid) const {
    const pb::ScoutTank* tank = GetTankDataByID(sid);
    // Only the presence of the record is tested, so one whose id is "0" is returned here, though
    // getAllCaptainData leaves it out.
    return tank && tank->has_captain() ? &tank->captain() : nullptr;
}

std::vector<const pb::CaptainData*> ScoutPlayerData::getAllCaptainData() const {
    std::vector<const pb::CaptainData*> captains;
    for (const pb::ScoutTank& tank : tanks_) {
        if (hasCaptain(tank)) captains.push_back(&tank.captain());
    }
    return captains;
}

const pb::ScoutTank* ScoutPlayerData::getTankDataByCaptain(int captainid) const {
    const auto found = std::ranges::find_if(tanks_, [captainid](const pb::ScoutTank& tank) {
        return hasCaptain(tank) && tank.captain().captainid() == captainid;
    });
    return found == tanks_.end() ? nullptr : &*found;
}

std::vector<ScoutedCrew> ScoutPlayerData::getCrewListByTankSid(const std::string& sid) const {
    const pb::ScoutTank* tank = GetTankDataByID(sid);
    if (!tank) return {};
    std::vector<ScoutedCrew> crews;
    for (const pb::CrewData& crew : tank->crewlist()) {
        if (crew.id() == kNoId) continue;
        const auto* row = CrewDataTemplate::find(crew.crewid());
        // The pointer refers to the crew record inside tanks_, and a crew without a table row is
        // kept with the type None.
        crews.push_back({&crew, row ? row->type : CrewType::None});
    }
    return crews;
}

void ScoutPlayerData::onDseScoutPlayer(const pb::DseScoutPlayer& reply) {
    // The server refuses with a code above 0; 0 and below bring the fleet.
    if (reply.res() > 0) {
        showTips(getLang("侦查失败"));
        // A refusal returns before the lists are touched, so the previous fleet stays readable.
        TeamViewManager::get()._isOpen = false;
        return;
    }
    tanks_.assign(reply.tanklist().begin(), reply.tanklist().end());
    // Without a team in the reply, or with one that has no slots, the slot order falls back to the
    // received order.
    if (reply.formationlist().empty() || reply.formationlist(0).tanklist().empty()) {
        formation_ = tanks_;
    } else {
        formation_.clear();
        for (const std::string& sid : reply.formationlist(0).tanklist()) {
            const pb::ScoutTank* tank = GetTankDataByID(sid);
            // An empty slot must still take its place, or later ships would move up: the ids "12",
            // "0", "15" give three records with an empty one in the middle.
            formation_.push_back(tank ? *tank : pb::ScoutTank());
        }
    }

    if (fromFormation) {
        postEvent(event::ScoutPlayerSuccessFromFormation{});
    } else {
        postEvent(event::ScoutPlayerSuccess{});
    }
}

}  // namespace zorvy
