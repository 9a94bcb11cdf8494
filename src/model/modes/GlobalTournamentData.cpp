/*
 * Keeps the client's copy of the cross-server peak tournament: sendMessage builds the requests,
 * the reply handlers store what arrives and announce it to the views, and the queries filter the
 * stored data. A contest time with a positive version sets the period and at once asks to enter;
 * the enter data then supplies the stage and round on which the red dot, the record filters and
 * the countdown depend. Some replies are understood through state saved when asking, such as the
 * guessed uid and the replays asked for. The current step, period and own seat live in
 * GlobalTournamentManager.
 */
#include "model/modes/GlobalTournamentData.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <limits>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/player/PlayerData.h"
#include "routes/PeakRoutes.h"
#include "routes/Router.h"
#include "tables/PeakTables.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;
using Name = event::GT_refreshView::Name;

constexpr int kSeats = 32;
// Counted from 1, so the finalists begin at index 56 of the player list.
constexpr int kFinalListStart = 57;
// Leaves room for the stage's id and index below the group's number: group 12, id 800 and index 3
// make 120803.
constexpr int kGroupIdFactor = 10000;
constexpr int kRoundLength = 300;  ///< seconds of a round of a series
constexpr int kResultMarks = 600;  ///< a result stage counts its rounds by the clock's 10-minute marks

void announce(Name name) {
    postEvent(event::GT_refreshView{name});
}

bool oneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Each series stage is followed by its result stage, one number higher: 6 by 7, up to 28 by 29.
// handleCountDown needs the two lists to stay disjoint.
bool isSeriesStage(int s) {
    return oneOf(s, {6, 8, 10, 12, 14, 20, 22, 24, 26, 28});
}

bool isResultStage(int s) {
    return oneOf(s, {7, 9, 11, 13, 15, 21, 23, 25, 27, 29});
}

/// Uids are compared as numbers where the server gives numbers, and as texts otherwise.
bool sameUid(const std::string& a, const std::string& b) {
    long long x = 0;
    long long y = 0;
    const auto [ea, ra] = std::from_chars(a.data(), a.data() + a.size(), x);
    const auto [eb, rb] = std::from_chars(b.data(), b.data() + b.size(), y);
    // Both texts must be numbers down to their last character. "007" equals "7", while "12a"
    // parses as 12 but leaves a rest, so it is compared as text.
    if (ra == std::errc{} && rb == std::errc{} && ea == a.data() + a.size() && eb == b.data() + b.size()) return x == y;
    return a == b;
}

// Tells an occupied seat from an empty one: an empty text, "0", a negative number or trailing
// letters all fail.
bool isPositiveNumber(const std::string& uid) {
    long long value = 0;
    const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), value);
    return error == std::errc{} && end == uid.data() + uid.size() && value > 0;
}

}  // namespace

void GlobalTournamentData::init() {
    registerNetListener(&GlobalTournamentData::onDseGlobalContestTime);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestGroup);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestApply);
    registerNetListener(&GlobalTournamentData::onDseEnterGlobalContest);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestData);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestBattleData);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestRecord);
    registerNetListener(&GlobalTournamentData::onDseGlobalBattleReply);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestGuess);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestGuessData);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestWorship);
    registerNetListener(&GlobalTournamentData::onDseGlobalContestWorshipData);
    // The contest time may come before the main menu is built, which then asks again for its icon.
    registerEventListener<event::SpecialActivityButtonInited>([this] {
        // Until a contest time with a positive version has come there is nothing to restore.
        // Afterwards redDot_ supplies the last state of the dot, so that it can be posted again.
        if (contestTime_.version() <= 0) return;
        Manager::get().checkIcon();
        postEvent(event::Peak_Icon_RedPoint{.visible = redDot_});
    });
}

// Group 0 stands for the all-server half. While the group half is being reviewed from there, the
// player's own group number is needed again.
int GlobalTournamentData::groupId() const {
    const Manager& manager = Manager::get();
    return manager.isAllServer() && !manager.reviewsGroupHalf() ? 0 : globalid_;
}

