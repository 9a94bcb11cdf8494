// TankInfo: the owned ships, and the requests about them.

#include "model/fleet/TankInfo.h"

#include <unordered_set>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/IllustratedData.h"
#include "model/fleet/TankAttribute.h"
#include "model/player/TaskData.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

constexpr int kHighestRemouldLevel = 10;
// Lock is 0, the same as an unset number, so a reply's type means something only when the field is
// present.
constexpr int kLock = 0;
constexpr int kUnlock = 1;

/// The server's word for a refused lock; a code it has no word for shows as the number, and one below 0 as nothing.
std::string lockFailureText(int code) {
    switch (code) {
        case 1: return getLang("锁定失败");
        case 2: return getLang("已锁定的坦克，不可再锁定");
        case 3: return getLang("坦克已上阵");
        default: return code > 0 ? std::to_string(code) : std::string();
    }
}

}  // namespace

// The owned ships change only in the handlers registered here. The request methods just send and
// note what was asked.
void TankInfo::init() {
    registerNetListener(&TankInfo::onDseTankList);
    registerNetListener(&TankInfo::onDseUpdateTank);
    registerNetListener(&TankInfo::onDseAddTank);
    registerNetListener(&TankInfo::onDseDelTank);
    registerNetListener(&TankInfo::onDseTankPieceList);
    registerNetListener(&TankInfo::onDseTankChargeCount);
    registerNetListener(&TankInfo::onDseLockTank);
    registerNetListener(&TankInfo::onDseDelTankPiece);
    registerNetListener(&TankInfo::onDseGTCShipCommentDate);
    registerNetListener(&TankInfo::onDseWtGRes);
}

std::vector<const pb::TankData*> TankInfo::getTankList(const std::vector<int>& removeQ) const {
    std::vector<const pb::TankData*> list;
    for (const pb::TankData& tank : tanks_) {
        const auto* row = TankDataTemplate::find(tank.tankid());
        // With a filter, a ship whose template has no row is left out because its quality is
        // unknown; without one it is kept.
        if (removeQ.empty() || (row && !indexOf(removeQ, row->quality))) list.push_back(&tank);
    }
    return list;
}

const pb::TankData* TankInfo::getTankByID(const std::string& sid) const {
    const auto found = positionById_.find(sid);
    // The pointer leads into tanks_, so adding or removing ships can leave it dangling or on
    // another ship.
    return found == positionById_.end() ? nullptr : &tanks_[found->second];
}

std::vector<std::string> TankInfo::getTankIdsByType(int tankid) const {
    const auto found = idsByTemplate_.find(tankid);
    return found == idsByTemplate_.end() ? std::vector<std::string>{} : found->second;
}

std::vector<const pb::TankData*> TankInfo::getTankByType(int tankid) const {
    std::vector<const pb::TankData*> list;
    // No null gets into the list, because index() enters an id in both maps.
    for (const std::string& sid : getTankIdsByType(tankid)) list.push_back(getTankByID(sid));
    return list;
}

std::vector<std::string> TankInfo::getTankSameKindIdsByType(int tankid) const {
    const int baseId = TankAttribute::GetDefaultTankIDByTankID(tankid);
    for (int level = 0; level <= kHighestRemouldLevel; ++level) {
        // Remould levels are consecutive template ids from the base id on. With a base of 1200 and
        // ships under 1202 and 1205, only those under 1202 are returned.
        if (auto sids = getTankIdsByType(baseId + level); !sids.empty()) return sids;
    }
    return {};
}

bool TankInfo::isGodTank(int tankid) {
    return IllustratedData::isSpecialTank(tankid);
}

void TankInfo::reqTankTrain(const std::string& sid, int trainType, bool ten) {
    pb::DceTrain request;
    request.set_tankid(sid);
    request.set_type(trainType);
    if (ten) request.set_ten(true);
    sendRequest(request);
    // The daily mission advances when the request is sent, without waiting for the reply; a
    // tenfold training counts as 10.
    TaskData::get().changeMissionData(DailyMission::TankTrain, ten ? 10 : 1);
}

void TankInfo::reqReduceTank(ReduceGrade grade, const std::vector<std::string>& sids) {
    // Only the latest request is remembered, so a second one sent before the first reply replaces
    // the grade.
    reduceAsked_ = grade;
    pb::DceReduceTank request;
    request.set_type(static_cast<int>(grade));
    request.mutable_tanklist()->Assign(sids.begin(), sids.end());
    sendRequest(request);
}

