/*
 * Keeps the client's picture of the knockout and feeds it from two sides. A tick counts the
 * current step down once a second and asks the schedule for the next step when the count runs out,
 * while the server's replies replace the seats, bracket, final and support lists. Each change is
 * told to the screens by a `TournamentView` event after the fields are set, so a listener reads
 * the new state. Requests check that state first, and replies may send a request again when the
 * server is not ready. `init` registers the reply handlers, and `startTita` starts the clock.
 */
#include "model/modes/TournamentData.h"

#include <algorithm>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/AppEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "model/modes/Resync.h"
#include "model/player/PlayerData.h"
#include "protocol/battle.pb.h"
#include "routes/Router.h"
#include "routes/TournamentRoutes.h"
#include "tables/BattleTypes.h"
#include "tables/ContestTables.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

using Kind = event::TournamentView::Kind;

constexpr int kTeams = 4;
// The bracket list holds 32 seats, then 16 and 8 winners, so the last four begin at index 32 + 16
// + 8 = 56.
constexpr int kFinalListStart = 56;
// Counts the first request too: after it, at most two more are sent for the same data.
constexpr int kAttempts = 3;

// In seconds.
constexpr double kRoundRequestDelay = 0.5;
constexpr double kRetryDelay = 2;
constexpr double kBattleOpeningDelay = 3;

constexpr int kClearDiamondsShort = 3;
constexpr int kSupportGoldShort = 6;

void announce(Kind kind) {
    postEvent(event::TournamentView{kind});
}

template <class Request, class Type>
void sendOfType(Type type, SendOptions options = {}) {
    Request request;
    request.set_type(static_cast<int>(type));
    sendRequest(request, options);
}

int secondOfDay(int hour, int minute) {
    return std::clamp(hour, 0, 23) * kSecondsPerHour + std::clamp(minute, 0, 59) * kSecondsPerMinute;
}

void askToPay(const char* title, const char* question, std::int64_t price, std::function<void()> onConfirm) {
    createDiagBase({.title = getLang(title),
                    .content = getLang(question),
                    .rightCallback = std::move(onConfirm),
                    .leftText = getLang("取消"),
                    .rightText = getLang("确定")},
                   {{std::to_string(price)}});
}

/// Every reply shares the first two codes.
void showRefusal(const char* tag, int res, std::map<int, std::string> texts = {}) {
    // `insert` leaves keys that are already there alone, so a caller's own text for code 1 or 2
    // would win over these.
    texts.insert({{1, getLang("未开启")}, {2, getLang("等级不足")}});
    showErrTips(tag, texts, res);
}

}  // namespace

void TournamentData::init() {
    registerNetListener(&TournamentData::onDseContestData);
    registerNetListener(&TournamentData::onDseChampionSupport);
    registerNetListener(&TournamentData::onDseContestFight);
    registerNetListener(&TournamentData::onDseClearContestCD);
    // The clock is read inside the inner lambda, so that each of the delayed runs uses the time as
    // it stands then and not the time of the return.
    registerEventListener<event::Notice_MainUI_Check>(
        [this] { resyncAfterReturn([this] { syncTime(Time::getTime()); }); });
}

void TournamentData::syncTime(std::int64_t time) {
    const TournamentSchedule::Moment now = schedule_.at(Time::GetDateFormat(time).secondOfDay());
    _timeCD = now.secondsLeft;
    // The count just worked out already covers this second. Without the hold, a tick later in the
    // same second would take one off again.
    countGate_.hold();
    if (std::exchange(_curStep, now.step) != now.step) announce(Kind::STEP_UPDATE);
}

void TournamentData::startTita() {
    // The next reply that carries the times makes `takeSchedule` work out the step anew, as the
    // step may have been derived from the design table's times until then.
    deriveAfterSchedule_ = true;
    // A second call while the tick runs must not schedule another one, since `tick_` can hold only
    // one id to stop.
    if (!Scheduler::get().isScheduled(tick_)) tick_ = Scheduler::get().schedule([this] { tick(); }, kTickInterval);
}

