/*
 * Keeps the player's commanders, pieces, soul counts and ship appointments, and answers look-ups
 * over them. A list of commanders or pieces from the server first empties the dismissal picks, is
 * then stored or merged, and only then makes the screens reload by events. Appointments arrive
 * apart from these through setCaptainTankList() as pairs of unique ids, so the way from a
 * commander to his ship leads over his record and his post. Look-ups hand out pointers into
 * `captains_`, which the next list may move or drop.
 */
#include "model/gear/CaptainData.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/CaptainEvents.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainRules.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

/// How a commander list applies.
enum class ListSignal { Whole = 0, Changed = 1, Removed = 2 };

/// A rank above marshal, which no commander can hold, is kept as marshal, so that every screen names and counts it so.
pb::CaptainData withinRanks(pb::CaptainData captain) {
    if (captain.militaryrank() > CaptainData::CAPTAIN_MILITARY_MAX)
        captain.set_militaryrank(CaptainData::CAPTAIN_MILITARY_MAX);
    return captain;
}

/// Whether the code is a failure. If so, toasts its text.
bool refused(int code) {
    if (code != 0) showTips(CaptainRules::getErrorInfo(code));
    return code != 0;
}

}  // namespace

void CaptainData::init() {
    registerNetListener(&CaptainData::onDseCaptainList);
    registerNetListener(&CaptainData::onDseCaptainChargeCount);
    registerNetListener(&CaptainData::onDseCaptainPieceList);
    registerNetListener(&CaptainData::onDseRetireCaptain);
    registerNetListener(&CaptainData::onDseChargeCaptain);
    registerNetListener(&CaptainData::onDseUnEquipCaptain);
}

void CaptainData::onDseCaptainList(const pb::DseCaptainList& message) {
    clearCheckedList();
    setCaptainList(message);
    // True for the first message alone: the exchange passes on the old flag and lowers it in one
    // step. A message without a signal uses it up as well.
    postEvent(event::CaptainListReload{.showFirstTab = std::exchange(firstList_, false)});
}

void CaptainData::setCaptainList(const pb::DseCaptainList& message) {
    // A missing signal that was read as 0 would mean Whole and replace every commander, so such a
    // message is ignored.
    if (!message.has_nsignal()) return;
    const auto signal = static_cast<ListSignal>(message.nsignal());
    if (signal == ListSignal::Whole) {
        captains_.clear();
        for (const pb::CaptainData& captain : message.captainlist()) captains_.push_back(withinRanks(captain));
        ++wholeLists_;
        return;
    }
    // Records are matched by unique id, not by template id, which changes with the rank. Changed
    // overwrites in place, which keeps the order, or appends a newcomer; Removed passes over an
    // unknown id. The search runs anew for each record because appending and erasing invalidate
    // iterators.
    for (const pb::CaptainData& captain : message.captainlist()) {
        const auto held = std::ranges::find(captains_, captain.id(), &pb::CaptainData::id);
        if (held == captains_.end()) {
            if (signal == ListSignal::Changed) captains_.push_back(withinRanks(captain));
        } else if (signal == ListSignal::Changed) {
            *held = withinRanks(captain);
        } else if (signal == ListSignal::Removed) {
            captains_.erase(held);
        }
    }
}

// Replaces soul totals and compose counts together. Costs already worked out in the compose lists
// are not touched here; they follow when getCaptainComposeList() is asked to recompute.
void CaptainData::onDseCaptainChargeCount(const pb::DseCaptainChargeCount& message) {
    clearCheckedList();
    souls_ = message;
}

void CaptainData::onDseCaptainPieceList(const pb::DseCaptainPieceList& message) {
    clearCheckedList();
    setPieceList(message);
    postEvent(event::CaptainListReload{});

    // Worked out after the pieces are stored, because the exclusive flag depends on them.
    const CaptainRedPoints dots = getRedPointFlag();
    // Below this level any affordable compose lights the menu dot. From it on, only a compose from
    // a commander's own pieces does.
    const bool soulsCount = PlayerData::get().level < TankInfo::_nLimitCompound;
    const bool lit = dots.exclusive || (soulsCount && (dots.normal || dots.advanced));
    postEvent(event::Notice_MainUI_Update{MenuNotice::captain, lit});
    postEvent(event::CaptainPieceUpdate{});
}