// 1 is the group half and 2 the all-server half. Unlike groupId this ignores a review, which the
// request for battle data handles itself.
int GlobalTournamentData::halfType() const {
    return Manager::get().isAllServer() ? 2 : 1;
}

// Each kind reads just the fields of data that it needs, and several also leave state behind for
// the handler of their reply.
void GlobalTournamentData::sendMessage(REQUEST kind, const Request& data) {
    switch (kind) {
        case REQUEST::ENTER: return sendRequest(pb::DceEnterGlobalContest{});
        case REQUEST::APPLY: return sendRequest(pb::DceGlobalContestApply{});
        case REQUEST::SERVERLIST: return sendRequest(pb::DceGlobalContestGroup{});
        case REQUEST::PLAYERLIST: {
            pb::DceGlobalContestData request;
            request.set_groupid(groupId());
            return sendRequest(request);
        }
        case REQUEST::BATTLEDATA: {
            // Without an id the last contestId_ is used again, so another round of the same
            // pairing can be asked for by its round alone.
            if (data.id) {
                // Computed in 64 bits because the product can leave the range of int: group 300000
                // gives 3000000000. Such an id is logged, nothing is sent, and contestId_ keeps
                // its former value.
                const std::int64_t id = std::int64_t{groupId()} * kGroupIdFactor + *data.id + data.idx;
                // A group's number far beyond any server's makes no pairing's id on the wire.
                if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) {
                    return logWarning("peak tournament: no pairing's id from group {} and stage {}", groupId(),
                                      *data.id);
                }
                contestId_ = static_cast<int>(id);
            }
            pb::DceGlobalContestBattleData request;
            // During a review halfType would still say 2, so the type is forced to 1 to agree with
            // the group number in the id.
            request.set_type(Manager::get().reviewsGroupHalf() ? 1 : halfType());
            request.set_contestid(contestId_);
            request.set_round(data.round);
            return sendRequest(request);
        }
        case REQUEST::RECORD: {
            pb::DceGlobalContestRecord request;
            request.set_type(halfType());
            return sendRequest(request);
        }
        case REQUEST::GUESS: {
            // The handler of the reply takes the supported player from here when it raises the
            // count.
            guessedUid_ = data.uid;
            pb::DceGlobalContestGuess request;
            request.set_guessuid(data.uid);
            request.set_groupid(groupId());
            request.set_type(halfType());
            return sendRequest(request);
        }
        case REQUEST::GUESSDATA: {
            pb::DceGlobalContestGuessData request;
            request.set_type(halfType());
            request.set_groupid(groupId());
            return sendRequest(request);
        }
        case REQUEST::WORSHIP: {
            pb::DceGlobalContestWorship request;
            request.set_type(data.type);
            return sendRequest(request);
        }
        case REQUEST::WORSHIPDATA: {
            pb::DceGlobalContestWorshipData request;
            request.set_version(data.version);
            return sendRequest(request);
        }
        case REQUEST::REPLY: {
            // Noted before sending, as onDseGlobalBattleReply drops replays that are not in this
            // list. The order of the entries matters too, for records without an id.
            replaysAsked_.push_back(data.battleid);
            pb::DceGlobalBattleReply request;
            request.set_id(data.battleid);
            // Comes from the last stored battle data, so the pairing has to be loaded before one
            // of its replays is asked for.
            request.set_globalid(battleData_.globalid());
            return sendRequest(request);
        }
        case REQUEST::TIME: return sendRequest(pb::DceGlobalContestTime{});
    }
}

// Replies.

void GlobalTournamentData::onDseGlobalContestTime(const pb::DseGlobalContestTime& message) {
    // A version of 0 or less leaves the earlier contest time and period in place and asks for
    // nothing.
    if (message.version() <= 0) return;
    contestTime_ = message;
    Manager::get()._curPeriod = message.version();
    Manager::get().checkIcon();
    sendMessage(REQUEST::ENTER);
}

