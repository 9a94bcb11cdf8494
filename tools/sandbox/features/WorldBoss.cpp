// The daily world boss. It is up from WorldBossTemplate's start to its end: each challenge of the player is a whole
// battle against its line-up, which pays gold by the damage, adds to the player's damage and starts the cool-down. The
// rest of the ranking is the cast, whose damage grows with the time that the boss has been up, and all of it is taken
// off the boss's hit points.

#include <algorithm>

#include "protocol/world_boss.pb.h"
#include "tables/PlayerTables.h"
#include "tables/WorldBossTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

enum BossStatus { kAway, kGettingReady, kUp };
enum class Answer {
    Done,
    Fault,
    NotStarted,
    CoolingDown,
    NotForUpgrades,
    UpgradesUsedUp,
    ShortOfDiamonds,
    TooLow,
    TooLateForHosting,
    HostingOn,
    HostingOff
};

constexpr int kActivityType = 304;
constexpr int kStandingDays = 5 * 365;
constexpr int kRankingSize = 10;
constexpr int kRounds = 5;
constexpr int kDamagePerGold = 10;
constexpr int kMostUpgrades = 10;
/// The damage of the cast's first, falling by this share for each place after.
constexpr std::int64_t kTopDamage = 3000000;
constexpr int kDamageFallPercent = 12;

const WorldBossTemplate& settings() {
    return WorldBossTemplate::nearest(1);
}

/// Today at a time such as "21:00".
int todayAt(const std::string& clockText) {
    const std::string day = "1970-01-02 ";
    return startOfDay() + parseTime(day + clockText).value_or(0) - *parseTime(day + "00:00");
}

int status() {
    const int start = todayAt(settings().starttime);
    const int end = todayAt(settings().endtime);
    if (now() < start - settings().readytime.value_or(0) || now() >= end) return kAway;
    return now() < start ? kGettingReady : kUp;
}

pb::DseWorldBossJoiner& joiner() {
    return saved<pb::DseWorldBossJoiner>();
}

/// What the cast has dealt by now: nothing before the boss is up, the whole at its end.
std::int64_t castDamage(int place) {
    std::int64_t damage = kTopDamage;
    for (int step = 0; step < place; ++step) damage = damage * (100 - kDamageFallPercent) / 100;
    const std::int64_t start = todayAt(settings().starttime);
    const std::int64_t length = std::max<std::int64_t>(1, todayAt(settings().endtime) - start);
    return damage * std::clamp<std::int64_t>(now() - start, 0, length) / length;
}

std::int64_t castDamage() {
    std::int64_t total = 0;
    for (int place = 0; place < kRankingSize && place < std::ssize(cast()); ++place) total += castDamage(place);
    return total;
}

/// The cast's damage with the player's among it, from the most.
std::vector<pb::RankPlayer> ranking() {
    std::vector<pb::RankPlayer> entries;
    for (int place = 0; place < kRankingSize && place < std::ssize(cast()); ++place) {
        if (castDamage(place) <= 0) continue;
        pb::RankPlayer& entry = entries.emplace_back();
        describe(cast()[place], entry);
        entry.set_damage(static_cast<int>(castDamage(place)));
    }
    if (joiner().damage() > 0) {
        pb::RankPlayer& own = entries.emplace_back();
        describe(playerAsOther(), own);
        own.set_damage(static_cast<int>(std::min<std::int64_t>(joiner().damage(), INT32_MAX)));
    }
    std::ranges::stable_sort(entries, std::greater{}, &pb::RankPlayer::damage);
    for (int place = 0; place < std::ssize(entries); ++place) entries[place].set_rank(place + 1);
    return entries;
}