void CaptainData::setPieceList(const pb::DseCaptainPieceList& message) {
    if (message.isall()) {
        pieces_.assign(message.captainpiecelist().begin(), message.captainpiecelist().end());
        return;
    }
    // Counts are totals, not differences: if 5 are held and 3 are sent, 3 remain. Pieces that the
    // message leaves out keep their count.
    for (const pb::CaptainPieceData& piece : message.captainpiecelist()) {
        const auto held = std::ranges::find(pieces_, piece.captainpieceid(), &pb::CaptainPieceData::captainpieceid);
        if (held == pieces_.end()) {
            pieces_.push_back(piece);
        } else if (piece.count() == 0) {
            // getExComposeList() goes by the entries and not by their counts, so a used-up piece
            // has to leave the list or its commander would stay among the candidates.
            pieces_.erase(held);
        } else {
            *held = piece;
        }
    }
}

void CaptainData::onDseRetireCaptain(const pb::DseRetireCaptain& reply) {
    // A refusal returns before the picks are emptied, so they survive it. Success does not touch
    // `captains_` either; records leave it through setCaptainList().
    if (refused(reply.res())) return;
    showTips(getLang("解雇成功"));
    clearCheckedList();
    postEvent(event::CaptainComposeReload{});
}

// A success starts a repeating timer that announces the waiting names one by one. If a run is
// already under way, its index and timer are left alone, and names added meanwhile are reached at
// its end. A refusal likewise spares the list during a run, since it still holds names from an
// earlier success.
void CaptainData::onDseChargeCaptain(const pb::DseChargeCaptain& reply) {
    constexpr double kSecondsBetweenWords = 0.2;
    if (refused(reply.res())) {
        // Nobody came of it, so the names waiting for it must not be announced after a later compose from souls.
        if (!Scheduler::get().isScheduled(tipsTimer_)) clearTipsList();
        return;
    }
    showTips(getLang("合成成功"));
    postEvent(event::CaptainComposeReload{});
    if (Scheduler::get().isScheduled(tipsTimer_)) return;
    tipsShown_ = 0;
    tipsTimer_ = Scheduler::get().schedule([this] { announceNextComposed(); }, kSecondsBetweenWords);
}

// Each tick takes one id and moves on; an id without a table row uses up its tick in silence. The
// tick after the last id stops the timer and empties the list, so two names take three ticks.
void CaptainData::announceNextComposed() {
    if (tipsShown_ >= tips_.size()) {
        Scheduler::get().unschedule(tipsTimer_);
        clearTipsList();
    } else if (const auto* row = CaptainDataTemplate::find(tips_[tipsShown_++])) {
        flyWord(getLang("获得将领:%s", row->name));
    }
}

void CaptainData::onDseUnEquipCaptain(const pb::DseUnEquipCaptain& reply) {
    if (refused(reply.res())) return;
    showTips(getLang("卸下成功"));
    postEvent(event::refreshTeamViewCaptain{});
}

// Searches the player's own commanders even while a fleet is being scouted, which is why the
// unique id and the lock are read through it. The pointer lasts until the next list.
const pb::CaptainData* CaptainData::findOwn(int captainid) const {
    const auto found = std::ranges::find(captains_, captainid, &pb::CaptainData::captainid);
    return found == captains_.end() ? nullptr : &*found;
}

const pb::CaptainData* CaptainData::getCaptainByCaptainID(int captainid) const {
    // The two fleets are never mixed: a commander missing from the scouted one gives null, even if
    // the player owns him.
    if (!TeamViewManager::get().isScouting()) return findOwn(captainid);
    for (const pb::CaptainData* captain : ScoutPlayerData::get().getAllCaptainData()) {
        if (captain->captainid() == captainid) return captain;
    }
    return nullptr;
}

int CaptainData::getLevelByCaptainID(int captainid) const {
    const pb::CaptainData* captain = getCaptainByCaptainID(captainid);
    // Level 1 stands in for an unknown level. It also makes the growth in
    // CaptainRules::getInfoByCaptainIDAndLv() zero, so a template view shows the base figures.
    return captain && captain->has_level() && detailType_ != DetailType::Template ? captain->level() : 1;
}

int CaptainData::getMilitaryByID(int captainid) const {
    const pb::CaptainData* captain = getCaptainByCaptainID(captainid);
    // withinRanks() bounds the player's own records, and only from above. The clamp covers scouted
    // ones and negative ranks too: 9 becomes 6 and -1 becomes 0.
    return captain ? std::clamp(captain->militaryrank(), 0, CAPTAIN_MILITARY_MAX) : 0;
}

std::string CaptainData::getMilitaryByCaptainID(int captainid) const {
    return CaptainRules::getMilitaryByMilitaryID(getMilitaryByID(captainid)).value_or("");
}

