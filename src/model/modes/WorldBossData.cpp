/*
 * Keeps the phase of a daily event by joining two sources, a countdown run by the tick and the
 * status sent by the server. tick() leads through countPhase() to syncTime() at each boundary, and
 * syncTime() sets the phase anew from the clock, updates the icon and may send requests. Their
 * replies arrive in onInitData() and onJoiner(), and onInitData() calls syncTime() again if the
 * server's step is new or differs from the local one. It passes that step along, so that a reply
 * and a request cannot call each other forever. Screens learn of changes through posted events.
 */
#include "model/modes/WorldBossData.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "core/BattleStatus.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/modes/Resync.h"
#include "model/player/PlayerData.h"
#include "protocol/battle.pb.h"
#include "tables/WorldBossTables.h"

namespace zorvy {
namespace {

using Kind = event::WorldBossView::Kind;

constexpr int kDefaultReadyTime = 300;
constexpr int kRankRefreshPeriod = 3;
// The check made while the boss gets ready counts too, which then leaves three for a server that
// is late with the start.
constexpr int kMostChecks = 4;
constexpr int kBackgrounds = 11;
constexpr int kRankedPlaces = 50;

void announce(Kind kind) {
    postEvent(event::WorldBossView{kind});
}

int secondOfDay(int hour, int minute) {
    return hour * kSecondsPerHour + minute * kSecondsPerMinute;
}

/// Of a text such as "21:00".
int secondOfDay(const std::string& text) {
    std::vector<int> parts = splitNumbers(text, ':');
    // A missing minute becomes 0 and further parts are dropped, so "21" gives 75600 and "21:30:15"
    // gives 77400.
    parts.resize(2);
    return secondOfDay(parts[0], parts[1]);
}

// Sets the number and its text together, cut to the minute: 9:05:40 gives 32700 and "9:05".
void takeHour(std::int64_t time, int& second, std::string& text) {
    const Date date = Time::GetDateFormat(time);
    second = secondOfDay(date.hour, date.min);
    text = fmt::format("{}:{:02}", date.hour, date.min);
}

}  // namespace

WorldBossData::WorldBossData() : hours_{settings().starttime, settings().endtime} {
    // These are set in the body because both members are declared before hours_, and an
    // initializer for them would read texts not yet constructed.
    TIME_START = secondOfDay(hours_.start);
    TIME_END = secondOfDay(hours_.end);
    // One of one gives a full health bar and a divisor other than zero until the first status
    // arrives.
    _pkgInit.set_bosshp(1);
    _pkgInit.set_bosshpmax(1);
}

const WorldBossTemplate& WorldBossData::settings() {
    return WorldBossTemplate::findOrBlank(1);
}

int WorldBossData::readyTime() {
    return settings().readytime.value_or(kDefaultReadyTime);
}

void WorldBossData::init() {
    registerNetListener(&WorldBossData::onInitData);
    registerNetListener(&WorldBossData::onJoiner);
    registerNetListener(&WorldBossData::onDseWorldBossIntensify);
    registerNetListener(&WorldBossData::onDseWorldBossRelive);
    registerNetListener(&WorldBossData::onDseWorldBossAuto);
    registerNetListener(&WorldBossData::onDseWorldBossAutoStatus);
    registerNetListener(&WorldBossData::onDseBattleStart);
    registerEventListener<event::BaseScene_Done>([this] { onSceneReady(); });
    registerEventListener<event::Notice_MainUI_Check>(
        [this] { resyncAfterReturn([this] { syncTime(Time::getTime()); }); });
}

void WorldBossData::onSceneReady() {
    reqInitData(true);
    reqAutoBatState();
    startTita();
}

void WorldBossData::reqInitData(bool onlySend) {
    sendRequest(pb::DceWorldBossStatus{}, {.onlySend = onlySend});
}

void WorldBossData::reqJoiner(bool onlySend) {
    sendRequest(pb::DceWorldBossJoiner{}, {.onlySend = onlySend});
}

void WorldBossData::askAgain() {
    reqInitData(true);
    reqJoiner(true);
}

void WorldBossData::startTita() {
    // The scene event can come many times in a run, and the guard keeps a second timer from being
    // added.
    if (!Scheduler::get().isScheduled(tick_)) tick_ = Scheduler::get().schedule([this] { tick(); }, kTickInterval);
    checkClearCD();
}

void WorldBossData::tick() {
    if (!gate_.pass()) return;
    if (phaseGate_.pass()) countPhase();
    cooldown_.tick();
    announce(Kind::time_update);
}

void WorldBossData::countPhase() {
    --phaseCountdown_;
    --windowCountdown_;
    // With 300 seconds of ready time, this turns true when the countdown reaches 300. syncTime()
    // then moves the step from None to CD, which ends the condition.
    const bool getsReady = _curStep == STEP::None && phaseCountdown_ <= readyTime();
    // After an early kill the phase counts towards tomorrow while the window still runs out today,
    // so both have to be watched.
    if (getsReady || phaseCountdown_ <= 0 || windowCountdown_ <= 0) syncTime(Time::getTime());
    if (serverStep() == STEP::Start && phaseCountdown_ % kRankRefreshPeriod == 0) askAgain();
}

void WorldBossData::syncTime(std::int64_t time, std::optional<STEP> steServer) {
    const STEP formerStep = _curStep;
    // Each boundary is taken a second late, so that the server has passed it when it is asked.
    placeClock(Time::GetDateFormat(time).secondOfDay() - 1);
    // The countdowns were just set for the current second. Counting them down within it would put
    // them a second ahead.
    phaseGate_.hold();
    showIcon();

    const std::int64_t day = Time::dayNumber(time);
    // A new day or a closed window starts a new count. Without the reset, a game left running
    // would have no checks left for the next event.
    if (std::exchange(checksOfDay_, day) != day || _curTimeFlag == TIME_FLAG::null) checks_ = 0;
    const bool check = isCheckDue(steServer);
    if (check) ++checks_;

    // Besides a due check, two cases ask the server: no status has come yet, or the step went
    // back, as from Start to None when the window closes. The comparison relies on the order of
    // the STEP values.
    if (check || !hasStatus_ || _curStep < formerStep) {
        announce(Kind::timeflag_chg);
        askAgain();
    }
}

void WorldBossData::placeClock(int second) {
    // At 22:00 with a start at 21:00 this is 86400 - 79200 + 75600 = 82800 seconds, or 23 hours.
    const int untilTomorrow = kSecondsPerDay - second + TIME_START;
    if (second < TIME_START) {
        const bool ready = second >= TIME_START - readyTime();
        _curStep = ready ? STEP::CD : STEP::None;
        _curTimeFlag = ready ? TIME_FLAG::cd : TIME_FLAG::null;
        phaseCountdown_ = windowCountdown_ = TIME_START - second;
    } else if (second < TIME_END) {
        // Inside the window the clock alone cannot tell a living boss from a dead one, so the
        // server's step decides. CD counts as Start here, since the server may lag behind.
        const bool over = serverStep() == STEP::End || serverStep() == STEP::None;
        _curStep = over ? STEP::End : STEP::Start;
        _curTimeFlag = TIME_FLAG::start;
        windowCountdown_ = TIME_END - second;
        phaseCountdown_ = over ? untilTomorrow : windowCountdown_;
    } else {
        _curStep = STEP::None;
        _curTimeFlag = TIME_FLAG::null;
        phaseCountdown_ = windowCountdown_ = untilTomorrow;
    }
}

// The server is asked once as the boss gets ready, and a few times more while it lags behind the start.
bool WorldBossData::isCheckDue(std::optional<STEP> steServer) const {
    // A reply never causes a check in this phase, and the count allows one. In the start phase, a
    // call without a status is treated like a status of CD.
    if (_curTimeFlag == TIME_FLAG::cd) return !steServer && checks_ == 0;
    return _curTimeFlag == TIME_FLAG::start && steServer.value_or(STEP::CD) == STEP::CD && checks_ < kMostChecks;
}

void WorldBossData::checkClearCD() {
    if (!_pkgJoiner.has_challengetime()) return;
    const std::int64_t next = _pkgJoiner.challengetime();
    // The same record can arrive many times, and just a later challenge time starts the cool-down.
    // A repeated one would otherwise bring back a cool-down that the player has cleared.
    if (next <= std::exchange(lastChallengeTime_, next)) return;
    cooldown_.set(saturate(static_cast<double>(next) - static_cast<double>(Time::getTime()) + 1), settings().cooldown);
}

std::string WorldBossData::getRankDesc(int rank) {
    return rank < 1 || rank > kRankedPlaces ? getLang("未上榜") : std::to_string(rank);
}

bool WorldBossData::isShowFireUp() const {
    return _curStep == STEP::CD || (_curStep == STEP::Start && bossAlive_);
}

bool WorldBossData::isIconShown() const {
    const WorldBossTemplate& boss = settings();
    const PlayerData& player = PlayerData::get();
    return _curTimeFlag != TIME_FLAG::null && isEnabledActivity() && player.level >= boss.minlevel &&
           player.getServerStartDays() >= boss.openday;
}

void WorldBossData::showIcon() {
    const bool shown = isIconShown();
    // The stored flag turns repeated calls into one event per change.
    if (shown == std::exchange(iconShown_, shown)) return;
    if (shown) return postEvent(event::WorldBoss_Icon_Show{});
    postEvent(event::WorldBoss_Icon_Hide{});
}

bool WorldBossData::isBossDeadAtActivity() const {
    // A named killer tells a boss that was defeated from an event that ended in another way.
    return serverStep() == STEP::End && _curTimeFlag == TIME_FLAG::start && !_pkgInit.killer().empty();
}

bool WorldBossData::isEnabledActivity() {
    const pb::FuncSwitchData* entry = LimitActivityData::get().GetLimitActivityDataByGroup(SwitchGroup::WorldBoss);
    return entry && entry->enable();
}

void WorldBossData::onInitData(const pb::DseWorldBossStatus& status) {
    hasStatus_ = true;
    const STEP former = serverStep();
    // Has to run before the status is stored, because it compares the new hours with the stored
    // ones. The syncTime() call below then works with the new window.
    takeHours(status);
    _pkgInit = status;
    const STEP step = serverStep();
    if (!status.player().empty()) _hasLastBat = true;
    takeCounterType(status.buffid());
    // The server heals the boss only when it appears.
    if (step == STEP::CD) _pkgInit.set_bosshp(status.bosshpmax());
    // In CD the health was just refilled, so a boss that is about to appear counts as alive even
    // if the status still carries the health of its last defeat.
    bossAlive_ = (step == STEP::CD || step == STEP::Start) && _pkgInit.bosshp() > 0;
    if (step != former || step != _curStep) syncTime(Time::getTime(), step);

    const bool died = step == STEP::End && former == STEP::Start;
    // Two changes count as an end: from Start to End, which is a kill, and from any other step to
    // None.
    _isWorldBossEnded = died || (step == STEP::None && former > STEP::None);
    // One background serves a whole event: it is drawn at the first status and again whenever an
    // event ends.
    if (_battleBgId == -1 || _isWorldBossEnded) _battleBgId = Random::get().integer(1, kBackgrounds);
    if (_isWorldBossEnded && BattleStatus::get().isBattle) _needShowEnded = true;
    if (died) onBossDied();

    if (step != former) announce(Kind::status_chg);
    announce(Kind::rank_update);
}

void WorldBossData::takeHours(const pb::DseWorldBossStatus& status) {
    if (status.has_starttime() && status.starttime() != _pkgInit.starttime()) {
        takeHour(status.starttime(), TIME_START, hours_.start);
    }
    if (status.has_endtime() && status.endtime() != _pkgInit.endtime())
        takeHour(status.endtime(), TIME_END, hours_.end);
}

void WorldBossData::takeCounterType(int buffid) {
    // Two runs of buffs name the same four types.
    constexpr std::array kFirstBuffs{58, 521};
    constexpr std::array kTypes{ShipType::Carrier, ShipType::Battleship, ShipType::Cruiser, ShipType::Submarine};
    // A smaller number leaves the former type in place, while an unknown one from 58 on clears it.
    // For example, 59 is the second of the first run and gives Battleship, 523 gives Cruiser and
    // 70 gives none.
    if (buffid < kFirstBuffs.front()) return;
    _atkAddedOfTankType.reset();
    for (const int first : kFirstBuffs) {
        if (buffid >= first && buffid - first < std::ssize(kTypes)) _atkAddedOfTankType = kTypes[buffid - first];
    }
}

void WorldBossData::onBossDied() {
    askAgain();
    if (_isAutoBat) {
        if (_isAutoBatAnimPlaying) {
            _needShowEndedForAuto = true;
        } else {
            announce(Kind::autobat_bossDead);
        }
        // The server ends every hosting without a word.
        _isAutoBat = false;
        announce(Kind::autobat_stateUpdate);
    } else if (!BattleStatus::get().isBattle) {
        // The news of the end waits for the reply to the request above, so that onJoiner() has
        // stored the player's latest record before the screens show the result.
        endOwed_ = true;
    }
    announce(Kind::status_bossDead);
}

void WorldBossData::onJoiner(const pb::DseWorldBossJoiner& joiner) {
    // Taken before the record is replaced, as getBuffLv() reads from that record.
    const int formerLevel = getBuffLv();
    _pkgJoiner = joiner;
    checkClearCD();
    // Firepower belongs to one event, so a level reported outside it counts as zero.
    if (!isRunning()) _pkgJoiner.set_intensify(0);
    if (std::exchange(endOwed_, false)) announce(Kind::ended);
    announce(Kind::rank_update);
    if (!_pkgJoiner.has_intensify() || getBuffLv() != formerLevel) announce(Kind::buff_update);
}

}  // namespace zorvy
