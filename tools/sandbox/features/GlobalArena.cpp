// The cross-server arena's ladder. Each place of a grade is held by a player of the cast, chosen by the place, so the
// ladder reads the same at every visit; only the player moves, taking the place of an opponent beaten above it.

#include <algorithm>

#include "protocol/global_arena.pb.h"
#include "tables/BattleTypes.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/GlobalArena.h"
#include "tools/sandbox/features/Mail.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Sides.h"

namespace zorvy::sandbox {
namespace {

constexpr int kArenaFormation = 5;
constexpr int kPlacesAbove = 5;
constexpr int kPlacesBelow = 2;
constexpr int kNoChallenges = 5;
constexpr int kCoolingDown = 4;
constexpr int kNoSuchOpponent = 9;
constexpr int kNoCash = 8;
constexpr int kNoGold = 15;
constexpr int kBoughtOut = 11;
constexpr int kBuyChallenge = 1;
constexpr int kBuyCooldown = 2;

pb::DseGlobalArenaData& arena() {
    return saved<pb::DseGlobalArenaData>();
}

const GlobalArenaBaseDataTemplate& settings() {
    return GlobalArenaBaseDataTemplate::nearest(1);
}

const GlobalArenaRefreshTemplate& pricesAfter(int uses) {
    return GlobalArenaRefreshTemplate::nearest(uses + 1);
}

/// The saved `attackcd` holds the server time at which the cool-down ends.
int cooldownLeft() {
    return std::max(0, arena().attackcd() - now());
}

const OtherPlayer& holderOf(int place) {
    return cast()[static_cast<std::size_t>(place * 7) % cast().size()];
}

pb::GlobalArenaPlayerData entryAt(int grade, int place) {
    const OtherPlayer& other = holderOf(place);
    pb::GlobalArenaPlayerData entry;
    entry.set_uid(other.uid);
    entry.set_name(other.name);
    entry.set_level(other.level);
    entry.set_head(other.head);
    entry.set_power(other.power);
    entry.set_maxpower(other.power);
    entry.set_region(1 + place % 9);
    entry.set_gradeid(grade);
    entry.set_graderank(place);
    entry.set_gradelevelid(arena().gradelevelid());
    entry.set_score(200 + place * 13);
    entry.set_scoretime(now());
    if (!other.fleet.empty()) entry.set_battletank(other.fleet.front().tankid());
    return entry;
}

void listEnemies(const pb::DceGlobalArenaEnemyList& request, pb::DseGlobalArenaEnemyList& reply);

/// The ladder comes with the visit.
void enter(const pb::DceEnterGlobalArena&, pb::DseEnterGlobalArena& reply) {
    pb::DseGlobalArenaData& own = arena();
    pb::DseGlobalArenaEnemyList ladder;
    listEnemies({}, ladder);
    send(ladder);
    reply.set_isfirst(!own.has_highestgradeid());
    if (!own.has_highestgradeid()) own.set_highestgradeid(own.gradeid());
    reply.set_isopen(true);
    reply.set_gradeid(own.gradeid());
    reply.set_graderank(own.graderank());
    reply.set_gradelevelid(own.gradelevelid());
}

void listEnemies(const pb::DceGlobalArenaEnemyList& request, pb::DseGlobalArenaEnemyList& reply) {
    pb::DseGlobalArenaData& own = arena();
    if (request.iscost()) {
        if (own.flushtime() > 0) {
            own.set_flushtime(own.flushtime() - 1);
        } else if (!pay(gold(pricesAfter(own.flushcostnum()).RefreshCost))) {
            return setResultCode(reply, kNoGold);
        } else {
            own.set_flushcostnum(own.flushcostnum() + 1);
        }
    }
    const int place = std::max(1, own.graderank());
    for (int rank = std::max(1, place - kPlacesAbove); rank <= place + kPlacesBelow; ++rank) {
        if (rank != place) *reply.add_enemylist() = entryAt(own.gradeid(), rank);
    }
}

int attack(const pb::DceGlobalArenaAttack& request, pb::DseGlobalArenaAttack& reply) {
    pb::DseGlobalArenaData& own = arena();
    if (own.attacktime() <= 0) return kNoChallenges;
    if (cooldownLeft() > 0) return kCoolingDown;
    if (request.gradeid() != own.gradeid() || request.graderank() < 1 || request.graderank() == own.graderank() ||
        holderOf(request.graderank()).uid != request.uid()) {
        return kNoSuchOpponent;
    }
    const OtherPlayer& defender = holderOf(request.graderank());
    Fight outcome = fight(playerSide(kArenaFormation), sideOf(defender));
    own.set_attacktime(own.attacktime() - 1);
    own.set_attackcd(now() + settings().AttackCD);
    const int robbed = outcome.won ? settings().grabnpcnum : 0;
    const int before = own.graderank();
    if (outcome.won && request.graderank() < own.graderank()) own.set_graderank(request.graderank());
    own.set_score(own.score() + robbed);
    // The report names the attacker first in each pair, and leads with whether the attacker won.
    const auto text = [](auto value) { return std::to_string(value); };
    postMail(0,
             {outcome.won ? "1" : "0",
              player().name(),
              defender.name,
              playerUid(),
              defender.uid,
              text(player().head()),
              text(defender.head),
              "1",
              text(1 + request.graderank() % 9),
              text(own.gradeid()),
              text(before),
              text(own.gradeid()),
              text(own.graderank()),
              text(robbed),
              text(player().level()),
              text(defender.level),
              text(outcome.attacker.power()),
              text(defender.power),
              "0",
              "0"},
             MailBox::GlobalArena);

    pb::DseBattleStart& start = *reply.mutable_battlestart();
    start.set_type(BATTLE_TYPE_GLOBALARENA);
    *start.mutable_atkplayer() = std::move(outcome.attacker);
    *start.mutable_defplayer() = std::move(outcome.defender);
    *reply.mutable_info() = std::move(outcome.info);
    reply.set_win(outcome.won);
    reply.set_gradeid(own.gradeid());
    reply.set_graderank(own.graderank());
    reply.set_score(robbed);
    return kDone;
}

int buy(const pb::DceGlobalArenaBuy& request, pb::DseGlobalArenaBuy&) {
    pb::DseGlobalArenaData& own = arena();
    if (request.type() == kBuyCooldown) {
        const int left = cooldownLeft();
        if (left <= 0) return kDone;
        const int minutes = (left + 59) / 60;
        if (!pay(diamonds(GlobalArenaBattlecdCostTemplate::nearest(minutes).cost))) return kNoCash;
        own.set_attackcd(0);
        return kDone;
    }
    if (request.type() != kBuyChallenge) return 1;
    if (own.attackcostnum() >= vipRow().globalArenabattletimes) return kBoughtOut;
    if (!pay(diamonds(pricesAfter(own.attackcostnum()).AttackCost))) return kNoCash;
    own.set_attackcostnum(own.attackcostnum() + 1);
    own.set_attacktime(own.attacktime() + 1);
    return kDone;
}

}  // namespace

void describeCooldown(pb::DseGlobalArenaData& record) {
    const int left = cooldownLeft();
    record.set_attackcd(left);
    record.set_attackenable(left > 0);
}

void installGlobalArena() {
    handle(enter);
    handle(listEnemies);
    handle(attack);
    handle(buy);
}

}  // namespace zorvy::sandbox
