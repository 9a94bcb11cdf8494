// The cross-server peak tournament of one period. The journey sets its stage and round; the brackets follow from
// them. Both halves seat the cast around the player, and in each pairing the higher level wins, the player counting
// as one level above his own, so that a veteran goes far. Each pairing's series is 3 to 1, or 4 to 1 in the
// all-server semi-finals and final.
#include <algorithm>
#include <array>
#include <optional>

#include "protocol/global_contest.pb.h"
#include "protocol/replay.pb.h"
#include "tables/PeakTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/PeakTournament.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Sides.h"
#include "tools/sandbox/save/peak_tournament.pb.h"

namespace zorvy::sandbox {
namespace {

constexpr int kSeats = 32;
constexpr int kGroupId = 7;
constexpr int kAllServers = 0;
constexpr std::array kServers{10, 11, 12};  ///< the last is the player's own
constexpr int kAuditionRounds = 5;
constexpr int kEmptySeat = 32;  ///< left empty in the group's half, so that it shows as such
constexpr std::array kBaseSupporters{12, 7, 9, 4};

enum Res { Done = 0, Closed = 2, MayNot = 3, Already = 4 };

save::PeakTournament& peak() {
    return saved<save::PeakTournament>();
}

int period() {
    return std::max(1, peak().period());
}

int zoneNow() {
    return now() + kZone * kHour;
}

/// A player of the bracket, with the level that decides his pairings.
struct Seat {
    pb::GlobalContestPlayerData entry;
    int strength = 0;
    bool valid() const { return entry.uid().size() > 1; }
};

Seat emptySeat() {
    Seat seat;
    seat.entry.set_uid("0");
    return seat;
}

Seat seatOf(const OtherPlayer& other, int region) {
    Seat seat;
    seat.entry.set_uid(other.uid);
    seat.entry.set_name(other.name);
    seat.entry.set_head(other.head);
    seat.entry.set_level(other.level);
    seat.entry.set_power(other.power);
    seat.entry.set_region(region);
    seat.strength = other.level;
    return seat;
}

/// The 32 seats of a half. The all-server half seats the cast the other way round.
std::vector<Seat> seatsOf(bool all) {
    const OtherPlayer self = playerAsOther();
    const int own = peak().seat();
    std::vector<Seat> seats;
    std::size_t next = 0;
    for (int place = 1; place <= kSeats; ++place) {
        if (place == own) {
            Seat seat = seatOf(self, kServers.back());
            seat.strength = self.level + 1;
            seats.push_back(seat);
        } else if (!all && place == kEmptySeat) {
            seats.push_back(emptySeat());
        } else {
            const std::size_t index = all ? cast().size() - 1 - next % cast().size() : next % cast().size();
            seats.push_back(seatOf(cast()[index], kServers[(place + (all ? 1 : 0)) % kServers.size()]));
            ++next;
        }
    }
    for (Seat& seat : seats) {
        if (!seat.valid()) continue;
        seat.entry.set_wintimes(std::max(0, seat.strength / 20));
        seat.entry.set_falsetimes(kAuditionRounds - seat.entry.wintimes() > 0 ? 1 : 0);
    }
    return seats;
}

const Seat& winner(const Seat& a, const Seat& b) {
    if (!b.valid()) return a;
    if (!a.valid()) return b;
    return b.strength > a.strength ? b : a;
}

/// The whole bracket of a half: the 32 seats, the 16, 8 and 4 winners, the finalists and the champion.
struct Bracket {
    std::vector<Seat> seats;
    std::array<std::array<Seat, 4>, 4> of32;  ///< by quarter, match
    std::array<std::array<Seat, 2>, 4> of16;  ///< by quarter, half
    std::array<Seat, 4> quarter;
    std::array<Seat, 2> finalist;
    Seat champion;

