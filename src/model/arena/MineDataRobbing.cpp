// Searching for mines, and robbing them.

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/BattleEvents.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/arena/MineData.h"
#include "model/arena/MineManager.h"
#include "model/player/PlayerData.h"
#include "tables/PlunderTables.h"

namespace zorvy {
namespace {

using Rules = MineManager::_CONST_VALUE;
using Cost = MineManager::USE;

// Shorter uids belong to computer owners: "12345" is one, "123456" is a player. Ids in the
// computer owners' table must therefore stay below six digits.
constexpr std::size_t kShortestPlayerUid = 6;

/// A computer owner passes for a player of the same level from some server.
MineData::Target npcTarget(int id) {
    MineData::Target target;
    target.mine.set_uid(std::to_string(id));
    target.mine.set_protectedtime(0);
    // Such a slot keeps its id as uid but gets no name, which marks it as robbed.
    if (id <= 0) return target;

    Random& random = Random::get();
    const OreRobNPCDataTemplate& row = OreRobNPCDataTemplate::findOrBlank(id);
    // The two digits of the head are drawn separately: 3 and 2 give head 32.
    const int tens = random.integer(1, 4);
    target.mine.set_head(tens * 10 + random.integer(1, 4));
    target.mine.set_level(PlayerData::get().level);
    target.mine.set_name(row.name);
    target.mine.set_power(row.power);
    target.mine.set_region(random.integer(1, static_cast<int>(ServerChoiceHelper::get().getRegions().size())));
    target.camp = row.camp;
    return target;
}

// A follow-up is requested from inside the battle scene, so the scene is left before the reason is
// shown.
void refuse(MineData::Fight kind, std::string_view textKey) {
    if (kind == MineData::Fight::FollowUp) postEvent(event::Battle_Exit{});
    showTips(getLang(textKey));
}

}  // namespace

bool MineData::isNpc(std::string_view uid) {
    return uid.size() < kShortestPlayerUid;
}

void MineData::reqRecommand() {
    sendRequest(pb::DceRecommandMineral{});
}

void MineData::setRecommandData(const pb::DseRecommandMineral& reply) {
    pb::SearchMineralData& search = *package().mutable_searchdata();
    *search.mutable_playerdata() = reply.recommandlist();
    *search.mutable_npcdata() = reply.npclist();
    buildTargets();
}

// Players come first and computer owners after them, and slot numbers follow this order. Each
// rebuild draws new heads and regions for the computer owners and invalidates pointers to earlier
// targets.
void MineData::buildTargets() {
    const pb::SearchMineralData& search = getCurProduceNum().searchdata();
    targets_.clear();
    beatenAssistants_.clear();
    for (const pb::MineralData& mine : search.playerdata()) {
        targets_.push_back({mine});
        if (mine.attackassist()) beatenAssistants_.insert(mine.uid());
    }
    for (const int id : search.npcdata()) targets_.push_back(npcTarget(id));
}

// Slots count from 1, so slot 1 is targets_[0], and with 3 targets slot 4 gives null. The pointer
// lasts until targets_ changes.
const MineData::Target* MineData::getCurrentTarget() const {
    const int slot = MineManager::get()._cur_rob;
    return slot >= 1 && slot <= std::ssize(targets_) ? &targets_[slot - 1] : nullptr;
}

MineData::Target* MineData::currentTarget() {
    return const_cast<Target*>(getCurrentTarget());
}

void MineData::setSearchCount() {
    package().mutable_searchdata()->set_searchtimes(saturate(getSearchCount() + 1.0));
}

// Without a record the answer is 0, which checkTimeInvalid takes as expired. It turns negative
// once the results are older than TYPE_18 minutes.
std::int64_t MineData::getSearchTime() const {
    if (!_MineData) return 0;
    return Rules::TYPE_18 * kSecondsPerMinute - (Time::getTime() - _MineData->searchdata().lastsearchtime());
}

void MineData::setSearchTime() {
    package().mutable_searchdata()->set_lastsearchtime(saturate(Time::getTime()));
}

void MineData::checkTimeInvalid() {
    if (getSearchTime() <= 0) setSearchData();
}

bool MineData::checkSearchGold() const {
    return canEnoughToPay(getSearchGoldByID(getSearchCount()));
}

// A mine whose time is already over counts as well. Those made by npcTarget have no end time, so
// this rule does not cover them.
bool MineData::checkRobEndTime(const pb::MineralData& mine) {
    return mine.has_endtime() && mine.endtime() - Time::getTime() < Rules::TYPE_9 * kSecondsPerMinute;
}

bool MineData::getHasAssistByID(std::string_view uid) const {
    return !isNpc(uid) && std::ranges::any_of(targets_, [uid](const Target& target) {
        return target.mine.uid() == uid && !target.mine.assistant().name().empty();
    });
}

bool MineData::isATKUID() const {
    const Target* target = getCurrentTarget();
    return !target || !target->mine.attackassist();
}

// The beaten assistant is noted twice: isATKUID reads the flag, and requestBattle looks the owner
// up in the set.
void MineData::setATKUID() {
    if (Target* target = currentTarget()) {
        target->mine.set_attackassist(true);
        beatenAssistants_.insert(target->mine.uid());
    }
}

// Keeps requestBattle from accepting this target again for TYPE_4 hours.
void MineData::setProtectedTime() {
    if (Target* target = currentTarget()) {
        target->mine.set_protectedtime(saturate(Time::getTime() + Rules::TYPE_4 * kSecondsPerHour));
    }
}

void MineData::setRobCount() {
    package().set_robnum(saturate(package().robnum() + 1.0));
}

// The slot is remembered even if the request is refused, and travels in the battle events. The
// target itself is the one at MineManager's _cur_rob, so that must be set before the call.
void MineData::requestBattle(Fight kind, std::optional<int> slot) {
    battleSlot_ = slot.value_or(battleSlot_);
    if (getCurProduceNum().robnum() >= Rules::TYPE_14) return refuse(kind, "mine_error_4");

    // A computer mine of id 0 or less is the robbed stamp that a search can find in a slot: nobody is there to rob.
    const Target* target = getCurrentTarget();
    // A uid that is empty, or short and not a number, also counts as nobody through value_or(0).
    const bool nobody = !target || (isNpc(target->mine.uid()) && toInteger(target->mine.uid()).value_or(0) <= 0);
    if (nobody) return refuse(Fight::FollowUp, "mine_rob_not_player");
    if (target->mine.protectedtime() > Time::getTime() || checkRobEndTime(target->mine)) {
        return refuse(kind, "mine_rob_error_5");
    }

    // A copy, since the confirmation may be answered after the targets have been rebuilt.
    const std::string uid = target->mine.uid();
    // An assistant who has not been beaten yet has to be fought before the owner.
    fightsAssistant_ = getHasAssistByID(uid) && !beatenAssistants_.contains(uid);
    // Against the owner the cost is ROB, or DIG once the target's attackassist flag is set.
    if (!fightsAssistant_) return sendATK(kind, uid, isATKUID() ? Cost::ROB : Cost::DIG);

    const auto fight = [this, kind, uid] { sendATK(kind, uid, Cost::HELP); };
    // The player is asked when the tokens pay for the assistant but not for the owner afterwards.
    // With too few even for the assistant there is no question, and sendATK refuses.
    const bool tooFewForTheOwner = getMineraltimes() >= Cost::HELP && getMineraltimes() < Cost::ROB;
    if (tooFewForTheOwner) {
        askToConfirm(getLang("mine_alert_6"), fight);
    } else {
        fight();
    }
}

// The tokens are checked at this point, so a count that changed while the confirmation was open is
// respected. Nothing is deducted here.
void MineData::sendATK(Fight kind, const std::string& uid, int cost) const {
    if (getMineraltimes() < cost) return refuse(kind, "mine_error_1");

    const std::string& self = PlayerData::get().userid;
    if (kind == Fight::First) {
        postEvent(event::Battle_MineRob_Start{uid, self, fightsAssistant_, battleSlot_});
    } else {
        postEvent(event::Battle_Mine_Battle_Again{uid, self, fightsAssistant_, battleSlot_});
    }
}

}  // namespace zorvy
