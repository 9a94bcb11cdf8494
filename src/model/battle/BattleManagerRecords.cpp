// The battles whose whole record is at hand when they are entered.
#include "core/Scheduler.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/ExpeditionEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleStage.h"
#include "model/fleet/FirstBattle.h"
#include "model/modes/ExpeditionData.h"
#include "protocol/expedition.pb.h"
#include "protocol/replay.pb.h"

namespace zorvy {

namespace {

// startAs writes this over whatever target id the copied record had.
constexpr const char* kNoTarget = "100101";
// A peak arena reply tells only whether it was won, so a victory is given these stars and a defeat
// 0.
constexpr int kFullStars = 3;
/// Longer than any screen's exit.
constexpr double kClosingPatience = 1;

// Copies the whole record and then overwrites result, type and target; the two sides and the star
// stay as they came.
BattleStart startAs(BATTLE_TYPE type, const pb::DseBattleStart& message, const BattleExtras& extras = {}) {
    BattleStart start{message, extras};
    start.message.set_result(0);
    start.message.set_type(type);
    start.message.set_targetid(kNoTarget);
    return start;
}

BattleStart startBetween(int type, const pb::BattlePlayer& attacker, const pb::BattlePlayer& defender,
                         std::optional<int> star) {
    BattleStart start;
    start.message.set_result(0);
    start.message.set_type(type);
    *start.message.mutable_atkplayer() = attacker;
    *start.message.mutable_defplayer() = defender;
    // An absent star must stay unset rather than become 0: BattleResultManager::prepare makes no
    // result screen for a report without one, while a 0 would count as a victory of the defender.
    if (star) start.message.set_star(*star);
    return start;
}

/// Asks a screen to close, and goes on when it has, or when it turns out that nobody answers.
template <class CloseEvent>
void closeThen(std::function<void()> next) {
    // The timer and the screen each hold a copy of this closure, but both copies share one pending
    // step. Whoever comes first takes it out and runs it; the other finds it empty and does
    // nothing.
    const auto once = [pending = std::make_shared<std::function<void()>>(std::move(next))] {
        if (const auto step = std::exchange(*pending, nullptr)) step();
    };
    // The timer is set before the event goes out, so the step is sure to run once even if no
    // screen listens.
    Scheduler::get().scheduleOnce(once, kClosingPatience);
    postEvent(CloseEvent{once});
}

}  // namespace

void BattleManager::listenForRecords() {
    using namespace event;
    registerEventListener<Battle_PlayLocal_Start>([this](const Battle_PlayLocal_Start& script) {
        const FirstBattle& battle = *script.info;
        // BattleResultManager::onBattleEnd reads and clears this flag, and then posts
        // Battle_PlayLocal_Ended instead of opening a result screen.
        _isPlayLocal = true;
        playLocal({.bgId = battle.bgId, .weather = battle.weather},
                  {startAs(BATTLE_TYPE_Local, battle.battleStart), battle.info, script.cb});
    });
    registerEventListener<Battle_GuildWar>([this](const Battle_GuildWar& war) {
        playLocal({.bgId = war.bgId},
                  {startAs(BATTLE_TYPE_GUILDBATTLE, *war.battleStart, war.extras), *war.info, {}, war.isAgain});
    });
    registerEventListener<Battle_GlobalArena_Start>([this](const Battle_GlobalArena_Start& duel) {
        playLocal({}, {startAs(BATTLE_TYPE_GLOBALARENA, *duel.battleStart, duel.extras), *duel.info, {}, duel.isAgain});
    });
    registerEventListener<Battle_MineRob_Battlelog>(
        [this](const Battle_MineRob_Battlelog& log) { playReport(BATTLE_TYPE_MINE_BATTLELOG, log.reply, log.cb); });
    registerEventListener<Battle_ArenaOrRob_Battlelog>([this](const Battle_ArenaOrRob_Battlelog& log) {
        playReport(BATTLE_TYPE_ARENAANDROB_BATTLELOG, log.reply, log.cb);
    });
    registerEventListener<Battle_Escort_Battlelog>(
        [this](const Battle_Escort_Battlelog& log) { playReport(BATTLE_TYPE_ESCORT_BATTLELOG, log.reply, log.cb); });
    registerEventListener<Battle_PeakArena_Battlelog>([this](const Battle_PeakArena_Battlelog& log) {
        const pb::GlobalBattleReplyInfo& duel = *log.reply;
        // This type is not among the reports that isWon turns round, so 3 stars mean won and 0
        // lost, as in an ordinary battle.
        playReport(BATTLE_TYPE_PEAKARENA,
                   {&duel.battleinfo(), &duel.atkplayer(), &duel.defplayer(), duel.iswin() ? kFullStars : 0}, log.cb);
    });
    registerEventListener<Battle_Play_Record>([this](const Battle_Play_Record& shared) { playShared(*shared.reply); });
    registerEventListener<Battle_Expedition_Start>(
        [this](const Battle_Expedition_Start& attack) { playExpedition(*attack.info); });
}

// The closure owns the battle, because the event it was built from need not outlive the listener's
// call.
void BattleManager::playLocal(Entry entry, LocalBattle battle) {
    enterCovered(std::move(entry), [this, battle = std::move(battle)] { openLocal(battle); });
}

void BattleManager::openLocal(const LocalBattle& battle) {
    // A repeated battle reuses the scene and only empties its cache. If the scene has closed in
    // the meantime, it is opened like any other.
    if (battle.keepsScene && viewsOpen_) {
        BattleStage::get().cleanCache();
    } else {
        openBattle();
    }
    // The caller's callback runs once the scene is ready but before the start record and the
    // rounds are announced.
    if (battle.cb) battle.cb();
    showStart(battle.start);
    postEvent(event::Battle_PlayLocal_Data{&battle.info});
}

void BattleManager::playReport(BATTLE_TYPE type, const event::BattleLogReply& report, std::function<void()> cb) {
    playLocal({.bgId = kDefaultBackground},
              {startBetween(type, *report.atk, *report.dfd, report.star), *report.info, std::move(cb)});
}

void BattleManager::playShared(const pb::DseBattleReply& reply) {
    BattleStart start = startBetween(reply.battletype(), reply.attacker(), reply.defender(), reply.star());
    start.extras.isShareBattle = true;
    // Counts only for the cross-server arena, where isWon reads this flag instead of the star; 2
    // stars give true and 1 gives false.
    start.extras.win = reply.star() > 1;
    // The name is checked first because mutable_name would mark an absent name as present, and
    // has_name is what tells the two apart.
    if (reply.defender().has_name() && GlobalArenaManager::isNpc(reply.defender().uid())) {
        std::erase(*start.message.mutable_defplayer()->mutable_name(), shareRecordNpcFlag);
    }
    playLocal({.bgId = kDefaultBackground}, {std::move(start), reply.info()});
}

void BattleManager::playExpedition(const pb::DseExpeditionAttack& reply) {
    LocalBattle battle{startBetween(BATTLE_TYPE_EXPEDITION, reply.atk(), reply.dfd(), reply.star()),
                       reply.battleinfo()};
    // Replaces the 0 that startBetween set with the outcome code of the reply.
    battle.start.message.set_result(reply.ret());
    if (reply.has_droplist()) *battle.start.message.mutable_droplist() = reply.droplist();
    battle.start.extras.rate = reply.rate();

    // The map is drawn once and kept in entry, which serves both enterCovered and _battleData; a
    // second draw could give another map.
    const Entry entry{.bgId = ExpeditionData::getRandomMap()};
    const std::function<void()> begin = [this, entry, battle] {
        _battleData = entry;
        openLocal(battle);
    };
    // The line-up clears the flag as it closes, but the battle's result screen still needs it.
    enterCovered(entry, [begin, again = ExpeditionData::get().getBattleAgainFlag()] {
        closeThen<event::Expedition_Formation_Close>([begin, again] {
            ExpeditionData::get().setBattleAgainFlag(again);
            if (again) return closeThen<event::Expedition_Win_Close>(begin);
            closeThen<event::Expedition_EnemyView_Close>(begin);
        });
    });
}

}  // namespace zorvy