    explicit Bracket(bool all) : seats(seatsOf(all)) {
        for (int q = 0; q < 4; ++q) {
            for (int p = 0; p < 4; ++p) of32[q][p] = winner(seats[q + 4 * p], seats[q + 4 * (p + 4)]);
            for (int h = 0; h < 2; ++h) of16[q][h] = winner(of32[q][h], of32[q][h + 2]);
            quarter[q] = winner(of16[q][0], of16[q][1]);
        }
        finalist[0] = winner(quarter[0], quarter[2]);
        finalist[1] = winner(quarter[1], quarter[3]);
        champion = winner(finalist[0], finalist[1]);
    }
};

/// The first stage of a half whose results of a round are known: 32 to 16, 16 to 8, 8 to 4, semi-finals, final.
int resultStage(bool all, int round) {
    return (all ? 21 : 7) + 2 * round;
}

pb::DseGlobalContestData bracketMessage(bool all) {
    const int stage = peak().stage();
    const Bracket bracket(all);
    // The group's bracket stays as it ended once the all-server half has begun.
    const auto known = [&](int round) { return (all ? stage : (stage >= 17 ? 99 : stage)) >= resultStage(all, round); };
    pb::DseGlobalContestData data;
    const auto add = [&](const Seat& seat, bool shown) {
        *data.add_playerlist() = shown ? seat.entry : emptySeat().entry;
    };
    for (const Seat& seat : bracket.seats) add(seat, true);
    for (int q = 0; q < 4; ++q) {
        for (int p = 0; p < 4; ++p) add(bracket.of32[q][p], known(0));
    }
    for (int q = 0; q < 4; ++q) {
        for (int h = 0; h < 2; ++h) add(bracket.of16[q][h], known(1));
    }
    for (const Seat& seat : bracket.quarter) add(seat, known(2));
    for (const Seat& seat : bracket.finalist) add(seat, known(3));
    add(bracket.champion, known(4));
    return data;
}

/// The two players of a pairing, by its stage part and index as the contest id gives them.
std::optional<std::pair<Seat, Seat>> pairingOf(int stagePart, int idx) {
    const int stage = stagePart / 100;
    const bool all = stage >= 17;
    const int round = (stage - (all ? 20 : 6)) / 2;
    const Bracket bracket(all);
    switch (round) {
        case 0: {
            const int s = idx / 2;  // the upper seat, from 0
            if (s < 0 || s >= kSeats / 2) return std::nullopt;
            return std::pair{bracket.seats[s], bracket.seats[s + kSeats / 2]};
        }
        case 1: {
            const int q = (idx % 8) / 2;
            const int h = idx / 8;
            if (q > 3 || h > 1) return std::nullopt;
            return std::pair{bracket.of32[q][h], bracket.of32[q][h + 2]};
        }
        case 2: {
            const int q = idx / 2;
            if (q > 3) return std::nullopt;
            return std::pair{bracket.of16[q][0], bracket.of16[q][1]};
        }
        case 3:
            if (idx != 0 && idx != 2) return std::nullopt;
            return std::pair{bracket.quarter[idx / 2], bracket.quarter[idx / 2 + 2]};
        case 4:
            if (idx != 0) return std::nullopt;
            return std::pair{bracket.finalist[0], bracket.finalist[1]};
        default: return std::nullopt;
    }
}

pb::BattlePlayer sideOfSeat(const Seat& seat) {
    if (seat.entry.uid() == playerUid()) return playerSide();
    if (const OtherPlayer* other = findOtherPlayer(seat.entry.uid())) return sideOf(*other);
    return playerSide();
}

/// The battle ids name the pairing and the battle: "peak-<contest id>-<battle>".
std::string battleId(int contestId, int battle) {
    return "peak-" + std::to_string(contestId) + "-" + std::to_string(battle);
}

/// The battles of a pairing that have been fought by now: all of them once its result stage has come.
std::vector<pb::GlobalContestBattleData> battlesOf(int contestId) {
    const int stagePart = (contestId % 10000) / 100 * 100;
    const int idx = contestId % 100;
    const int stage = stagePart / 100;
    std::vector<pb::GlobalContestBattleData> battles;
    const std::optional<std::pair<Seat, Seat>> pair = pairingOf(stagePart, idx);
    if (!pair || !pair->first.valid() || !pair->second.valid()) return battles;
    const int now = peak().stage();
    const int fought = now > stage ? 99 : (now == stage ? peak().round() - 1 : 0);
    const bool aWins = &winner(pair->first, pair->second) == &pair->first;
    const int needed = stage == 26 || stage == 28 ? 4 : 3;
    for (int battle = 1; battle <= needed + 1 && battle <= fought; ++battle) {
        pb::GlobalContestBattleData& line = battles.emplace_back();
        *line.mutable_playera() = sideOfSeat(pair->first);
        *line.mutable_playerb() = sideOfSeat(pair->second);
        line.mutable_playera()->set_region(pair->first.entry.region());
        line.mutable_playerb()->set_region(pair->second.entry.region());
        line.mutable_playera()->clear_tanklist();
        line.mutable_playerb()->clear_tanklist();
        line.set_state(stage);
        line.set_round(battle);
        // The loser takes the second battle.
        line.set_bwin(battle == 2 ? !aWins : aWins);
        line.set_battleid(battleId(contestId, battle));
    }
    return battles;
}

bool holds(const Seat& seat) {
    return seat.entry.uid() == playerUid();
}

/// Whether the player won that round of a half: 0 the round of 32, up to 4 the final.
bool wonRound(const Bracket& bracket, int round) {
    switch (round) {
        case 0: return std::ranges::any_of(bracket.of32, [](const auto& q) { return std::ranges::any_of(q, holds); });
        case 1: return std::ranges::any_of(bracket.of16, [](const auto& q) { return std::ranges::any_of(q, holds); });
        case 2: return std::ranges::any_of(bracket.quarter, holds);
        case 3: return std::ranges::any_of(bracket.finalist, holds);
        default: return holds(bracket.champion);
    }
}

/// The stage that the player has reached: the stage itself while he is in the running, else the result stage of
/// the last round that he won (the draw of the top 32 for none).
int playerState() {
    if (!peak().applied()) return 0;
    if (peak().has_playerstate()) return peak().playerstate();
    const int stage = std::max(1, peak().stage());
    const bool all = stage >= 17;
    const int draw = all ? 19 : 5;
    if (stage <= draw || peak().seat() == 0) return stage;
    const Bracket bracket(all);
    for (int round = 0; round <= 4; ++round) {
        const int decided = resultStage(all, round);
        if (stage < decided) return stage;
        if (!wonRound(bracket, round)) return round == 0 ? draw : resultStage(all, round - 1);
    }
    return stage;
}

void describeEnter(pb::DseEnterGlobalContest& enter) {
    enter.set_state(peak().stage());
    enter.set_roundnum(peak().round());
    if (peak().nexttime() > 0) enter.set_nexttime(peak().nexttime());
    enter.set_playernum(kSeats * 40);
    enter.set_playerstate(playerState());
}

void describeTime(pb::DseGlobalContestTime& time) {
    time.set_version(period());
    if (peak().nextperiod() > 0) time.set_nextmatchtime(peak().nextperiod());
    time.set_isguessgroup(peak().guessgroup());
    time.set_isguessall(peak().guessall());
}

int apply(const pb::DceGlobalContestApply&, pb::DseGlobalContestApply&) {
    if (peak().stage() != 1) return Closed;
    if (peak().applied()) return Already;
    if (player().level() < PeakArenaBaseDataTemplate::nearest(1).reqLevel) return MayNot;
    peak().set_applied(true);
    return Done;
}

void group(const pb::DceGlobalContestGroup&, pb::DseGlobalContestGroup& reply) {
    for (const int server : kServers) reply.add_gameidlist(server);
    reply.set_globalid(kGroupId);
    reply.set_version(period());
    reply.set_state(peak().stage());
}

void bracket(const pb::DceGlobalContestData& request, pb::DseGlobalContestData& reply) {
    reply = bracketMessage(request.groupid() == kAllServers && peak().stage() >= 17);
}

/// The player's own battles: the audition's rounds so far, then the series of each pairing he has played.
void record(const pb::DceGlobalContestRecord& request, pb::DseGlobalContestRecord& reply) {
    reply.set_type(request.type());
    if (!peak().applied()) return;
    const bool all = request.type() == 2;
    const int stage = peak().stage();
    const int audition = all ? 18 : 4;
    const int rounds = stage > audition ? kAuditionRounds : (stage >= audition - 1 ? std::max(0, peak().round()) : 0);
    const std::vector<Seat> seats = seatsOf(all);
    for (int round = 1; round <= rounds; ++round) {
        const Seat& other = seats[static_cast<std::size_t>(round * 5) % seats.size()];
        pb::RecordData& line = *reply.add_contestlist();
        line.set_round(round);
        line.set_state(audition);
        line.set_iswin(round != 2);
        if (round == 4 || !other.valid() || other.entry.uid() == playerUid()) continue;  // a bye
        line.set_uid(other.entry.uid());
        line.set_name(other.entry.name());
        line.set_gameid(other.entry.region());
        line.set_battleid(battleId(0, round));
    }
}

void battleData(const pb::DceGlobalContestBattleData& request, pb::DseGlobalContestBattleData& reply) {
    reply.set_contestid(std::to_string(request.contestid()));
    reply.set_globalid(kGroupId);
    for (pb::GlobalContestBattleData& line : battlesOf(request.contestid())) *reply.add_contestlist() = std::move(line);
}

/// The semi-finalists of places 57, 59, 58 and 60, as the support list gives them.
std::vector<Seat> semiFinalists(bool all) {
    const Bracket bracket(all);
    return {bracket.quarter[0], bracket.quarter[2], bracket.quarter[1], bracket.quarter[3]};
}

std::string& guessOf(bool all) {
    return all ? *peak().mutable_guessall() : *peak().mutable_guessgroup();
}

void guessData(const pb::DceGlobalContestGuessData& request, pb::DseGlobalContestGuessData& reply) {
    const bool all = request.type() == 2;
    const std::string& backed = guessOf(all);
    int i = 0;
    for (const Seat& seat : semiFinalists(all)) {
        reply.add_uidlist(seat.entry.uid());
        reply.add_num(kBaseSupporters[i++] + (backed == seat.entry.uid() ? 1 : 0));
    }
    reply.set_isguess(backed);
}

int guess(const pb::DceGlobalContestGuess& request, pb::DseGlobalContestGuess&) {
    const bool all = request.type() == 2;
    if (peak().stage() != (all ? 26 : 12) || peak().round() > 0) return Closed;
    if (!guessOf(all).empty()) return Already;
    const std::vector<Seat> candidates = semiFinalists(all);
    if (std::ranges::none_of(candidates, [&](const Seat& seat) { return seat.entry.uid() == request.guessuid(); }))
        return MayNot;
    if (!pay(gold(PeakArenaBaseDataTemplate::nearest(1).predictioncash))) return MayNot;
    guessOf(all) = request.guessuid();
    return Done;
}

pb::GlobalContestPlayerData championOf(int version) {
    // Earlier periods had champions of their own; the current one is the all-server bracket's.
    if (version >= period()) return Bracket(true).champion.entry;
    return seatOf(cast()[static_cast<std::size_t>(version * 3) % cast().size()], kServers[version % kServers.size()])
        .entry;
}

void worshipData(const pb::DceGlobalContestWorshipData& request, pb::DseGlobalContestWorshipData& reply) {
    reply.set_isworship(peak().worshipday() == dayNumber());
    if (request.version() == 0) {
        for (int version = 1; version < period() || (version == period() && peak().stage() >= 29); ++version) {
            *reply.add_playerlist() = championOf(version);
            reply.add_versionlist(version);
        }
        return;
    }
    if (peak().stage() >= 29) {
        *reply.add_playerlist() = championOf(request.version());
        reply.add_versionlist(request.version());
    }
}

int worship(const pb::DceGlobalContestWorship& request, pb::DseGlobalContestWorship&) {
    const PeakArenaWorshipTemplate* kind = PeakArenaWorshipTemplate::find(request.type());
    if (!kind) return MayNot;
    if (peak().stage() != 31) return Closed;
    if (peak().worshipday() == dayNumber()) return Already;
    if (!pay(diamonds(kind->costValue))) return MayNot;
    giveAll(giftRewards(kind->giftid));
    peak().set_worshipday(dayNumber());
    return Done;
}

}  // namespace

void replayPeakBattle(const pb::DceGlobalBattleReply& request, pb::DseGlobalBattleReply& reply) {
    const std::string& id = request.id();
    const std::size_t dash = id.rfind('-');
    if (!id.starts_with("peak-") || dash <= 5) return setResultCode(reply, 1);
    const int contestId = std::atoi(id.substr(5, dash - 5).c_str());
    const int battle = std::atoi(id.substr(dash + 1).c_str());
    for (const pb::GlobalContestBattleData& line : battlesOf(contestId)) {
        if (line.round() != battle) continue;
        const std::optional<std::pair<Seat, Seat>> pair = pairingOf((contestId % 10000) / 100 * 100, contestId % 100);
        pb::BattlePlayer attacker = sideOfSeat(pair->first);
        pb::BattlePlayer defender = sideOfSeat(pair->second);
        // The record ends as the bracket says the battle ended.
        Fight outcome = refight(attacker, defender, line.bwin());
        pb::GlobalBattleReplyInfo& info = *reply.mutable_info();
        info.set_id(id);
        info.set_globalid(request.globalid());
        info.set_time(now());
        info.set_iswin(line.bwin());
        // The replay starts from the sides as they sailed into the fight.
        *info.mutable_atkplayer() = std::move(attacker);
        *info.mutable_defplayer() = std::move(defender);
        *info.mutable_battleinfo() = std::move(outcome.info);
        return;
    }
    setResultCode(reply, 1);
}

void setPeakStage(int stage, int round, int secondsToNext, int seat) {
    peak().set_stage(stage);
    peak().set_round(round);
    peak().set_nexttime(secondsToNext >= 0 ? zoneNow() + secondsToNext : 0);
    if (seat >= 0) peak().set_seat(std::min(seat, kSeats));
    if (stage == 31 && peak().nextperiod() <= zoneNow()) peak().set_nextperiod(zoneNow() + 3 * kDay);
}

void installPeakTournament() {
    onNewPlayer([] { peak().set_seat(3); });
    publishView<pb::DseGlobalContestTime>(describeTime);
    // The stage comes at login only when the client asks for it on hearing the period; from then on it is pushed
    // as it changes.
    publishView<pb::DseEnterGlobalContest>(describeEnter, FirstPush::WhenAsked);
    handle(apply);
    handle(group);
    handle(bracket);
    handle(record);
    handle(battleData);
    handle(guessData);
    handle(guess);
    handle(worshipData);
    handle(worship);
}

}  // namespace zorvy::sandbox