const pb::CaptainData* CaptainData::getCaptainByCaptainSID(const std::string& sid) const {
    const auto found = std::ranges::find(captains_, sid, &pb::CaptainData::id);
    return found == captains_.end() ? nullptr : &*found;
}

int CaptainData::getCaptainIDBySID(const std::string& sid) const {
    const pb::CaptainData* captain = getCaptainByCaptainSID(sid);
    return captain ? captain->captainid() : 0;
}

std::string CaptainData::getCaptainSIDByID(int captainid) const {
    const pb::CaptainData* captain = findOwn(captainid);
    return captain ? captain->id() : kNoId;
}

bool CaptainData::getIsLockByCaptainID(int captainid) const {
    const pb::CaptainData* captain = findOwn(captainid);
    return captain && captain->islock();
}

bool CaptainData::getIsPieceByCaptainId(int captainid) const {
    const auto* row = CaptainDataTemplate::find(captainid);
    return row && ownsCaptainOfPiece(row->pieceId);
}

// Each promotion changes the template id, so comparing ids would miss a promoted commander. Rows
// that name the same `pieceId` count as the same man.
bool CaptainData::ownsCaptainOfPiece(int pieceId) const {
    return std::ranges::any_of(captains_, [pieceId](const pb::CaptainData& captain) {
        const auto* row = CaptainDataTemplate::find(captain.captainid());
        return row && row->pieceId == pieceId;
    });
}

int CaptainData::getInitIdByCaptainId(int captainid) {
    const auto* row = CaptainDataTemplate::find(captainid);
    return row ? row->defaultcaptainid : 0;
}

void CaptainData::setCaptainTankList(const std::vector<CaptainPost>& posts) {
    posts_ = posts;
    postEvent(event::refreshCaptainInfo{});
}

// Null for a commander without a post, for a ship no longer in the fleet, and for everyone in a
// template view. In that view getTankSidByCaptainID() still answers from the posts.
const pb::TankData* CaptainData::getTankByCaptainID(int captainid) const {
    if (detailType_ == DetailType::Template) return nullptr;
    const auto tankSid = getTankSidByCaptainID(captainid);
    return tankSid ? TankInfo::get().getTankByID(*tankSid) : nullptr;
}

// Posts hold unique ids, so each is resolved to its record before the template ids are compared. A
// post whose commander is not in `captains_` is passed over.
std::optional<std::string> CaptainData::getTankSidByCaptainID(int captainid) const {
    for (const CaptainPost& post : posts_) {
        const pb::CaptainData* captain = getCaptainByCaptainSID(post.captainsid);
        if (captain && captain->captainid() == captainid) return post.tanksid;
    }
    return std::nullopt;
}

int CaptainData::getCaptainIDByTankSID(const std::string& tankSid) const {
    const auto post = std::ranges::find(posts_, tankSid, &CaptainPost::tanksid);
    return post == posts_.end() ? 0 : getCaptainIDBySID(post->captainsid);
}

// Needs both a ship and a position for it. A commander whose ship has no position is left out
// here, and getUnEquipedCaptainList() leaves him out too because he has a ship.
std::vector<AppointedCaptain> CaptainData::getEquipedCaptainList() const {
    std::vector<AppointedCaptain> appointed;
    for (const pb::CaptainData& captain : captains_) {
        const pb::TankData* tank = getTankByCaptainID(captain.captainid());
        if (!tank) continue;
        if (const auto pos = BattleTankListData::get().GetTankPosByTankID(tank->id())) {
            appointed.push_back({&captain, *pos});
        }
    }
    sortOn(appointed, SortOrder::Ascending, &AppointedCaptain::pos);
    return appointed;
}

CaptainData::List CaptainData::getUnEquipedCaptainList() const {
    List ashore;
    for (const pb::CaptainData& captain : captains_) {
        if (!getTankByCaptainID(captain.captainid())) ashore.push_back(&captain);
    }
    return ashore;
}

CaptainData::List CaptainData::getCanFireList() const {
    List ashore = getUnEquipedCaptainList();
    // An `islock` that was not sent would read as false and pass for unlocked, so its presence is
    // tested first.
    std::erase_if(ashore, [](const pb::CaptainData* captain) { return !captain->has_islock() || captain->islock(); });
    return ashore;
}

void CaptainData::delCheckedListBySID(const std::string& sid) {
    const auto found = std::ranges::find(checked_, sid);
    if (found != checked_.end()) checked_.erase(found);
}

void CaptainData::setTipsList(int captainid) {
    // A name already in the list is not added again. Announced names stay in it until the run
    // ends, so none is repeated within a run.
    if (!indexOf(tips_, captainid)) tips_.push_back(captainid);
}

}  // namespace zorvy