void GlobalTournamentData::onDseGlobalContestGroup(const pb::DseGlobalContestGroup& reply) {
    // An empty list keeps the former group and globalid_, yet the views are still told that an
    // answer came.
    if (reply.gameidlist_size() > 0) {
        gameidlist_.assign(reply.gameidlist().begin(), reply.gameidlist().end());
        std::ranges::sort(gameidlist_);
        globalid_ = reply.globalid();
    }
    announce(Name::group);
}

void GlobalTournamentData::onDseGlobalContestApply(const pb::DseGlobalContestApply& reply) {
    if (reply.res() != GLOBALCONTEST_RES_SUCCESS) return showCodeTips("peakArena_apply_error_", reply.res());
    showTips(getLang("报名成功"));
    Manager::get()._isApply = true;
    announce(Name::apply);
}

void GlobalTournamentData::onDseEnterGlobalContest(const pb::DseEnterGlobalContest& message) {
    // Without a round number the stored enter data stays as it is, but the applied flag, the views
    // and the red dot are still brought up to date from it.
    if (message.has_roundnum()) {
        const std::optional<int> previous =
            enterData_.has_playerstate() ? std::optional(enterData_.playerstate()) : std::nullopt;
        // Clearing drops the stage, time and player count if the message lacks them. The player's
        // state alone is carried over, because _isApply is derived from it: with a stored 1 and a
        // message without the field, the player stays applied.
        enterData_.Clear();
        if (message.has_state()) enterData_.set_state(message.state());
        enterData_.set_roundnum(message.roundnum());
        if (message.has_nexttime()) enterData_.set_nexttime(message.nexttime());
        if (message.has_playernum()) enterData_.set_playernum(message.playernum());
        if (message.has_playerstate()) {
            enterData_.set_playerstate(message.playerstate());
        } else if (previous) {
            enterData_.set_playerstate(*previous);
        }
    }
    Manager::get()._isApply = enterData_.playerstate() > 0;
    announce(Name::update);
    checkRedPoint();
}

// Decides between two reasons for the dot. The reminder to apply comes first and is raised once,
// guarded by applyDotRaised_; later calls go on to the guess, which switches the dot off unless a
// guess is open.
void GlobalTournamentData::checkRedPoint() {
    const PlayerData& player = PlayerData::get();
    if (!Manager::get()._isApply && !applyDotRaised_ && player.level >= Manager::_ENTER_LEVEL &&
        player.getServerStartDays() >= Manager::_OPEN_TIME) {
        applyDotRaised_ = true;
        redDot_ = true;
        postEvent(event::Peak_Icon_RedPoint{.visible = true});
        return;
    }
    // Stages 12 and 26 are the guessing stages of the group half and the all-server half. An empty
    // guess field in the contest time means that the player has yet to choose.
    const int state = enterData_.state();
    const bool open =
        (state == 12 && contestTime_.isguessgroup().empty()) || (state == 26 && contestTime_.isguessall().empty());
    redDot_ = open;
    postEvent(event::Peak_Icon_RedPoint{.visible = open});
}

void GlobalTournamentData::onDseGlobalContestData(const pb::DseGlobalContestData& reply) {
    _playerlist.assign(reply.playerlist().begin(), reply.playerlist().end());
    // A list of 56 entries or fewer leaves the earlier finalists in place; one of 64 gives 8
    // finalists.
    if (std::ssize(_playerlist) >= kFinalListStart) {
        _FinalList.assign(_playerlist.begin() + (kFinalListStart - 1), _playerlist.end());
    }
    const std::string& own = PlayerData::get().userid;
    for (int place = 1; place <= kSeats && place <= std::ssize(_playerlist); ++place) {
        const std::string& uid = _playerlist[place - 1].uid();
        // Empty seats and the uid "1" are never taken for the player. If no seat matches, _selfPos
        // keeps its former value.
        if (isPositiveNumber(uid) && uid != "1" && sameUid(uid, own)) Manager::get()._selfPos = place;
    }
    // Taking the flag also resets it, so a list asked for by a click is announced as such once and
    // later ones as plain updates.
    announce(std::exchange(sendFlag_, false) ? Name::clickBtn : Name::list);
}