void TournamentData::stopTita() {
    Scheduler::get().unschedule(tick_);
}

void TournamentData::tick() {
    if (!gate_.pass()) return;
    // The order matters: the gate is asked first, so the count drops only in a second that
    // `syncTime` has not already settled. If it left 10 in second 100, a tick in that second keeps
    // 10 and the one in 101 makes it 9. At 0 the schedule gives the next step and its length.
    if (countGate_.pass() && --_timeCD <= 0) syncTime(Time::getTime());
    cooldown_.tick();
    announce(Kind::time_update);
}

std::string TournamentData::getStepName(std::optional<STEP> step) const {
    return TournamentSchedule::nameOf(step.value_or(_curStep));
}

TournamentData::Round TournamentData::getFightType(STEP step) {
    // Steps are named after the players who come through and rounds after those who enter, hence
    // `fight16` is the round of 32. Steps without a battle give `None`, which `reqFightData`
    // ignores.
    switch (step) {
        case STEP::fight16: return Round::Of32;
        case STEP::fight8: return Round::Of16;
        case STEP::fight4: return Round::Of8;
        case STEP::fightSemifinal: return Round::Semifinal;
        case STEP::fightFinal: return Round::Final;
        default: return Round::None;
    }
}

int TournamentData::START_HOUR() const {
    return schedule_.startOf(STEP::fightPickup) / kSecondsPerHour;
}

int TournamentData::START_MIN() const {
    // A start at second 70200 leaves 1800 after the whole hours, which is minute 30 of hour 19.
    return schedule_.startOf(STEP::fightPickup) % kSecondsPerHour / kSecondsPerMinute;
}

namespace {

const pb::ContestPlayerInfo& numbered(const TournamentData::Players& list, int number) {
    // Numbers start at 1 and the list at 0. A number out of range gets the shared blank message,
    // so callers need no check of their own; a reference into the list holds only until a reply
    // replaces that list.
    return number >= 1 && number <= std::ssize(list) ? list[number - 1] : pb::ContestPlayerInfo::default_instance();
}

}  // namespace

const pb::ContestPlayerInfo& TournamentData::bracketEntry(int number) const {
    return numbered(_pkgFightUpgrade, number);
}

const pb::ContestPlayerInfo& TournamentData::finalEntry(int number) const {
    return numbered(_pkgFightFinal, number);
}

std::optional<std::string> TournamentData::getValidUID(const pb::ContestPlayerInfo& entry) {
    return isValidUser(entry) ? std::optional(entry.uid()) : std::nullopt;
}

const pb::ChampionSupport& TournamentData::getSupportByUID(const std::string& uid) const {
    for (const pb::ChampionSupport& support : _pkgSupport) {
        if (support.supported().uid() == uid) return support;
    }
    return pb::ChampionSupport::default_instance();
}

int TournamentData::getTeamIdxByPos(int seat) {
    // Seats are dealt out to the teams in turn: 1 to 4 go to teams 1 to 4, and 5 is back in team
    // 1. A seat below 1 counts as seat 1.
    return (std::max(seat, 1) - 1) % kTeams + 1;
}

std::int64_t TournamentData::goldOf(int rewardId) {
    const PlayerData& player = PlayerData::get();
    // The base gold is scaled by the level and by that level's contest ratio. The level is widened
    // first, so that the product is formed in 64 bits.
    return mulDiv(ContestRewardTemplate::findOrBlank(rewardId).gold,
                  std::int64_t{player.level} * player.levelRow().contest, kRatioWhole);
}

void TournamentData::clearData() {
    _selfPos = 0;
    cooldown_.clear();
    _pkgFightPickup.clear();
    _pkgFightUpgrade.clear();
    _pkgFightFinal.clear();
    bracketAwaited_ = finalAwaited_ = false;
    _pkgSupport.clear();
    _pkgSelfSupported.clear();
    _selfIsV4 = false;
}

void TournamentData::startFightPickup() {
    clearData();
    announce(Kind::StartFightPickup);
}

void TournamentData::startFightUpgradePre() {
    clearData();
    announce(Kind::StartFightUpgradePre);
}

