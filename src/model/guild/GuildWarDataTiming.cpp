// Keeping the clock right, asking for data when a step begins, and the main menu's entry.

#include "core/Scheduler.h"
#include "core/events/AppEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "net/HeartBeatManager.h"

namespace zorvy {
namespace {

// In seconds, which gives about sixty ticks a second. The gates in tick let through only those
// that have work to do.
constexpr double kTickInterval = 0.016;
/// The server may need a moment to match the guilds, so the client asks a second time.
constexpr double kSecondRequestDelay = 2;
/// The client's clock is rounded to the second: as it reads the first round's start, the server may still count the
/// last second of registration, and would name no opponent.
constexpr double kFirstRoundDelay = 1;
constexpr double kDelaysAfterReturn[] = {0.2, 1.5};
constexpr double kDelayAfterSwitches = 1;
constexpr double kFirstIconDelay = 2;
constexpr int kNearRegistration = 10;

}  // namespace

void GuildWarData::hearClockEvents() {
    registerEventListener<event::Another_Day_Real>([this] { onNewDay(); });
    registerEventListener<event::BaseScene_Done>([this] {
        sceneReady_ = true;
        chooseSeason(Time::getTime());
        startTita();
        syncTime(Sync::Quietly);
    });
    registerEventListener<event::UpdateLARedFlag>([this] { onActivityDots(); });
    registerEventListener<event::FunctionSwitch>([this] {
        // Switch events before the scene is ready leave no trace. The first one after that only
        // sets the flag, and from the second on a sync follows.
        if (sceneReady_ && std::exchange(switchesHeard_, true)) syncLater(kDelayAfterSwitches, Sync::WithRequests);
    });
    registerEventListener<event::Notice_MainUI_Check>([this] {
        if (!HeartBeatManager::get().getCountDownTime()) return;
        stopTita();
        startTita();
        for (const double delay : kDelaysAfterReturn) syncLater(delay, Sync::Quietly);
    });
}

void GuildWarData::startTita() {
    // Keeps a second timer from starting beside a running one when BaseScene_Done comes again.
    if (!Scheduler::get().isScheduled(tickTimer_))
        tickTimer_ = Scheduler::get().schedule([this] { tick(); }, kTickInterval);
}

void GuildWarData::stopTita() {
    Scheduler::get().unschedule(tickTimer_);
}

void GuildWarData::tick() {
    if (!secondGate_.pass()) return;

    if (countGate_.pass()) {
        const Expiry expiry = countSecond();
        // Must run before syncTime, which places the war anew and may change the stage tested
        // here.
        if (expiry == Expiry::Stage && _cdNextSeason == 0 && _curStage == WARSTEP::FREE) ownMap.nodes.clear();
        if (expiry != Expiry::Nothing) syncTime(Sync::WithRequests);
    }
    announce(News::time_update);
}

void GuildWarData::syncLater(double delay, Sync kind) {
    Scheduler::get().scheduleOnce([this, kind] { syncTime(kind); }, delay);
}

void GuildWarData::syncTime(Sync kind) {
    synced_ = true;
    const std::int64_t now = Time::getTime();
    // Stage and step are saved before placeAt, so that the code below can tell what has changed.
    const WARSTEP oldStage = _curStage;
    const WARSTEP oldStep = _curStep;
    placeAt(now, !_pkgChampion.championlist().empty());
    countGate_.hold();

    // What the server said of an opponent while the guilds registered names none for the first round: until that
    // round's own answer comes, the opponent is unknown rather than a bye.
    if (oldStage == WARSTEP::JOIN && _curStage == WARSTEP::PICKUP) {
        _pkgGuildWarEnemyData.Clear();
        // Creates an empty guild entry, which makes has_guilddata true. The check further down
        // therefore does not send its own request ahead of the delayed one.
        _pkgGuildWarEnemyData.mutable_guilddata();
        enemyMap = {};
        enemyAsked_ = true;
        Scheduler::get().unschedule(firstRoundAsk_);
        firstRoundAsk_ = Scheduler::get().scheduleOnce(
            [this] {
                firstRoundAsk_ = {};
                reqEnemyData(Asker::Clock);
            },
            kFirstRoundDelay);
    }
    if (!enemyChecked_ && _curStage > WARSTEP::JOIN) {
        if (!_pkgGuildWarEnemyData.has_guilddata()) {
            // Set before the request, so this check sends it once and not at each sync.
            enemyChecked_ = true;
            reqEnemyData(Asker::Clock);
        } else if (oldStage == WARSTEP::FREE) {
            announce(News::EnemyData_update);
        }
    }
    // As long as the members have not arrived, a sync asks again even within the same step, so a
    // lost answer is made up for.
    if (kind == Sync::WithRequests && (_curStep != oldStep || !membersArrived_)) requestAfterStep();
    lookAhead(now);
    checkShowQuickTime();
    announce(News::synctime);
}

void GuildWarData::requestAfterStep() {
    reqGuildWarData(Asker::Clock);
    if (_curStage >= WARSTEP::PICKUP) {
        reqSelfMemberData(Asker::Clock);
        reqEnemyData(Asker::Clock);
        announce(News::War_buyCnt);
    }
    if (_curStage == WARSTEP::UPGRADE) reqPlayoff(Asker::Clock);

    // Replaces a second request that is still waiting, so two quick changes of step lead to one
    // late round of requests.
    Scheduler::get().unschedule(delayedRequest_);
    delayedRequest_ = Scheduler::get().scheduleOnce(
        [this] {
            reqSelfMemberData(Asker::Clock);
            reqEnemyData(Asker::Clock);
            reqPlayoff(Asker::Clock);
        },
        kSecondRequestDelay);
}

void GuildWarData::onNewDay() {
    // Reset before syncTime, which ends by working out the icon from this count.
    _pkgGuildWarData.set_worship(0);
    // Holds on both sides of the start: 9 seconds before or after it asks, 10 seconds does not.
    if (std::abs(WARTIME.applyStart - Time::getTime()) < kNearRegistration) reqSelfMemberData(Asker::Clock);
    syncTime(Sync::Quietly);
    announce(News::update_Worship_Success);
}

void GuildWarData::onActivityDots() {
    _showQuickForWorship = _isGuildJoin = LimitActivityData::get().getActivityTips(ActivityType::TYPE_GuildWar);
    if (std::exchange(dotsHeard_, true)) {
        checkShowQuickTime();
    } else {
        Scheduler::get().scheduleOnce([this] { checkShowQuickTime(); }, kFirstIconDelay);
    }
}

void GuildWarData::checkShowQuickTime() {
    // syncTime calls this method in turn. That ends after one round, because it sets synced_
    // first.
    if (!synced_) syncTime(Sync::Quietly);
    setQuickIcon(wantsQuickIcon());
}

// Without a guild there is no icon. The free stage shows it for worship only, the pickup stage
// only with _isGuildJoin set, and the other stages show it regardless.
bool GuildWarData::wantsQuickIcon() const {
    if (!GuildInfo::isGuildId(GuildInfo::get().getSelfID())) return false;

    const bool mayWorship = _pkgGuildWarData.has_worship() && _pkgGuildWarData.worship() == 0;
    if (_curStage == WARSTEP::FREE) return _isWorship && (mayWorship || _showQuickForWorship);
    return _curStage != WARSTEP::PICKUP || _isGuildJoin;
}

void GuildWarData::setQuickIcon(bool show) {
    if (show) {
        postEvent(event::GuildWar_Icon_Show{});
    } else {
        postEvent(event::GuildWar_Icon_Hide{});
    }

    LimitActivityData& activities = LimitActivityData::get();
    // onActivityDots reads these same tips, so what is written here becomes _isGuildJoin and
    // _showQuickForWorship at the next UpdateLARedFlag.
    if (activities.getActivityTips(ActivityType::TYPE_GuildWar) != show)
        activities.setActivityTips(ActivityType::TYPE_GuildWar, show);
}

}  // namespace zorvy