void GlobalTournamentData::onDseGlobalContestBattleData(const pb::DseGlobalContestBattleData& reply) {
    // Answers for other rounds are ignored here, so battleData_ holds the last reply whose round
    // is 0.
    if (reply.round() != 0) return;
    battleData_ = reply;
    const Battles lines(reply.contestlist().begin(), reply.contestlist().end());
    // The data has been stored already, so it is replaced even if no round is finished and the
    // view stays closed.
    if (filterRecordB(lines).empty()) return showTips(getLang("peakArena_progress_nothing"));
    open(route::PeakPairingBattles{});
}

void GlobalTournamentData::onDseGlobalContestRecord(const pb::DseGlobalContestRecord& reply) {
    if (reply.res() != 0 || reply.contestlist_size() == 0) {
        logWarning("peak tournament: record of type {} refused with {}", reply.type(), reply.res());
        return;
    }
    // Stored in reverse, so the last line of the reply comes first.
    Records lines(reply.contestlist().rbegin(), reply.contestlist().rend());
    // Types 1 and 2, which are what halfType sends, fill the list that getCurWinAndLoseNum counts;
    // other types go to the second list.
    lastRecordB_ = reply.type() != 1 && reply.type() != 2;
    (lastRecordB_ ? _contestlistB : _contestlistA) = std::move(lines);
    announce(Manager::get()._curflag == Manager::self_combat ? Name::record : Name::match);
}

void GlobalTournamentData::onDseGlobalBattleReply(const pb::DseGlobalBattleReply& reply) {
    // The cross-server arena asks for replays too; only those asked for here are played here. A record that does not
    // name itself answers the oldest replay still asked for, as replies keep the order of their requests.
    if (reply.res() > 0 || !reply.has_info()) return;
    const auto asked =
        reply.info().has_id() ? std::ranges::find(replaysAsked_, reply.info().id()) : replaysAsked_.begin();
    // Also covers a record without an id while no replay is awaited, since the beginning of an
    // empty list is its end.
    if (asked == replaysAsked_.end()) return;
    replaysAsked_.erase(asked);
    postEvent(event::Battle_PeakArena_Battlelog{.reply = &reply.info()});
}

void GlobalTournamentData::onDseGlobalContestGuess(const pb::DseGlobalContestGuess& reply) {
    if (reply.res() != GLOBALCONTEST_RES_SUCCESS) return showCodeTips("peakArena_guess_error_", reply.res());
    showTips(getLang("竞猜成功"));
    // A guess can succeed before any guess data has arrived, so an empty set is created to hold
    // it.
    if (!guessData_) guessData_.emplace();
    pb::DseGlobalContestGuessData& guess = *guessData_;
    int place = 0;
    for (int i = 0; i < guess.uidlist_size(); ++i) {
        if (sameUid(guess.uidlist(i), guessedUid_)) {
            place = i;
            break;
        }
    }
    while (guess.num_size() <= place) guess.add_num(0);
    // The counts have just been padded with zeros up to this place: with none stored, a guess for
    // index 1 gives 0 and 1. At the limit of int the count stays put instead of overflowing.
    if (guess.num(place) < std::numeric_limits<int>::max()) guess.set_num(place, guess.num(place) + 1);
    guess.set_isguess(guessedUid_);
    announce(Name::guessSuc);
}

void GlobalTournamentData::onDseGlobalContestGuessData(const pb::DseGlobalContestGuessData& reply) {
    // An empty reply leaves the stored data alone, including a guess counted locally, and still
    // refreshes the views.
    if (reply.uidlist_size() > 0) guessData_ = reply;
    announce(Name::guess);
}