void TournamentData::reqData(DataKind kind) {
    // A request from outside starts a new series of attempts. The retry in `applyContestData`
    // sends directly instead of coming through here, or the count would never reach its limit.
    seatRetries_ = 0;
    sendOfType<pb::DceContestData>(kind, {.onlySend = kind == DataKind::Seats});
}

void TournamentData::SyncStepData(std::optional<double> delay) {
    if (!delay) return reqData(DataKind::Progress);
    Scheduler::get().scheduleOnce([this] { reqData(DataKind::Progress); }, *delay);
}

void TournamentData::reqFightData(Round round) {
    if (round == Round::None || _curMode == MODE::review) return;
    // The round and its count are set when the request goes out, not when it is scheduled, so a
    // reply that arrives during the delay is still matched with the round asked for before.
    const auto request = [this, round] {
        bracketRetries_ = 0;
        roundAsked_ = round;
        sendOfType<pb::DceContestFight>(round);
    };
    Scheduler::get().scheduleOnce(request, kRoundRequestDelay);
}

void TournamentData::reqPickup(int seat) {
    if (_selfPos > 0) return showTips(getLang("每个玩家只能占据1个席位"));
    if (cooldown_.isRunning()) return showTips(getLang("挑战冷却中"));
    const std::int64_t cost = goldOf(ContestRewardTemplate::kChallengeCost);
    // The price is fixed when the question is put, so the player is held to the sum shown. The
    // gold is compared only on confirmation, because it may change while the dialog is open.
    askToPay("挑战", "是否花费%s金币进行挑战?", cost, [this, seat, cost] {
        if (cost > PlayerData::get().gold) return showGoldDlg();
        reqPickupB(seat);
    });
}

void TournamentData::reqPickupB(int seat) {
    postEvent(event::Battle_Enter{.targetID = std::to_string(seat), .type = BATTLE_TYPE_TOURNAMENT});
}

void TournamentData::reqViewBattle(int battle) {
    postEvent(event::Battle_Enter{.targetID = std::to_string(battle), .type = BATTLE_TYPE_TOURNAMENT_REPLAY});
}

void TournamentData::reqClearCD_Pickup() {
    // Asked before the dialog and again on confirmation: the cool-down lasts 15 seconds at most
    // and may run out while the player decides, and then nothing should be paid.
    const auto isNeeded = [this] {
        if (!cooldown_.isRunning()) showTips(getLang("当前冷却时间已重置"));
        return cooldown_.isRunning();
    };
    if (!isNeeded()) return;
    if (PlayerData::get().cash < kClearCooldownPrice) return showPayDlg();
    askToPay("清除冷却", "是否花费%s钻石清除冷却时间?", kClearCooldownPrice, [this, isNeeded] {
        if (isNeeded()) reqClearCD_PickupB();
    });
}

void TournamentData::reqClearCD_PickupB() {
    sendRequest(pb::DceClearContestCD{});
}

void TournamentData::reqSupport(SupportKind kind, const std::string& uid) {
    if (_curMode == MODE::review) return;
    // A sync only reads, so it skips the checks below, which apply to backing a player. Backing
    // does not send from here either; it opens the support screen for that player.
    if (kind != SupportKind::Back) return reqSupportB(kind, uid);
    if (uid.size() < 2) return logWarning("reqSupport: no player to back: \"{}\"", uid);
    if (_curStep != STEP::chipin) return showTips(getLang("不在竞猜时间内"));
    if (_pkgSelfSupported.size() > 1) return showTips(getLang("已支持"));
    if (_selfIsV4) return showTips(getLang("4强玩家无法参与支持"));
    if (goldOf(ContestRewardTemplate::kSupportCost) > PlayerData::get().gold) return showGoldDlg();
    if (canOpen<route::TournamentSupport>()) open(route::TournamentSupport{uid});
}

void TournamentData::reqSupportB(SupportKind kind, const std::string& uid) {
    pb::DceChampionSupport request;
    request.set_type(static_cast<int>(kind));
    if (!uid.empty()) request.set_supported(uid);
    sendRequest(request, {.onlySend = kind == SupportKind::Sync});
}