void describeBoss(const pb::DceWorldBossStatus&, pb::DseWorldBossStatus& boss) {
    boss.set_status(status());
    boss.set_starttime(todayAt(settings().starttime));
    boss.set_endtime(todayAt(settings().endtime));
    boss.set_level(player().level());
    boss.set_bosshpmax(WorldBossLevelTemplate::nearest(player().level()).hpmax);
    // It stays up for all of its time.
    const std::int64_t dealt = castDamage() + joiner().damage();
    boss.set_bosshp(static_cast<int>(std::max<std::int64_t>(1, boss.bosshpmax() - dealt)));
    boss.set_buffid(settings().buffid.front() + dayNumber() % 4);
    for (pb::RankPlayer& entry : ranking()) {
        if (std::ssize(*boss.mutable_player()) < kRankingSize) *boss.add_player() = entry;
    }
}

int meetBoss(const pb::DceBattleStart&, pb::DseBattleStart& battle) {
    if (status() != kUp) return static_cast<int>(Answer::NotStarted);
    if (joiner().challengetime() > now()) return static_cast<int>(Answer::CoolingDown);
    battle.set_targetid(std::to_string(settings().bossid));
    *battle.mutable_defplayer() = npcSide(settings().format);
    return kDone;
}

void settleChallenge(const pb::DceBattleStart&, const Fight& fight, pb::DseBattleStart& battle) {
    grantSpoils(battle, 0, 0, {gold(fight.damageDealt / kDamagePerGold)});
    pb::DseWorldBossJoiner& own = joiner();
    own.set_damage(own.damage() + fight.damageDealt);
    own.set_challengetime(now() + settings().cooldown);
    const std::vector<pb::RankPlayer> entries = ranking();
    const auto mine = std::ranges::find(entries, playerUid(), &pb::RankPlayer::uid);
    own.set_rank(mine == entries.end() ? 0 : mine->rank());
    const std::int64_t most = std::max(1, WorldBossLevelTemplate::nearest(player().level()).hpmax);
    own.set_percent(static_cast<int>(std::min<std::int64_t>(100, own.damage() * 100 / most)));
}

Answer upgrade(const pb::DceWorldBossIntensify&, pb::DseWorldBossIntensify& reply) {
    if (status() == kAway) return Answer::NotStarted;
    const int level = joiner().intensify();
    if (level >= kMostUpgrades) return Answer::UpgradesUsedUp;
    const std::vector<int>& prices = settings().buffcost;
    if (level >= 1 && !pay(diamonds(prices[std::min<std::size_t>(level - 1, prices.size() - 1)]))) {
        return Answer::ShortOfDiamonds;
    }
    joiner().set_intensify(level + 1);
    reply.set_buff(level + 1);
    return Answer::Done;
}

Answer relive(const pb::DceWorldBossRelive&, pb::DseWorldBossRelive&) {
    if (status() != kUp) return Answer::NotStarted;
    if (joiner().challengetime() <= now()) return Answer::Done;
    const std::vector<int>& prices = settings().cdcost;
    const int price = prices[std::clamp<std::size_t>(joiner().relive(), 0, prices.size() - 1)];
    if (!pay(diamonds(price))) return Answer::ShortOfDiamonds;
    joiner().set_relive(joiner().relive() + 1);
    joiner().set_challengetime(now());
    return Answer::Done;
}

Answer host(const pb::DceWorldBossAuto& request, pb::DseWorldBossAuto&) {
    pb::DseWorldBossAutoStatus& hosting = saved<pb::DseWorldBossAutoStatus>();
    if (request.autos() == hosting.autos()) return request.autos() ? Answer::HostingOn : Answer::HostingOff;
    hosting.set_autos(request.autos());
    return Answer::Done;
}

}  // namespace

void installWorldBoss() {
    publish<pb::DseWorldBossJoiner>(FirstPush::WhenAsked);
    publish<pb::DseWorldBossAutoStatus>(FirstPush::WhenAsked);
    onNewPlayer([] {
        joiner().Clear();
        switchOn(kActivityType, kStandingDays);
    });
    onNewDay([] { joiner().Clear(); });
    setBattleMode(BATTLE_TYPE_WORLDBOSS, {.rules = {.rounds = kRounds}, .begin = meetBoss, .settle = settleChallenge});
    handle(describeBoss);
    handle(upgrade);
    handle(relive);
    handle(host);
}

}  // namespace zorvy::sandbox