void GlobalTournamentData::onDseGlobalContestWorship(const pb::DseGlobalContestWorship& reply) {
    if (reply.res() != GLOBALCONTEST_RES_SUCCESS) return showCodeTips("peakArena_worship_error_", reply.res());
    worshipData_.set_isworship(true);
    showTips(getLang("膜拜成功"));
    announce(Name::worship);
}

void GlobalTournamentData::onDseGlobalContestWorshipData(const pb::DseGlobalContestWorshipData& reply) {
    // The hall of fame's list of all periods is kept apart, so that the current champion stays the one worshipped.
    if (reply.has_version() && reply.version() == 0) {
        hallOfFame_ = reply;
        if (reply.has_isworship()) worshipData_.set_isworship(reply.isworship());
        return announce(Name::palaceHall);
    }
    if (reply.has_version()) {
        worshipData_ = reply;
    } else {
        // Without a version the message reports just the worship, so the champion's data stays.
        worshipData_.set_isworship(reply.isworship());
    }
    announce(Name::worship);
}

// Queries.

void GlobalTournamentData::requestPlayerList(bool send) {
    sendFlag_ = send;
    // Before step 5 no list is requested.
    if (Manager::get().getCurStep() >= 5) sendMessage(REQUEST::PLAYERLIST);
}

// Places count from 1 and anything outside the list gives null. The pointer leads into
// _playerlist, so it must not be kept past the next list reply, which refills it.
const pb::GlobalContestPlayerData* GlobalTournamentData::seat(int place) const {
    return place >= 1 && place <= std::ssize(_playerlist) ? &_playerlist[place - 1] : nullptr;
}

// Finalist 1 is the entry at place 57 of the player list; as with seat, the pointer lasts until
// the list is refilled.
const pb::GlobalContestPlayerData* GlobalTournamentData::finalist(int place) const {
    return place >= 1 && place <= std::ssize(_FinalList) ? &_FinalList[place - 1] : nullptr;
}

GlobalTournamentData::Players GlobalTournamentData::filterPlayerList() const {
    Players players;
    for (int place = 1; place <= kSeats; ++place) {
        const pb::GlobalContestPlayerData* entry = seat(place);
        // Stops at the first empty seat instead of skipping it: with seats 1 to 5 taken, 6 empty
        // and 7 taken, five players are returned.
        if (!entry || !isPositiveNumber(entry->uid())) break;
        players.push_back(*entry);
    }
    return players;
}

GlobalTournamentData::Records GlobalTournamentData::filterRecord(const Records& lines) const {
    const int s = enterData_.state();
    const int r = enterData_.roundnum();
    Records kept;
    for (const pb::RecordData& line : lines) {
        // In stages 17 and 18 the lines of stage 17 and below are left out, whatever their round.
        if ((s == 17 || s == 18) && line.state() <= 17) continue;
        if ((line.state() <= s && line.round() < r) || line.state() > s) kept.push_back(line);
    }
    return kept;
}

namespace {

// Shared by records and battle lines. In stage 9, round 3, lines below stage 8 stay whatever their
// round, and the others stay up to round 2, or up to round 3 when _isAddRound is set. The 64-bit
// sums cannot overflow at the ends of int.
template <class Line>
std::vector<Line> keepFinished(const std::vector<Line>& lines, const pb::DseEnterGlobalContest& enter) {
    const std::int64_t r = std::int64_t{enter.roundnum()} + (Manager::get()._isAddRound ? 1 : 0);
    const std::int64_t s = std::int64_t{enter.state()} - 1;
    std::vector<Line> kept;
    for (const Line& line : lines) {
        if (line.state() < s || line.round() < r) kept.push_back(line);
    }
    return kept;
}

}  // namespace

GlobalTournamentData::Records GlobalTournamentData::filterRecordB(const Records& lines) const {
    return keepFinished(lines, enterData_);
}

