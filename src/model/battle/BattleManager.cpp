// Opening and closing, and the battles that the server starts on request.
#include "model/battle/BattleManager.h"

#include "core/AudioManager.h"
#include "core/BattleStatus.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/AppEvents.h"
#include "core/events/ContestEvents.h"
#include "model/battle/BattleDump.h"
#include "model/battle/BattleLogic.h"
#include "model/battle/BattleMissions.h"
#include "model/battle/BattleResultManager.h"
#include "model/battle/BattleStage.h"
#include "model/battle/BattleTimer.h"
#include "model/modes/PveData.h"
#include "model/modes/TournamentData.h"
#include "model/modes/WorldBossData.h"
#include "protocol/escort.pb.h"
#include "protocol/gold_island.pb.h"
#include "protocol/session.pb.h"

namespace zorvy {

namespace {

/// Doors shut this long have no battle behind them that will ever start: its reply was lost or broken.
constexpr double kLongestCover = 30;

// Serves entry events with and without a partpieceid: the check for the field is made at compile
// time, and the value is set only when the event holds one.
template <class Event>
pb::DceBattleStart requestOf(const Event& entry) {
    pb::DceBattleStart request;
    request.set_targetid(entry.targetID);
    request.set_type(entry.type);
    request.set_sweep(entry.sweep);
    if constexpr (requires { entry.partpieceid; }) {
        if (entry.partpieceid) request.set_partpieceid(*entry.partpieceid);
    }
    return request;
}

// Reports normal stages only, with the stars held before the fight.
void reportStageEntry(const pb::DceBattleStart& request) {
    if (request.type() != BATTLE_TYPE_STAGE) return;
    const int stars = PveData::get().getStageData(StageKind::Normal, checkint(request.targetid())).star();
    postEvent(event::Adbrix_Statistics_EnterBattle{request.targetid(), stars});
}

}  // namespace

void BattleManager::init() {
    using namespace event;
    registerEventListener(&BattleManager::onEnter);
    registerEventListener(&BattleManager::sweep);
    registerEventListener<Battle_Battle_Again>([this] { fightAgain(); });
    registerEventListener<Battle_Battle_NextStage>([this](const Battle_Battle_NextStage& won) {
        const StageKind kind = won.type == BATTLE_TYPE_ADVSTAGE ? StageKind::Elite : StageKind::Normal;
        if (_battleData && _battleData->request) {
            // Changes the stored request itself, so fightAgain sends the next stage now and a
            // later "again" repeats that stage, not the one just won.
            _battleData->request->set_targetid(std::to_string(PveData::get().getNextStageId(kind, won.stageid)));
        }
        fightAgain();
    });
    registerEventListener<Battle_Replace>(
        [this](const Battle_Replace& entry) { _battleData = Entry{requestOf(entry)}; });
    registerEventListener<Battle_Exit>([this] { exit(); });
    registerEventListener<Socket_Send_Error>([this] { onSocketFailure(); });
    registerEventListener<Battle_Music_Start>(
        [this] { AudioManager::get().playBackgroud(battleMusicOf(_dseBattleStart.message)); });
    registerEventListener<Battle_Music_End>([this] { AudioManager::get().playBackgroud(_musicName); });
    listenForRecords();
    listenForRaids();
}

bool BattleManager::isBattle() const {
    return BattleStatus::get().isBattle;
}

void BattleManager::enterCovered(Entry entry, std::function<void()> whenShut) {
    // Read before the battle's music starts, since Battle_Music_End plays this name again.
    _musicName = AudioManager::get().getMusicName();
    _battleData = std::move(entry);
    cover(std::move(whenShut));
}

void BattleManager::cover(std::function<void()> whenShut) {
    BattleStage::get().startLoad();
    Prompts::get().showLoadingCover(std::move(whenShut));
    // Each cover restarts the watch, so a timer left from an earlier one cannot end this battle
    // too soon.
    Scheduler::get().unschedule(coverTimer_);
    coverTimer_ = Scheduler::get().scheduleOnce(
        [this] {
            coverTimer_ = {};
            if (Prompts::get().isLoadingCoverShown()) giveUp();
        },
        kLongestCover);
}

// Called by BattleLogic once both start signals are in. Without it the watch would run on into the
// battle.
void BattleManager::onCoverOpening() {
    Scheduler::get().unschedule(coverTimer_);
}

void BattleManager::openBattle() {
    // closeBattle leaves _battleData alone, which enterCovered has just filled for the new battle;
    // exit would drop it.
    if (viewsOpen_) closeBattle();
    arm();
    openViews();
}

// Has to run before the request goes out, so that the reply finds its listeners. It opens no
// views, which lets a tournament wait for its reply unseen.
void BattleManager::arm() {
    _replayBattle = false;
    NetMessageSystem& net = NetMessageSystem::get();
    battleListeners_.clear();
    battleListeners_.push_back(
        EventSystem::get().registerEventListener<event::Battle_Replay>([this] { _replayBattle = true; }));
    battleListeners_.push_back(
        net.listen<pb::DseBattleStart>([this](const pb::DseBattleStart& reply) { onDseBattleStart(reply); }));
    battleListeners_.push_back(
        net.listen<pb::DseRobMineral>([this](const pb::DseRobMineral& reply) { onDseRobMineral(reply); }));
    battleListeners_.push_back(
        net.listen<pb::DseEscortBattle>([this](const pb::DseEscortBattle& reply) { onDseEscortBattle(reply); }));
    // After a reconnection the reply that the cover waits for will never come.
    battleListeners_.push_back(net.listen<pb::DseAuthState>([this](const pb::DseAuthState&) { onSocketFailure(); }));
    BattleLogic::get().init();
}

void BattleManager::openViews() {
    const Entry entry = _battleData.value_or(Entry{});
    BattleResultManager::get().init();
    viewsOpen_ = true;
    BattleStage::get().openViews(
        parserBattleData(entry.request.value_or(pb::DceBattleStart()), entry.bgId, entry.weather));
}

// Shared by exit and by openBattle, which replaces an open battle. The entry survives it, and the
// final event goes out when views and listeners are gone.
void BattleManager::closeBattle() {
    viewsOpen_ = awaitsReply_ = _replayBattle = BattleStatus::get().isBattle = false;
    // A request that sendSoon has queued must not go out for a battle that is closed.
    Scheduler::get().unschedule(requestTimer_);
    Scheduler::get().unschedule(coverTimer_);
    BattleStage::get().closeViews();
    BattleResultManager::get().uninit();
    BattleLogic::get().uninit();
    battleListeners_.clear();
    postEvent(event::Battle_CompletelyExit{PveData::get()._lastBattleHardStageID});
}

void BattleManager::exit() {
    // Read first, because closeBattle clears awaitsReply_.
    const bool coverWaits = awaitsReply_ && Prompts::get().isLoadingCoverShown();
    _battleData.reset();
    _isPlayLocal = false;
    closeBattle();
    BattleStage::get().cleanCache();
    if (coverWaits) Prompts::get().hideLoadingCover({});
}

void BattleManager::giveUp(std::string_view reason) {
    // This class's own listener answers with exit, which clears the entry and closes the battle.
    postEvent(event::Battle_Exit{});
    if (!reason.empty()) flyWord(reason);
    // exit opens the doors only while a reply is awaited. After a refusal showStart has already
    // cleared that flag, so they are opened here.
    if (Prompts::get().isLoadingCoverShown()) Prompts::get().hideLoadingCover({});
}

// A battle that already plays in the open goes on without the server. Only one that awaits a
// reply, or is still behind the doors, is given up.
void BattleManager::onSocketFailure() {
    const bool underWay = _battleData || viewsOpen_;
    if (awaitsReply_ || (underWay && Prompts::get().isLoadingCoverShown())) giveUp();
}

void BattleManager::sendSoon(std::function<void()> send) {
    // Set now and not when the request leaves, so that a connection lost during the short delay
    // still ends the battle.
    awaitsReply_ = true;
    requestTimer_ = Scheduler::get().scheduleOnce(std::move(send), kNextMoment);
}

void BattleManager::onEnter(const event::Battle_Enter& entry) {
    pb::DceBattleStart request = requestOf(entry);
    if (entry.rank) request.set_rank(*entry.rank);
    if (entry.selfrank) request.set_selfrank(*entry.selfrank);
    lastWasSweep_ = false;
    reportStageEntry(request);

    if (entry.type == BATTLE_TYPE_TOURNAMENT) {
        // An empty seat is taken without a fight, so nothing is shown before the reply.
        _musicName = AudioManager::get().getMusicName();
        // The callback is stored, not run, because it is due only if the seat turns out to be
        // defended; openTournamentSeat takes it from here.
        _battleData = Entry{request, entry.cb};
        arm();
        awaitsReply_ = true;
        return sendRequest(request);
    }
    // The order is doors shut, callback, scene and listeners, then the request. A reply can
    // therefore not arrive before there is something to show it.
    enterCovered({request}, [this, request, cb = entry.cb] {
        if (cb) cb();
        openBattle();
        sendSoon([request] { sendRequest(request); });
    });
}

void BattleManager::fightAgain() {
    if (!viewsOpen_) return;
    // The result screen goes once the doors have shut over it, and the scene has no exit of its own.
    if (!_battleData || !_battleData->request) return giveUp();
    lastWasSweep_ = false;
    reportStageEntry(*_battleData->request);
    // Views and listeners stay as they are, so only the flag has to be raised for onDseBattleStart
    // to accept the new record.
    awaitsReply_ = true;
    // The request is copied, as an exit may clear _battleData before the doors have shut.
    cover([request = *_battleData->request] {
        BattleStage::get().cleanCache();
        sendRequest(request);
    });
}

// Runs without doors or scene and leaves awaitsReply_ untouched. Two listeners wait for the result
// and for a refusal, and whichever is answered first cancels both.
void BattleManager::sweep(const event::Battle_Sweep& entry) {
    lastWasSweep_ = true;
    const pb::DceBattleStart request = requestOf(entry);
    NetMessageSystem& net = NetMessageSystem::get();
    sweepListener_ = net.listen<pb::DseBattleStartBySweep>([this](const pb::DseBattleStartBySweep& reply) {
        sweepListener_.cancel();
        sweepRefusalListener_.cancel();
        postEvent(event::Battle_Sweep_Result{&reply});
        checkBattleData(reply);
    });
    // A sweep that the server turns down before any run is answered with a start record that says why. No battle is
    // open, so none closes.
    sweepRefusalListener_ =
        net.listen<pb::DseBattleStart>([this, type = request.type()](const pb::DseBattleStart& reply) {
            // Passes over accepted records, those of another type, and those that belong to a
            // battle awaiting its own reply.
            if (reply.result() == 0 || reply.type() != type || awaitsReply_) return;
            sweepListener_.cancel();
            sweepRefusalListener_.cancel();
            if (const std::string text = refusalOf(reply); !text.empty()) flyWord(text);
        });
    Scheduler::get().scheduleOnce([request] { sendRequest(request); }, kNextMoment);
}

// The server also pushes start records, of battles that it fights in the background.
void BattleManager::onDseBattleStart(const pb::DseBattleStart& reply) {
    // The boss check comes before the awaitsReply_ test because it must also take a record that a
    // battle is waiting for. Other records are shown only when one was asked for.
    if (reply.type() == BATTLE_TYPE_CAMPBATTLE || takeHostedBossBattle(reply) || !awaitsReply_) return;
    showStart({reply});
}

// Returns true when the record needs no scene: an accepted world boss battle while _isAutoBat is
// set. Refusals return false and take the usual way.
bool BattleManager::takeHostedBossBattle(const pb::DseBattleStart& reply) {
    WorldBossData& boss = WorldBossData::get();
    if (reply.result() != 0 || reply.type() != BATTLE_TYPE_WORLDBOSS || !boss._isAutoBat) return false;
    // The boss's model hears the same message, and takes the gold. Only a battle that was asked for is left hanging.
    if (awaitsReply_ && _battleData && _battleData->request && _battleData->request->type() == reply.type()) giveUp();
    return true;
}

void BattleManager::showStart(BattleStart start) {
    _dseBattleStart = std::move(start);
    // Taken from the member after the move, so the pointer that Battle_Start_Info carries refers
    // to the kept record and not to the argument.
    const pb::DseBattleStart& record = _dseBattleStart.message;
    dumpBattleMessage(record, "bat_BattleStart.txt");
    awaitsReply_ = _replayBattle = false;
    if (record.result() != 0) return refuse(record);

    BattleStatus::get().isBattle = true;
    // No views are open on first entry. When the fight is repeated they are, and the record goes
    // to the open scene like the others.
    if (record.type() == BATTLE_TYPE_TOURNAMENT && !viewsOpen_) return openTournamentSeat();
    if (record.type() == BATTLE_TYPE_TOURNAMENT_REPLAY && record.empty()) return giveUp();
    postEvent(event::Battle_Start_Info{&record});
    // A battle opened from chat changes neither the last stage nor what checkBattleData handles.
    if (isShareBattle()) return;
    if (record.type() == BATTLE_TYPE_STAGE && record.has_targetid()) {
        PveData::get()._lastBattleStageID = checkint(record.targetid());
    }
    checkBattleData(record);
}

void BattleManager::refuse(const pb::DseBattleStart& reply) {
    giveUp(refusalOf(reply));
}

// Type 4 with code 7 looks up battleResult_4_7; after a sweep, battleResult_4_7_sweep is preferred
// if the tables hold it. A boss that died during the activity has a text of its own, ahead of
// both.
std::string BattleManager::refusalOf(const pb::DseBattleStart& reply) const {
    const bool bossGone =
        reply.type() == BATTLE_TYPE_WORLDBOSS && reply.result() == WorldBossData::WORLDBOSS_ERROR_NOTSTART;
    if (bossGone && WorldBossData::get().isBossDeadAtActivity()) return getLang("活动已结束");
    const std::string key = fmt::format("battleResult_{}_{}", reply.type(), reply.result());
    const std::string sweepKey = key + "_sweep";
    return refusalText(lastWasSweep_ && hasLang(sweepKey) ? sweepKey : key);
}

// A code that the language tables do not word ends the battle without a toast.
std::string BattleManager::refusalText(const std::string& key) {
    return hasLang(key) ? getLang(key) : std::string();
}

void BattleManager::openTournamentSeat() {
    const pb::DseBattleStart& record = _dseBattleStart.message;
    TournamentData::get().dsePickupPos(record);
    TournamentData::get().delayUpdate(!record.empty());
    // The seat was empty: the exit undoes arm and the battle flag, and the doors were never shut.
    if (record.empty()) return postEvent(event::Battle_Exit{});
    cover([this] {
        // An exit while the doors were shutting has cleared the entry.
        if (!_battleData) return giveUp();
        // Taken out before it runs, so it runs once although the entry stays for "again".
        if (const auto cb = std::exchange(_battleData->cb, nullptr)) cb();
        openViews();
        // showStart returned before posting this, since there was no scene to hear it until now.
        postEvent(event::Battle_Start_Info{&_dseBattleStart.message});
    });
}

}  // namespace zorvy
