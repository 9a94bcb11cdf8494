// The cross-server arena's ladder. Each place of a grade is held by a player of the cast, chosen by the place, so the
// ladder reads the same at every visit; only the player moves, taking the place of an opponent beaten above it.

#include <algorithm>

#include "protocol/global_arena.pb.h"
#include "protocol/replay.pb.h"
#include "tables/BattleTypes.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/GlobalArenaTables.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/GlobalArena.h"
#include "tools/sandbox/features/Mail.h"
#include "tools/sandbox/features/PeakTournament.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Sides.h"
#include "tools/sandbox/save/global_arena.pb.h"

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
constexpr int kOutOfSeason = 14;
constexpr int kWorshipped = 13;
constexpr int kExpired = 1;
constexpr int kDrawPromotions = 1;
constexpr int kPromotionSlots = 3;
/// The last promotion slot is held by a guard of this team.
constexpr const char* kPromotionGuard = "1010001";
constexpr int kHighlights = 4;
constexpr int kHighlightsGroup = 7;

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

/// The fighting runs from Monday to Saturday, the worship on Sunday.
bool isFighting() {
    constexpr int kSunday = 0;
    return weekday() != kSunday;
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

/// The first three of a band, as the last season left them: the strongest of the cast, a new trio for each band.
pb::DseGlobalArenaChampionData championsOf(int band) {
    pb::DseGlobalArenaChampionData champions;
    champions.set_gradelevelid(band);
    for (int place = 0; place < kPromotionSlots; ++place) {
        const OtherPlayer& other =
            cast()[static_cast<std::size_t>(band % 100 * kPromotionSlots + place) % cast().size()];
        pb::GlobalArenaPlayerData& entry = *champions.add_championlist();
        entry.set_uid(other.uid);
        entry.set_name(other.name);
        entry.set_level(other.level);
        entry.set_head(other.head);
        entry.set_power(other.power);
        entry.set_region(1 + place);
        entry.set_gradeid(static_cast<int>(GlobalArenaGradeTemplate::rowCount()));
        entry.set_graderank(place + 1);
    }
    return champions;
}

/// The three opponents of a promotion, in the grade above: two of the cast by the number of paid draws, and a guard.
pb::GlobalArenaPlayerData promotionOpponent(int slot) {
    const pb::DseGlobalArenaData& own = arena();
    const int place = 1 + (own.riserefreshnum() * kPromotionSlots + slot) % 20;
    pb::GlobalArenaPlayerData entry = entryAt(own.gradeid() + 1, place);
    if (slot == kPromotionSlots) {
        const GlobalArenaNpcTeamTemplate& team =
            GlobalArenaNpcTeamTemplate::findOrBlank(GlobalArenaNpcTeamTemplate::kDefaultTeam);
        entry.set_uid(kPromotionGuard);
        entry.set_name(team.name);
        entry.set_head(team.head);
        entry.set_power(team.power);
        entry.clear_region();
    }
    return entry;
}

/// The figure of the player's level band in one of the four-valued columns.
int ofBand(const std::vector<int>& values) {
    const auto bands = GlobalArenaLevelDataTemplate::all();
    const auto band = std::ranges::find_if(bands, [](const auto& row) { return player().level() <= row.endLevel; });
    if (band == bands.end()) return values.empty() ? 0 : values.front();
    const auto column = static_cast<std::size_t>(std::max(band->battlefield, 1) - 1);
    return column < values.size() ? values[column] : 0;
}

/// The mining rates of the player's place: the first of the grade's rows that reaches it, or the grade's last.
const GlobalArenaRatioTemplate* ownRates() {
    const pb::DseGlobalArenaData& own = arena();
    const GlobalArenaRatioTemplate* last = nullptr;
    for (const GlobalArenaRatioTemplate& row : GlobalArenaRatioTemplate::all()) {
        if (row.Grade != own.gradeid()) continue;
        if (row.rank >= own.graderank()) return &row;
        last = &row;
    }
    return last;
}

/// Each whole cycle since the fuel was last counted adds the place's rate, up to the store's size. Nothing is mined
/// outside the fighting.
void mineFuel() {
    pb::DseGlobalArenaData& own = arena();
    const int cycle = settings().rescycle;
    if (own.scoretime() <= 0 || cycle <= 0) return;
    const int cycles = (now() - own.scoretime()) / cycle;
    if (cycles <= 0) return;
    own.set_scoretime(own.scoretime() + cycles * cycle);
    const GlobalArenaRatioTemplate* rates = ownRates();
    if (!isFighting() || !rates) return;
    const std::int64_t store = ofBand(rates->gatherLimit);
    if (own.score() >= store) return;
    own.set_score(static_cast<int>(std::min(store, own.score() + std::int64_t{cycles} * ofBand(rates->gatherSpeed))));
}

bool mayPromote() {
    const pb::DseGlobalArenaData& own = arena();
    const auto* grade = GlobalArenaGradeTemplate::find(own.gradeid());
    const int topnum = grade ? ofBand(grade->topnum) : 0;
    return topnum > 0 && own.graderank() >= 1 && own.graderank() <= topnum;
}

/// The ladder comes with the visit.
void enter(const pb::DceEnterGlobalArena&, pb::DseEnterGlobalArena& reply) {
    pb::DseGlobalArenaData& own = arena();
    pb::DseGlobalArenaEnemyList ladder;
    listEnemies({}, ladder);
    send(ladder);
    reply.set_isfirst(!own.has_highestgradeid());
    if (!own.has_highestgradeid()) own.set_highestgradeid(own.gradeid());
    reply.set_isopen(isFighting());
    for (const auto& band : GlobalArenaLevelDataTemplate::all()) send(championsOf(band.id));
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

/// The report names the attacker first in each pair, and leads with whether the attacker won.
void postReport(const Fight& outcome, const std::string& name, const std::string& uid, int head, int level, int power,
                int region, int gradeBefore, int placeBefore, int gradeAfter, int placeAfter, int robbed) {
    const auto text = [](auto value) { return std::to_string(value); };
    postMail(0,
             {outcome.won ? "1" : "0",
              player().name(),
              name,
              playerUid(),
              uid,
              text(player().head()),
              text(head),
              "1",
              text(region),
              text(gradeBefore),
              text(placeBefore),
              text(gradeAfter),
              text(placeAfter),
              text(robbed),
              text(player().level()),
              text(level),
              text(outcome.attacker.power()),
              text(power),
              "0",
              "0"},
             MailBox::GlobalArena);
}

/// A challenge's reply, of either kind: the battle to play, from the sides as they sailed into it, who won, the
/// player's place after it and the points taken.
template <class Reply>
void answerFight(const pb::BattlePlayer& attacker, const pb::BattlePlayer& defender, Fight outcome,
                 const pb::DseGlobalArenaData& own, int robbed, Reply& reply) {
    pb::DseBattleStart& start = *reply.mutable_battlestart();
    start.set_type(BATTLE_TYPE_GLOBALARENA);
    *start.mutable_atkplayer() = attacker;
    *start.mutable_defplayer() = defender;
    *reply.mutable_info() = std::move(outcome.info);
    reply.set_win(outcome.won);
    reply.set_gradeid(own.gradeid());
    reply.set_graderank(own.graderank());
    reply.set_score(robbed);
}

int attack(const pb::DceGlobalArenaAttack& request, pb::DseGlobalArenaAttack& reply) {
    pb::DseGlobalArenaData& own = arena();
    if (!isFighting()) return kOutOfSeason;
    if (own.attacktime() <= 0) return kNoChallenges;
    if (cooldownLeft() > 0) return kCoolingDown;
    if (request.gradeid() != own.gradeid() || request.graderank() < 1 || request.graderank() == own.graderank() ||
        holderOf(request.graderank()).uid != request.uid()) {
        return kNoSuchOpponent;
    }
    const OtherPlayer& defender = holderOf(request.graderank());
    const pb::BattlePlayer attackerSide = playerSide(kArenaFormation);
    const pb::BattlePlayer defenderSide = sideOf(defender);
    Fight outcome = fight(attackerSide, defenderSide);
    own.set_attacktime(own.attacktime() - 1);
    own.set_attackcd(now() + settings().AttackCD);
    const int robbed = outcome.won ? settings().grabnpcnum : 0;
    const int before = own.graderank();
    if (outcome.won && request.graderank() < own.graderank()) own.set_graderank(request.graderank());
    own.set_score(own.score() + robbed);
    postReport(outcome, defender.name, defender.uid, defender.head, defender.level, defender.power,
               1 + request.graderank() % 9, own.gradeid(), before, own.gradeid(), own.graderank(), robbed);
    answerFight(attackerSide, defenderSide, std::move(outcome), own, robbed, reply);
    return kDone;
}

/// Each reply fills one slot; a draw costs gold and brings three new opponents.
int readPromotions(const pb::DceGlobalArenaChallengeData& request, pb::DseGlobalArenaChallengeData& reply) {
    pb::DseGlobalArenaData& own = arena();
    if (!isFighting()) return kOutOfSeason;
    if (!mayPromote()) return kNoSuchOpponent;
    if (request.type() == kDrawPromotions) {
        if (!pay(gold(pricesAfter(own.riserefreshnum()).RankRefreshCost))) return kNoGold;
        own.set_riserefreshnum(own.riserefreshnum() + 1);
    }
    const int only = request.tagid();
    for (int slot = 1; slot <= kPromotionSlots; ++slot) {
        if (only != 0 && slot != only) continue;
        pb::DseGlobalArenaChallengeData each;
        each.set_tagid(slot);
        *each.mutable_playerdate() = promotionOpponent(slot);
        if (slot == (only != 0 ? only : kPromotionSlots)) {
            reply = std::move(each);
        } else {
            send(each);
        }
    }
    return kDone;
}

/// A won promotion takes the player to the opponent's place in the grade above.
int promote(const pb::DceGlobalArenaChallenge& request, pb::DseGlobalArenaChallenge& reply) {
    pb::DseGlobalArenaData& own = arena();
    if (!isFighting()) return kOutOfSeason;
    if (own.attacktime() <= 0) return kNoChallenges;
    if (cooldownLeft() > 0) return kCoolingDown;
    if (!mayPromote()) return kNoSuchOpponent;
    int slot = 0;
    for (int each = 1; each <= kPromotionSlots; ++each) {
        if (promotionOpponent(each).uid() == request.targetuid()) slot = each;
    }
    if (slot == 0) return kNoSuchOpponent;
    const pb::GlobalArenaPlayerData opponent = promotionOpponent(slot);
    const bool guard = slot == kPromotionSlots;
    const OtherPlayer& holder = holderOf(opponent.graderank());
    pb::BattlePlayer defenderSide = guard ? sideOf(cast().back()) : sideOf(holder);
    if (guard) defenderSide.set_uid(kPromotionGuard);
    const pb::BattlePlayer attackerSide = playerSide(kArenaFormation);
    Fight outcome = fight(attackerSide, defenderSide);
    own.set_attacktime(own.attacktime() - 1);
    own.set_attackcd(now() + settings().AttackCD);
    const int gradeBefore = own.gradeid();
    const int placeBefore = own.graderank();
    const int robbed = outcome.won ? settings().grabnpcnum : 0;
    if (outcome.won) {
        own.set_gradeid(opponent.gradeid());
        own.set_graderank(opponent.graderank());
        own.set_highestgradeid(std::max(own.highestgradeid(), own.gradeid()));
        own.set_versionhightestgradeid(std::max(own.versionhightestgradeid(), own.gradeid()));
        own.set_score(own.score() + robbed);
    }
    postReport(outcome, opponent.name(), opponent.uid(), opponent.head(), opponent.level(), opponent.power(),
               opponent.region(), gradeBefore, placeBefore, own.gradeid(), own.graderank(), robbed);
    answerFight(attackerSide, defenderSide, std::move(outcome), own, robbed, reply);
    return kDone;
}

/// Once a day, in the worship, for the diamonds of the choice; its gift comes at once.
int worship(const pb::DceGlobalArenaWorshipChampion& request, pb::DseGlobalArenaWorshipChampion&) {
    pb::DseGlobalArenaData& own = arena();
    const GlobalArenaWorshipTemplate* choice = GlobalArenaWorshipTemplate::find(request.type());
    if (!choice) return 1;
    if (isFighting()) return kOutOfSeason;
    if (own.isworship()) return kWorshipped;
    if (!pay(diamonds(choice->cost))) return kNoCash;
    for (const Reward& reward : giftRewards(choice->gift)) give(reward);
    own.set_isworship(true);
    return kDone;
}

/// The season's notable fights: the strongest of the cast against each other, older the further down.
pb::GlobalBattleReplyInfo highlight(int index) {
    const OtherPlayer& attacker = cast()[static_cast<std::size_t>(index * 2) % cast().size()];
    const OtherPlayer& defender = cast()[static_cast<std::size_t>(index * 2 + 1) % cast().size()];
    pb::GlobalBattleReplyInfo info;
    info.set_id("highlight-" + std::to_string(index + 1));
    info.set_globalid(kHighlightsGroup);
    // Fought at fixed times, from the hour in which they were first listed, so that neither their age nor the views
    // that the client works out from the time jump back between two lists.
    save::GlobalArena& kept = saved<save::GlobalArena>();
    if (!kept.has_highlightsheard()) kept.set_highlightsheard(now());
    info.set_time(kept.highlightsheard() / kHour * kHour - (index + 1) * 5 * kHour);
    info.set_readtimes(40 - index * 9);
    info.set_iswin(index % 2 == 0);
    *info.mutable_atkplayer() = sideOf(attacker);
    *info.mutable_defplayer() = sideOf(defender);
    info.mutable_atkplayer()->set_region(2 + index);
    info.mutable_defplayer()->set_region(5 + index);
    return info;
}

void listHighlights(const pb::DceGlobalBattleReplyList&, pb::DseGlobalBattleReplyList& reply) {
    for (int index = 0; index < kHighlights; ++index) *reply.add_infolist() = highlight(index);
}

/// The fight is fought again now, and the side that lost in the record is weakened until it loses again.
int replayHighlight(const pb::DceGlobalBattleReply& request, pb::DseGlobalBattleReply& reply) {
    if (request.id().starts_with("peak-")) {
        replayPeakBattle(request, reply);
        return reply.res();
    }
    for (int index = 0; index < kHighlights; ++index) {
        pb::GlobalBattleReplyInfo info = highlight(index);
        if (info.id() != request.id() || info.globalid() != request.globalid()) continue;
        Fight outcome = refight(*info.mutable_atkplayer(), *info.mutable_defplayer(), info.iswin());
        *info.mutable_battleinfo() = std::move(outcome.info);
        *reply.mutable_info() = std::move(info);
        return kDone;
    }
    return kExpired;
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
    handle(readPromotions);
    handle(promote);
    handle(worship);
    handle(listHighlights);
    handle(replayHighlight);
    onCatchUp(mineFuel);
    // The exchange is paid with the fuel of the arena record.
    keep(RewardKind::NuclearFuel, {.count = [](int) { return std::int64_t{arena().score()}; },
                                   .add =
                                       [](int, std::int64_t change) {
                                           arena().set_score(static_cast<int>(
                                               std::max<std::int64_t>(0, std::int64_t{arena().score()} + change)));
                                       }});
}

}  // namespace zorvy::sandbox
