// The standing records of the modes beside the campaign: the world boss, the expedition, the cross-server arena,
// the daily knockout and the quiz.

#include <algorithm>

#include "protocol/contest.pb.h"
#include "protocol/expedition.pb.h"
#include "protocol/global_arena.pb.h"
#include "protocol/world_boss.pb.h"
#include "tables/ContestTables.h"
#include "tables/ExpeditionTables.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "tables/WorldBossTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/GlobalArena.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

enum BossStatus { kAway, kGettingReady, kUp };

constexpr int kBossRankingSize = 10;
constexpr int kContestSeats = 32;
constexpr int kContestPrizePool = 1000000;

/// Today at a time such as "21:00".
int todayAt(const std::string& clockText) {
    const std::string day = "1970-01-02 ";
    return startOfDay() + parseTime(day + clockText).value_or(0) - *parseTime(day + "00:00");
}

// Nobody hurts this boss, so it stays up for all of its time.
void describeBoss(const pb::DceWorldBossStatus&, pb::DseWorldBossStatus& boss) {
    const WorldBossTemplate& settings = WorldBossTemplate::nearest(1);
    const int start = todayAt(settings.starttime);
    const int end = todayAt(settings.endtime);
    const bool running = now() >= start - settings.readytime.value_or(0) && now() < end;
    boss.set_status(!running ? kAway : now() < start ? kGettingReady : kUp);
    boss.set_starttime(start);
    boss.set_endtime(end);
    boss.set_level(kVeteranLevel);
    boss.set_bosshpmax(WorldBossLevelTemplate::nearest(kVeteranLevel).hpmax);
    boss.set_bosshp(boss.bosshpmax());
    boss.set_buffid(settings.buffid.front() + dayNumber() % 4);
    for (int place = 0; place < kBossRankingSize; ++place) {
        pb::RankPlayer& entry = *boss.add_player();
        describe(cast()[place], entry);
        entry.set_rank(place + 1);
    }
}

void resetExpedition() {
    pb::DseExpeditionEnter& run = saved<pb::DseExpeditionEnter>();
    run.Clear();
    run.set_open(true);
    run.set_index(1);
    run.set_clgtimes(ExpeditionBaseDataTemplate::nearest(1).FreeChallenge);
    run.mutable_used()->Resize(kExpeditionStages, false);
}

void resetGlobalArena() {
    const GlobalArenaBaseDataTemplate& settings = GlobalArenaBaseDataTemplate::nearest(1);
    pb::DseGlobalArenaData& arena = saved<pb::DseGlobalArenaData>();
    arena.set_attacktime(settings.FreeAttackTimes);
    arena.set_flushtime(settings.FreeRefreshTimes);
    arena.clear_attackcostnum();
    arena.clear_flushcostnum();
    arena.clear_riserefreshnum();
    arena.clear_isworship();
}

// A season lasts a week: the fighting from Monday on, and the worship on Sunday.
void describeGlobalArena(pb::DseGlobalArenaData& arena) {
    arena = saved<pb::DseGlobalArenaData>();
    describeCooldown(arena);
    arena.set_isopen(true);
    arena.set_starttime(startOfDay() - (weekday() + 6) % 7 * kDay);
    arena.set_endtime(arena.starttime() + 6 * kDay);
    arena.set_worshipendtime(arena.starttime() + 7 * kDay);
    const auto bands = GlobalArenaLevelDataTemplate::all();
    const auto band = std::ranges::find_if(bands, [](const auto& row) { return player().level() <= row.endLevel; });
    if (band != bands.end()) arena.set_gradelevelid(band->id);
}

void makeVeteran() {
    pb::DseGlobalArenaData& arena = saved<pb::DseGlobalArenaData>();
    arena.set_gradeid(5);
    arena.set_graderank(42);
    arena.set_highestgradeid(arena.gradeid());
    arena.set_versionhightestgradeid(arena.gradeid());
    arena.set_score(1200);
    arena.set_scoretime(now());
}

/// The cast holds the first seats, and of each pair the one in the earlier place goes on.
void listBracket(int from, google::protobuf::RepeatedPtrField<pb::ContestPlayerInfo>& list) {
    std::vector<int> seats;
    for (int size = kContestSeats; size >= 1; size /= 2) {
        for (int seat = 0; seat < size; ++seat) seats.push_back(seat);
    }
    for (const int seat : std::span(seats).subspan(from)) {
        pb::ContestPlayerInfo& entry = *list.Add();
        entry.set_uid("0");
        if (seat < std::ssize(cast())) describe(cast()[seat], entry);
    }
}

void sendContest(const pb::DceContestData& request) {
    pb::DseContestData contest;
    contest.set_type(request.type());
    contest.set_totoalgold(kContestPrizePool);
    describe(cast().front(), *contest.mutable_lastchampion()->mutable_playerinfo());
    contest.mutable_lastchampion()->set_championtimes(1);
    listBracket(0, *contest.mutable_contestplayers());
    const ContestTimeTemplate& pickup = ContestTimeTemplate::nearest(1);
    const ContestTimeTemplate& preparation = ContestTimeTemplate::nearest(2);
    contest.set_applytimehour(pickup.hour);
    contest.set_applytimemin(pickup.minute);
    contest.set_starttimehour(preparation.hour);
    contest.set_starttimemin(preparation.minute);
    send(contest);
}

void listRound(const pb::DceContestFight& request, pb::DseContestFight& round) {
    constexpr int kSemifinal = 3;
    constexpr int kFinalFour = 56;
    listBracket(request.type() >= kSemifinal ? kFinalFour : 0, *round.mutable_playerinfo());
}

void resetDay() {
    saved<pb::DseWorldBossJoiner>().Clear();
    resetExpedition();
    resetGlobalArena();
}

}  // namespace

void installModes() {
    publish<pb::DseWorldBossJoiner>(FirstPush::WhenAsked);
    publish<pb::DseWorldBossAutoStatus>(FirstPush::WhenAsked);
    publish<pb::DseExpeditionEnter>();
    publishView<pb::DseGlobalArenaData>(describeGlobalArena);

    onNewPlayer(resetDay);
    onVeteran(makeVeteran);
    onNewDay(resetDay);

    handle(describeBoss);
    handle(sendContest);
    handle(listRound);
}

}  // namespace zorvy::sandbox