void TournamentData::dsePickupPos(const pb::DseBattleStart& reply) {
    // The full 15 seconds start with the battle, without waiting for the next list, which
    // `delayUpdate` may hold back. Other kinds of battle leave the cool-down alone.
    if (reply.type() == BATTLE_TYPE_TOURNAMENT) cooldown_.set(kSeatCooldown, kSeatCooldown);
}

void TournamentData::delayUpdate(bool battleFollows) {
    holdNextList_ = battleFollows;
}

void TournamentData::onDseContestData(const pb::DseContestData& reply) {
    // The times are taken at once even if the list is held back, since the step must not lag
    // behind the battle's opening.
    if (reply.has_applytimehour()) takeSchedule(reply);
    if (std::exchange(holdNextList_, false)) {
        // The flag is already cleared, so the second pass goes on to apply the list. The lambda
        // copies the reply because it runs after this handler has returned. Taking the same times
        // twice moves nothing.
        Scheduler::get().scheduleOnce([this, reply] { onDseContestData(reply); }, kBattleOpeningDelay);
    } else {
        applyContestData(reply);
    }
}

void TournamentData::takeSchedule(const pb::DseContestData& reply) {
    schedule_.move(secondOfDay(reply.applytimehour(), reply.applytimemin()),
                   secondOfDay(reply.starttimehour(), reply.starttimemin()));
    if (std::exchange(deriveAfterSchedule_, false)) syncTime(Time::getTime());
}

void TournamentData::applyContestData(const pb::DseContestData& reply) {
    const Players players(reply.contestplayers().begin(), reply.contestplayers().end());
    if (reply.has_lastchampion()) _pkgLastChampion = reply.lastchampion();
    // A reply without players keeps the seats known so far, and the counts below are then made
    // from those.
    if (!players.empty()) _pkgFightPickup = players;
    if (reply.has_lastchallenge()) _lastBattleTime = reply.lastchallenge();
    _totoalgold = reply.totoalgold();
    // A battle 4 seconds ago leaves 15 - 4 = 11 seconds. A reply without a battle time reuses the
    // last one known.
    cooldown_.set(kSeatCooldown - (Time::getTime() - _lastBattleTime), kSeatCooldown);

    // Must be read before `countSeats`, which resets the player's seat; the comparison below tells
    // a lost seat from one never held.
    const bool wasSeated = _selfPos > 0;
    countSeats();
    if (_totoalJoin == 0 && _curStep == STEP::fightUpgradePre) {
        // The server may not have closed the pick-up yet.
        if (++seatRetries_ >= kAttempts) return;
        Scheduler::get().scheduleOnce([] { sendOfType<pb::DceContestData>(DataKind::Seats); }, kRetryDelay);
    }
    if (wasSeated && _selfPos == 0 && _curStep == STEP::fightPickup) {
        createDiagConfirm({.title = getLang("擂台赛"), .content = getLang("您被其他玩家击败，请重新挑战")}, {});
    }
    if (!players.empty()) takeBracket(players);

    const auto kind = static_cast<DataKind>(reply.type());
    if (kind == DataKind::Seats) announce(Kind::FightPickup);
    if (kind == DataKind::Progress) announce(Kind::SyncData);
}

void TournamentData::countSeats() {
    _selfPos = 0;
    _totoalJoin = 0;
    // The list may go on with the winners of later rounds, who also hold one of the 32 seats.
    // Stopping at the seats keeps them from being counted twice.
    for (int seat = 1; seat <= kSeats && seat <= std::ssize(_pkgFightPickup); ++seat) {
        const pb::ContestPlayerInfo& entry = _pkgFightPickup[seat - 1];
        if (!isValidUser(entry)) continue;
        ++_totoalJoin;
        if (entry.uid() == PlayerData::get().userid) _selfPos = seat;
    }
}

