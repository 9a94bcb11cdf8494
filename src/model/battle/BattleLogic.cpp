/*
 * Plays a battle record as a chain of events. The scene's signal and a record's together start it;
 * then the actions of each round are posted one at a time, and an action ends when its targets
 * have reported back. The cursor holds the place in the record, and its guards drop signals that
 * come out of turn. Stopping clears cursor and timers, after which both start signals are needed
 * again.
 */
#include "model/battle/BattleLogic.h"

#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Tutorial.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/scene/Director.h"
#include "model/battle/BattleDump.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleStage.h"
#include "model/battle/BattleTimer.h"
#include "routes/BattleRoutes.h"
#include "routes/Router.h"

namespace zorvy {

namespace {

constexpr std::array<float, 3> BATTLE_SPEED{1.2f, 1.5f, 1.8f};
constexpr double kIntroDelay = 1;
constexpr double kPlayDelay = .6;
constexpr double kAttackDelay = .1;

bool isSpeedLevel(int level) {
    return level >= 1 && level <= std::ssize(BATTLE_SPEED);
}

}  // namespace

// Level 3 reads index 2, or 1.8. A level out of range, such as 0 or 4, gets 1.2, whereas setSpeed
// ignores it.
float BattleLogic::speedFactor(int level) {
    return BATTLE_SPEED[isSpeedLevel(level) ? level - 1 : 0];
}

void BattleLogic::init() {
    using namespace event;
    // Without this, a second init would register each listener twice.
    uninit();
    registerNetListener<pb::DseBattleInfo>([this](const pb::DseBattleInfo& reply) {
        dumpBattleMessage(reply, "bat_BattleInfo.txt");
        takeRecord(reply.info());
    });
    registerEventListener<Battle_PlayLocal_Data>([this](const Battle_PlayLocal_Data& local) {
        dumpBattleMessage(*local.info, "bat_BattleInfo2.txt");
        takeRecord(*local.info);
    });
    registerEventListener<Battle_Start>([this](const Battle_Start& signal) { onStartSignal(signal.fleetsStand); });
    registerEventListener<Battle_Speed_Init>([this](const Battle_Speed_Init& speed) {
        if (isSpeedLevel(speed.level)) _battleSpeed = speed.level;
    });
    registerEventListener<Battle_Speed_Set>([this](const Battle_Speed_Set& speed) { setSpeed(speed.level); });
    registerEventListener<Battle_Play_Round>([this] { playRound(); });
    registerEventListener<Battle_Play_Action>([this] { playAction(); });
    registerEventListener<Battle_Play_Attack_End>([this] { onAttackEnd(); });
    registerEventListener<Battle_End>([this] {
        stop();
        restoreSpeedAndMusic();
    });
    registerEventListener<Battle_Schedule>(
        [this](const Battle_Schedule& timer) { schedule(timer.fInterval, timer.nHandler); });
    registerEventListener<Battle_Replay>([] { postEvent(Battle_Start{}); });
    registerEventListener<Battle_Start_Anim_End>([this] {
        postEvent(Battle_Speed_Set{_battleSpeed});
        schedule(kPlayDelay, [this] { startPlay(); });
    });
    registerEventListener<Battle_Show_Statistic>([this] {
        if (_damageList) open(route::BattleStatistic{});
    });
    registerEventListener<Battle_Show_ShareView>([] { open(route::BattleShare{}); });
}

void BattleLogic::uninit() {
    // Comes first because stop clears the cursor that started reads, and because the speed event
    // needs this class's own listener, which goes below. After Battle_End the cursor is already
    // clear, so nothing is restored twice.
    if (started()) restoreSpeedAndMusic();
    stop();
    unregisterListeners();
}

void BattleLogic::stop() {
    for (TimerId& timer : timers_) Scheduler::get().unschedule(timer);
    timers_.clear();
    cursor_ = {};
    ++stops_;
}

// The slowest battle speed stays in force on every screen afterwards.
void BattleLogic::restoreSpeedAndMusic() {
    postEvent(event::Battle_Speed_Set{1});
    postEvent(event::Battle_Music_End{});
}

void BattleLogic::schedule(double seconds, std::function<void()> step) {
    Scheduler& scheduler = Scheduler::get();
    // Timers that have run are dropped, so the list does not grow with the length of the battle.
    std::erase_if(timers_, [&scheduler](TimerId timer) { return !scheduler.isScheduled(timer); });
    timers_.push_back(scheduler.scheduleOnce(std::move(step), seconds));
}

void BattleLogic::setSpeed(int level) {
    if (!isSpeedLevel(level)) return;
    // _battleSpeed keeps the chosen level, so the reset to level 1 at a battle's end does not
    // forget it.
    appliedSpeed_ = level;
    Director::get().setTimeScale(speedFactor(level));
}

void BattleLogic::takeRecord(const pb::BattleInfo& record) {
    // The cursor points into the record that is playing.
    if (started()) return;
    // Copied because the cursor and the delayed attack point into it after this call has returned.
    _battleInfo = record;
    BattleStage::get().preloadSkills(_battleInfo);
    postEvent(event::Battle_Start{});
}

void BattleLogic::onStartSignal(bool fleetsStand) {
    if (started()) return;
    (fleetsStand ? cursor_.fleetsStand : cursor_.recordHeard) = true;
    // The first of the two signals ends here; the second, in either order, starts the battle.
    if (!started()) return;
    if (!_battleInfo.roundlist().empty()) {
        _damageList = damageShown(_battleInfo, BattleManager::get()._dseBattleStart.message);
    }
    BattleManager::get().onCoverOpening();
    // A stop while the doors open raises the count, say from 4 to 5, and the callback, which holds
    // 4, does nothing.
    Prompts::get().hideLoadingCover([this, stops = stops_] {
        if (stops != stops_) return;
        postEvent(event::Battle_UI_Round{1});
        postAfterBattleDelay(kIntroDelay, event::Battle_Start_Anim{});
        postEvent(event::Battle_Music_Start{});
    });
}

void BattleLogic::startPlay() {
    // Set before the tutorial's return, or playRound would drop the Battle_Play_Round that it
    // raises later.
    cursor_.playing = true;
    postEvent(event::Battle_Hide_Icon{});
    if (paused_ && Tutorial::get().isFirstBattle()) return postEvent(event::Guide_Next{});
    postAfterBattleDelay(kNextMoment, event::Battle_Play_Round{});
}

void BattleLogic::playRound() {
    if (!cursor_.playing || cursor_.action) return;
    // A loop passes over empty rounds, of which a record may hold more than the stack could nest.
    do {
        if (cursor_.nextRound == _battleInfo.roundlist_size()) {
            cursor_.playing = false;
            return postAfterBattleDelay(_battleSpeed, event::Battle_End{});
        }
        cursor_.round = &_battleInfo.roundlist(cursor_.nextRound++);
        // nextRound has already moved on, so index 0 shows as round 1. If a listener stops the
        // battle here, round becomes null, which is why the loop tests playing first.
        postEvent(event::Battle_UI_Round{cursor_.nextRound});
    } while (cursor_.playing && cursor_.round->actionlist().empty());
    cursor_.nextAction = 0;
    postEvent(event::Battle_Play_Action{});
}

void BattleLogic::playAction() {
    if (!cursor_.playing || !cursor_.round || cursor_.action) return;
    if (cursor_.nextAction == cursor_.round->actionlist_size()) return postEvent(event::Battle_Play_Round{});
    const pb::BattleAction* action = &cursor_.round->actionlist(cursor_.nextAction++);
    // Blocks playRound and playAction until onAttackEnd clears it, so a repeated signal cannot
    // skip an action.
    cursor_.action = action;
    cursor_.attackEnds = 0;
    postEvent(event::Battle_Active_Tank{action});
    schedule(kAttackDelay, [this, action] {
        // Without a target nobody would ever report.
        if (action->targetlist().empty()) return onAttackEnd();
        postEvent(event::Battle_Play_Attack{action});
    });
}

void BattleLogic::onAttackEnd() {
    // With three targets, two reports return and the third goes on. With none, the single call
    // counts 1, which is not below 0, and passes.
    if (!cursor_.action || ++cursor_.attackEnds < cursor_.action->targetlist_size()) return;
    const pb::BattleAction* action = std::exchange(cursor_.action, nullptr);
    postEvent(event::Battle_Unactive_Tank{action});
    if (action->selflist().empty() && action->enemylist().empty()) {
        postAfterBattleDelay(kNextMoment, event::Battle_Play_Action{});
    } else {
        // Nothing schedules the next action here: it waits for a Battle_Play_Action raised
        // elsewhere.
        postAfterBattleDelay(kNextMoment, event::Battle_Resever_Up{action});
    }
}

}  // namespace zorvy