GlobalTournamentData::Battles GlobalTournamentData::filterRecordB(const Battles& lines) const {
    return keepFinished(lines, enterData_);
}

// In stages 3 and 4 the lines of stage 4 count, and in 17 and 18 those of stage 18; in other
// stages the whole first list does. With round 5, stage 3 counts rounds up to 5 but stage 4 only
// up to 4.
GlobalTournamentData::WinAndLoss GlobalTournamentData::getCurWinAndLoseNum() const {
    const int s = enterData_.state();
    const int r = enterData_.roundnum();
    WinAndLoss count;
    for (const pb::RecordData& line : _contestlistA) {
        bool counts = true;
        if (s == 3 || s == 4) counts = line.state() == 4 && line.round() < (s == 3 ? std::int64_t{r} + 1 : r);
        if (s == 17 || s == 18) counts = line.state() == 18 && line.round() < (s == 17 ? std::int64_t{r} + 1 : r);
        if (!counts) continue;
        ++(line.iswin() ? count.win : count.lose);
    }
    return count;
}

GlobalTournamentData::Score GlobalTournamentData::getVSNameAndWinnum() const {
    const Battles lines = filterRecordB(Battles(battleData_.contestlist().begin(), battleData_.contestlist().end()));
    Score score;
    for (const pb::GlobalContestBattleData& line : lines) ++(line.bwin() ? score.win : score.lose);
    // The names come from the last finished line. With none finished they stay empty and the score
    // is 0 to 0.
    if (!lines.empty()) {
        score.sname = lines.back().playera().name();
        score.ename = lines.back().playerb().name();
    }
    return score;
}

bool GlobalTournamentData::checkGuess(const std::string& uid) const {
    return guessData_ && guessData_->isguess() == uid;
}

// Gives 0 when there is no guess data, when the uid is not listed, and when the list of counts is
// shorter than that of the uids.
int GlobalTournamentData::getGuessByData(const std::string& uid) const {
    if (!guessData_) return 0;
    for (int i = 0; i < guessData_->uidlist_size(); ++i) {
        if (sameUid(guessData_->uidlist(i), uid)) return i < guessData_->num_size() ? guessData_->num(i) : 0;
    }
    return 0;
}

// True means that guessing is closed: just steps 12 and 26 give false.
bool GlobalTournamentData::checkGuessStep() const {
    const int step = Manager::get().getCurStep();
    return step != 12 && step != 26;
}

void GlobalTournamentData::reqSupport(const std::string& uid) {
    if (checkGuessStep()) return showTips(getLang("不在竞猜时间内"));
    // A stored guess of a single character, such as "0", does not count as support already given.
    if (guessData_ && guessData_->isguess().size() > 1) return showTips(getLang("已支持"));
    open(route::PeakSupport{uid});
}

// An unknown id gives an empty name.
std::string GlobalTournamentData::getRegionNameByGroupID(int id) {
    for (const web::Region& region : ServerChoiceHelper::get().getRegions()) {
        if (region.id == id) return region.name;
    }
    return {};
}

// Null when the table has no row for the current period, so callers have to check.
const PeakArenaStarDayTemplate* GlobalTournamentData::getCurTemplateData() const {
    return PeakArenaStarDayTemplate::find(Manager::get()._curPeriod);
}

const PeakArenaBaseDataTemplate& GlobalTournamentData::getBaseTemplateData() {
    return PeakArenaBaseDataTemplate::findOrBlank(1);
}

// The order is a contract: getTournamentProcessStep takes the position in this list, counted from
// 1, as the step. Without a row the list is empty.
std::vector<std::string> GlobalTournamentData::getCurStepTimeByTemplateData() const {
    const PeakArenaStarDayTemplate* row = getCurTemplateData();
    if (!row) return {};
    return {row->entrystarTime,     row->sever_auditionTime, row->sever_32into16_star, row->sever_16into8_star,
            row->sever_8into4_star, row->sever_4into2_star,  row->sever_2into1_star,   row->all_auditionTime_2,
            row->all_32into16_star, row->all_16into8_star,   row->all_8into4_star,     row->all_4into2_star,
            row->all_2into1_star};
}

