// Raids on a gold mine or an escort, whose reply carries the whole battle.
#include "core/Lang.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/MineEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/EscortData.h"
#include "model/arena/MineData.h"
#include "model/battle/BattleManager.h"
#include "model/player/TaskData.h"
#include "protocol/escort.pb.h"
#include "protocol/gold_island.pb.h"

namespace zorvy {

namespace {

/// The text of a refused raid; a code that the tables have no text for leaves the battle in silence.
std::string codeText(std::string_view prefix, int code) {
    const std::string key = fmt::format("{}{}", prefix, code);
    return hasLang(key) ? getLang(key) : std::string();
}

// Serves both the first raid and its repeat, since their events share these four fields. Listeners
// call it at once and keep the request by value, so nothing refers to the event later.
template <class Event>
pb::DceRobMineral robberyOf(const Event& raid) {
    pb::DceRobMineral request;
    request.set_targetid(raid.targetid);
    request.set_atkuid(raid.atkuid);
    request.set_assist(raid.assist);
    request.set_index(raid.index);
    return request;
}

// Both raid handlers get here only after res() was 0, hence the fixed result. The type is a
// parameter because the mine reply carries one, while the escort handler passes a constant.
template <class Reply>
BattleStart startOf(const Reply& reply, int type) {
    BattleStart start;
    start.message.set_result(0);
    start.message.set_type(type);
    *start.message.mutable_atkplayer() = reply.atk();
    *start.message.mutable_defplayer() = reply.dfd();
    start.message.set_gold(reply.gold());
    start.message.set_star(reply.star());
    start.extras.time = reply.time();
    return start;
}

/// A computer owner comes without a name, which the search result has.
void nameMineOwner(pb::BattlePlayer& defender) {
    const MineData::Target* target = MineData::get().getCurrentTarget();
    // A defender with a name of its own keeps its name and portrait, and without a current target
    // it stays as the server sent it.
    if (defender.has_name() || !target) return;
    defender.set_name(target->mine.name());
    defender.set_head(target->mine.head());
    ArenaManage::get()._enemyHead = target->mine.head();
}

void noteMineVictory(int gold) {
    MineData& mines = MineData::get();
    // With help, only setATKUID runs: the robbery count, the protected time, the gold and the
    // daily mission stay untouched.
    if (mines.getHasHelp()) return mines.setATKUID();
    mines.setRobCount();
    mines.setProtectedTime();
    mines.setRobGold(gold);
    postEvent(event::Mine_All_Update{});
    TaskData::get().changeMissionData(DailyMission::MineRobbery, 1);
    postEvent(event::MineDataRobCount{1});
}

}  // namespace

void BattleManager::listenForRaids() {
    using namespace event;
    registerEventListener<Battle_MineRob_Start>([this](const Battle_MineRob_Start& raid) {
        enterCovered({}, [this, request = robberyOf(raid)] {
            openBattle();
            sendSoon([request] { sendRequest(request); });
        });
    });
    registerEventListener<Battle_Mine_Battle_Again>([this](const Battle_Mine_Battle_Again& raid) {
        // A repeat makes sense only over an open scene; otherwise the event is ignored.
        if (!viewsOpen_) return;
        _battleData = Entry{};
        // The flag must be up before the request goes out, because onDseRobMineral drops a reply
        // that nobody awaits. The blank Entry keeps the choices of the previous battle from
        // carrying over.
        awaitsReply_ = true;
        cover([request = robberyOf(raid)] { sendRequest(request); });
    });
    registerEventListener<Battle_EscortAttack_Start>([this](const Battle_EscortAttack_Start& raid) {
        enterCovered({}, [this, uid = raid.uid] { attackEscort(uid); });
    });
}

// A follow-up battle against the escort's helper is fought in the scene that is still open.
void BattleManager::attackEscort(const std::string& uid) {
    EscortData& escorts = EscortData::get();
    const EscortData::NextBattle next = escorts.getNextBattle();
    // An initial battle opens the scene, and so does a follow-up whose scene has closed meanwhile.
    if (next.isInit || !viewsOpen_) openBattle();
    // Uses up the follow-up mark, so that the next attack is not taken for one. The copy in next
    // keeps the values read before.
    if (next.isNext && !next.isInit) escorts.setNextBattle(false, false, "0");
    pb::DceEscortBattle request;
    request.set_uid(uid);
    sendSoon([request] { sendRequest(request); });
}

// Shared end of both raids. The start record is shown before the rounds are announced, in the same
// order as in openLocal. The event only points into the reply, so a listener that needs the rounds
// beyond the reply's life must copy them.
template <class Reply>
void BattleManager::playRaid(const Reply& reply, BattleStart start) {
    if (!reply.has_battleinfo()) return giveUp();
    showStart(std::move(start));
    postEvent(event::Battle_PlayLocal_Data{&reply.battleinfo()});
}

void BattleManager::onDseRobMineral(const pb::DseRobMineral& reply) {
    if (!awaitsReply_) return;
    if (reply.res() != 0) return giveUp(codeText("mine_rob_error_", reply.res()));
    BattleStart start = startOf(reply, reply.type());
    // Has to come before start is moved into playRaid, which shows the name.
    nameMineOwner(*start.message.mutable_defplayer());
    if (reply.star() > 0) noteMineVictory(reply.gold());
    // Posted after a defeat as well as a victory.
    postEvent(event::Mine_Update_Token{});
    playRaid(reply, std::move(start));
}

void BattleManager::onDseEscortBattle(const pb::DseEscortBattle& reply) {
    if (!awaitsReply_) return;
    if (reply.res() != 0) return giveUp(codeText("escort_rob_error_", reply.res()));
    playRaid(reply, startOf(reply, BATTLE_TYPE_ESCORT));
}

}  // namespace zorvy