void TankInfo::reqLockTank(const std::string& sid, bool lock) {
    // Ship and kind are noted before sending, because the reply may leave out either.
    lockAskedSid_ = sid;
    lockAskedType_ = lock ? kLock : kUnlock;
    pb::DceLockTank request;
    request.set_tankid(sid);
    request.set_type(lockAskedType_);
    sendRequest(request);
}

void TankInfo::reqTankList() {
    sendRequest(pb::DceTankList{});
}

void TankInfo::onDseTankList(const pb::DseTankList& message) {
    tanks_.assign(message.tanklist().begin(), message.tanklist().end());
    // The maps must match the new list before anything below looks a ship up by id.
    reindex();
    if (const BattleTankListData* line = Run::current().find<BattleTankListData>()) line->drawShipsAhead();
    postEvent(event::TankUpdate{event::TankUpdate::Type::List});
}

void TankInfo::onDseUpdateTank(const pb::DseUpdateTank& message) {
    // The whole batch is stored before the events go out, so listeners do not see it half applied.
    for (const pb::TankData& tank : message.tanks()) store(tank);
    postEvent(event::TankUpdate{event::TankUpdate::Type::Changed});
    postEvent(event::changeBattleTank{});
}

void TankInfo::onDseAddTank(const pb::DseAddTank& message) {
    store(message.tank());
    postEvent(event::TankUpdate{event::TankUpdate::Type::Added});
    postEvent(event::MainViewTeamRedCheckBegin{});
}

void TankInfo::onDseDelTank(const pb::DseDelTank& message) {
    const std::unordered_set<std::string> lost(message.deltanklist().begin(), message.deltanklist().end());
    std::erase_if(tanks_, [&lost](const pb::TankData& tank) { return lost.contains(tank.id()); });
    // Erasing moves the later ships forward, which makes their stored positions wrong, so both
    // maps are built anew.
    reindex();
    postEvent(event::TankUpdate{event::TankUpdate::Type::List});
}

void TankInfo::onDseLockTank(const pb::DseLockTank& reply) {
    if (!reply.has_res()) return;
    // On failure the ship keeps its lock state, and the player sees only the reason.
    if (reply.res() != 0) {
        logError("Locking ship {} failed with {}", reply.tankid(), reply.res());
        return showTips(lockFailureText(reply.res()));
    }
    // An absent type would read as 0 and pass for a lock, so the kind last asked for is used
    // instead.
    const bool locked = (reply.has_type() ? reply.type() : lockAskedType_) == kLock;
    const std::string& sid = reply.has_tankid() ? reply.tankid() : lockAskedSid_;
    if (const auto found = positionById_.find(sid); found != positionById_.end()) {
        tanks_[found->second].set_lock(locked);
    }
    showTips(getLang(locked ? "坦克已被锁定" : "坦克已解锁"));
}

// Replaces the record of a known ship in place or appends a new one, and keeps the maps in step. A
// record without an id is ignored, as nothing could find it again.
void TankInfo::store(const pb::TankData& tank) {
    if (!tank.has_id()) return;
    if (const auto found = positionById_.find(tank.id()); found != positionById_.end()) {
        // The templates must be compared before the assignment below overwrites the held record.
        pb::TankData& held = tanks_[found->second];
        // A remould or an advance brings the ship under another template.
        const bool otherTemplate = held.tankid() != tank.tankid();
        held = tank;
        // The position is unchanged, but the id has to move from the old template's list to the
        // new one's.
        if (otherTemplate) reindex();
        return;
    }
    // Appending leaves the other positions as they are, so only the new last ship needs indexing.
    // It may still move the records in memory, which ends earlier pointers.
    tanks_.push_back(tank);
    index(tanks_.size() - 1);
}

void TankInfo::index(std::size_t position) {
    const pb::TankData& tank = tanks_[position];
    // If an id occurs twice in the list, the later position wins and the id is not listed a second
    // time.
    const bool isNew = positionById_.insert_or_assign(tank.id(), position).second;
    if (isNew) idsByTemplate_[tank.tankid()].push_back(tank.id());
}

void TankInfo::reindex() {
    // Both maps have to be emptied together: index() adds an id to its template's list only when
    // positionById_ does not know it yet.
    positionById_.clear();
    idsByTemplate_.clear();
    for (std::size_t position = 0; position < tanks_.size(); ++position) index(position);
}

}  // namespace zorvy