int GlobalTournamentData::getTournamentProcessStep() const {
    // The table's dates read as plain epoch seconds, so they meet the plain clock.
    const std::int64_t now = Time::getTime();
    int step = 1;
    const std::vector<std::string> points = getCurStepTimeByTemplateData();
    for (int i = 0; i < std::ssize(points); ++i) {
        // The loop runs to the end, so the last point already reached decides: with the first
        // three passed, the step is 3. If none has passed, or there are no points, it stays 1.
        if (Time::dateToTime(points[i]) <= now) step = i + 1;
    }
    return step;
}

// Splits the remaining time of a stage into the seconds to show and the phase they belong to. It
// may also write the round into enterData_, so the filters and scores that read the round change
// with it. The argument matters just for stages that are neither series nor result stages.
GlobalTournamentData::Split GlobalTournamentData::handleCountDown(int countdown) {
    const int s = enterData_.state();
    int r = enterData_.roundnum();
    int c = Manager::get().getCountDown();
    const std::int64_t zone = Manager::getZone8Time();
    // The minute of the hour; the same constant divides twice because an hour has as many minutes
    // as a minute has seconds.
    const int m = static_cast<int>((zone / kSecondsPerMinute) % kSecondsPerMinute);
    const int sec = static_cast<int>(zone % kSecondsPerMinute);
    if (isSeriesStage(s) && r > 0) {
        if (c > 2 * kRoundLength && r < std::numeric_limits<int>::max()) enterData_.set_roundnum(r + 1);
        // The last 300 seconds form phase 2 and what lies before them phase 1: 450 left shows 150
        // in phase 1, and 300 left shows 300 in phase 2.
        if (c > kRoundLength) return {c - kRoundLength, 1, 0};
        return {c, 2, 0};
    }
    if (isResultStage(s)) {
        bool fresh = false;
        if (c >= kResultMarks) {
            // Counts to the next 10-minute mark of the clock. At 23 minutes and 10 seconds k is 3,
            // so 7 * 60 - 10 = 410 seconds remain until minute 30, in round 3.
            const int k = m / 10 + 1;
            c = (10 * k - m) * kSecondsPerMinute - sec;
            r = k;
        } else {
            // With less than 600 seconds left the round follows from the minute alone, 5 for
            // minutes 6 to 44 and 7 otherwise. The variable fresh marks a round found this way,
            // which the phase below depends on.
            r = m > 5 && m < 45 ? 5 : 7;
            fresh = true;
        }
        // Reached when the manager's countdown has run out, as the way to a clock mark always
        // takes at least one second.
        if (c <= 0) {
            enterData_.set_roundnum(0);
            return {0, 0, 0};
        }
        Split split{.flag = 1};
        if (c > kRoundLength) {
            split.seconds = c - kRoundLength;
            // Rounds 5 and 7 are shown as the second phase of the round before. At minute 42
            // sharp, 480 seconds remain to minute 50, which gives 180 seconds, phase 2 and round
            // 4.
            if (r == 5 || r == 7) {
                split.phase = 2;
                r = m < 45 ? 4 : 6;
            } else {
                split.phase = 1;
            }
        } else {
            split.seconds = c;
            // Here fresh tells two kinds of round 5 apart: one from the clock marks, as at minute
            // 47 with 180 seconds left, is in phase 2, while one from a short countdown is in
            // phase 1.
            split.phase = r == 7 || (r == 5 && fresh) ? 1 : 2;
        }
        enterData_.set_roundnum(r);
        return split;
    }
    // Other stages pass the caller's countdown through and leave the round alone.
    return {countdown, 1, 0};
}

}  // namespace zorvy