void TournamentData::takeBracket(Players bracket) {
    _pkgFightUpgrade = std::move(bracket);
    // A list of 56 entries or fewer does not reach the final, so the final's own list stays as it
    // was. A full list of 63 yields the last seven.
    if (std::ssize(_pkgFightUpgrade) <= kFinalListStart) return;
    _pkgFightFinal.assign(_pkgFightUpgrade.begin() + kFinalListStart, _pkgFightUpgrade.end());
    checkFinalFour();
}

void TournamentData::checkFinalFour() {
    _selfIsV4 = std::ranges::any_of(_pkgFightFinal, [](const pb::ContestPlayerInfo& entry) {
        // An empty seat gives no uid and so never equals the player's. The winners behind the
        // first four come from among them, so searching all seven gives the same answer.
        return getValidUID(entry) == PlayerData::get().userid;
    });
}

void TournamentData::onDseContestFight(const pb::DseContestFight& reply) {
    if (reply.res() > 0) return showRefusal("onFightData", reply.res(), {{3, getLang("战斗未完成")}});

    const Round round = reply.has_type() ? static_cast<Round>(reply.type()) : roundAsked_;
    const bool incomplete = isIncomplete(reply, round);
    if (incomplete) {
        if (++bracketRetries_ >= kAttempts) return;
        // Sent directly and not through `reqFightData`, which would set the count back to 0 and
        // ask without end.
        Scheduler::get().scheduleOnce([round] { sendOfType<pb::DceContestFight>(round); }, kRetryDelay);
    }

    // A reply without players empties the round's list until the round asked for again is answered.
    Players players(reply.playerinfo().begin(), reply.playerinfo().end());
    // Up to the round of 8 the reply is the whole bracket, from which the final's part is cut.
    // From the semifinal on it is the final's list alone, numbered from its own start.
    if (round < Round::Semifinal) {
        takeBracket(std::move(players));
        bracketAwaited_ = incomplete;
        announce(Kind::FightUpgrade);
    } else {
        _pkgFightFinal = std::move(players);
        finalAwaited_ = incomplete;
        checkFinalFour();
        announce(Kind::FightFinal);
    }
    announce(Kind::HasBattleRet);
}

bool TournamentData::isIncomplete(const pb::DseContestFight& reply, Round round) const {
    // By round, where the first of those who fight in it stands in the reply's list.
    constexpr std::array kFirstFighter{0, 32, 48, 0, 4};
    // With no seat taken there is nobody to wait for, so an empty answer is complete.
    if (_totoalJoin == 0) return false;
    if (reply.playerinfo().empty()) return true;
    const int step = static_cast<int>(round);
    if (step < 0 || step >= std::ssize(kFirstFighter)) return false;
    const int first = kFirstFighter[step];
    // The first fighter stands for the whole round. For the round of 16 that is index 32, right
    // behind the seats; for the final it is index 4, behind the four semifinalists of the shorter
    // list.
    return first >= reply.playerinfo_size() || !isValidUser(reply.playerinfo(first));
}

void TournamentData::onDseChampionSupport(const pb::DseChampionSupport& reply) {
    if (reply.res() == kSupportGoldShort) return showGoldDlg();
    if (reply.res() != 0) {
        return showRefusal(
            "Supportted", reply.res(),
            {{3, getLang("已支持")}, {4, getLang("4强玩家无法参与支持")}, {5, getLang("不在竞猜时间内")}});
    }
    // Empty fields mean no news: the records and the player's own choice stay as they were.
    if (!reply.championsupport().empty()) {
        _pkgSupport.assign(reply.championsupport().begin(), reply.championsupport().end());
    }
    if (!reply.supported().empty()) _pkgSelfSupported = reply.supported();
    if (static_cast<SupportKind>(reply.type()) == SupportKind::Back) showTips(getLang("支持成功"));
    announce(Kind::Support);
}

void TournamentData::onDseClearContestCD(const pb::DseClearContestCD& reply) {
    if (reply.res() == kClearDiamondsShort) return showPayDlg();
    if (reply.res() != 0) return showRefusal("ClearCD", reply.res());
    // The cool-down ends only here, on the server's consent, and not when the request is sent.
    cooldown_.clear();
    announce(Kind::cdPickupPos_Clean);
}

}  // namespace zorvy
