// The guild war of the player's guild. A season opens its registration on the day that the sandbox first hears of
// it, so that the war is always near: one day of registration, two of qualifiers and four of the bracket. The
// player's guild meets the guild of the next camp in the qualifiers, wins its first two bracket rounds and loses the
// semi-final to the guild of the third camp, which takes the title.

#include "tools/sandbox/features/GuildWar.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "protocol/func_switch.pb.h"
#include "protocol/guild_war.pb.h"
#include "tables/BattleTypes.h"
#include "tables/GuildWarTables.h"
#include "tables/RankTypes.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Fight.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Rankings.h"
#include "tools/sandbox/features/Sides.h"
#include "tools/sandbox/save/guild_war.pb.h"

namespace zorvy::sandbox {
namespace {

enum class Stage { Free, Join, Qualifier, Bracket };
enum class Step { Matching, Battle, Award, NextMatching };
enum Position { kLeader, kDeputy, kMember };

constexpr int kFreeAttacks = 2;
constexpr int kPlaces = 20;
constexpr int kBracketGuilds = 16;
constexpr int kBracketDays = 4;
constexpr int kFormation = 9;
constexpr int kBattleStart = 10 * kHour;
constexpr int kAwardTime = 22 * kHour;
constexpr int kMatchingTime = 23 * kHour;
constexpr int kMeritPerStar = 10;
constexpr int kInitialScore = 1000;
constexpr int kWorshipDiamonds[] = {20, 200};
constexpr int kWorshipGifts[] = {553, 554};
/// The round that the player's guild loses: the semi-final.
constexpr int kLostRound = 3;
constexpr int kQualifierDays = 2;
/// The season's day, from the first qualifier day, of the lost round.
constexpr int kLastDayFought = kQualifierDays + kLostRound;
constexpr int kLeaderStrength = 8;
constexpr const char* kFixtureNames[] = {"北海舰队", "南洋舰队", "东海舰队", "西风舰队", "长风舰队",
                                         "怒涛舰队", "雷霆舰队", "海狼舰队", "远航舰队", "碧波舰队",
                                         "星辰舰队", "猎鲨舰队", "铁锚舰队"};

int toNumber(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

save::GuildWar& state() {
    save::GuildWar& war = saved<save::GuildWar>();
    if (!war.has_seasonday()) war.set_seasonday(dayNumber());
    return war;
}

int midnightOf(int day) {
    return day * kDay - kZone * kHour;
}

struct Calendar {
    int applyStart, applyEnd, pickupStart, pickupEnd, upgradeStart, upgradeEnd;
};

Calendar calendar() {
    const int day = state().seasonday();
    return {.applyStart = midnightOf(day),
            .applyEnd = midnightOf(day) + kMatchingTime,
            .pickupStart = midnightOf(day + 1) - kHour,
            .pickupEnd = midnightOf(day + 2) + kMatchingTime,
            .upgradeStart = midnightOf(day + 3) - kHour,
            .upgradeEnd = midnightOf(day + 3 + kBracketDays - 1) + kMatchingTime};
}

Stage stage() {
    const Calendar c = calendar();
    const int time = now();
    if (time < c.applyStart || time >= c.upgradeEnd) return Stage::Free;
    if (time < c.applyEnd) return Stage::Join;
    return time < c.pickupEnd ? Stage::Qualifier : Stage::Bracket;
}

Step step() {
    const int second = now() - startOfDay();
    if (second < kBattleStart) return Step::Matching;
    if (second < kAwardTime) return Step::Battle;
    return second < kMatchingTime ? Step::Award : Step::NextMatching;
}

bool fighting() {
    return (stage() == Stage::Qualifier || stage() == Stage::Bracket) && step() == Step::Battle;
}

/// The competition day, which begins at 23:00 of its eve.
int competitionDay() {
    return dayNumber(now() + kHour);
}

/// 1 to 4 on the bracket's days; 0 before them, 5 after them.
int bracketDay() {
    const int day = competitionDay() - (state().seasonday() + 3) + 1;
    return std::clamp(day, 0, kBracketDays + 1);
}

/// A new round starts the counts afresh.
void catchUpRound() {
    save::GuildWar& war = state();
    if (war.round() == competitionDay()) return;
    war.set_round(competitionDay());
    war.set_attacksleft(kFreeAttacks);
    war.set_bought(0);
    war.clear_nodes();
    war.set_wins(0);
    war.set_losses(0);
}

bool registered() {
    return isInGuild() && state().members_size() > 0;
}

bool playerTakesPart() {
    const auto& members = state().members();
    return registered() && std::ranges::find(members, playerUid()) != members.end();
}

std::string guildIdOfCamp(int camp) {
    return guildOfCamp(camp).id();
}

int nextCamp(int by) {
    return (player().camp() + by - 1) % kCamps + 1;
}

/// The days of battle whose results stand for the registered guild. A day's result stands from its award on; the days
/// count by the calendar, from the first qualifier day, and end with the lost round, after which the guild fights no
/// more.
int daysOfResults() {
    if (!registered()) return 0;
    const int today = dayNumber() - state().seasonday();
    return std::clamp(step() >= Step::Award ? today : today - 1, 0, kLastDayFought);
}

pb::GuildBattleData guildRecord(const std::string& id) {
    pb::GuildBattleData record;
    record.set_guildid(id);
    record.set_region(1);
    for (int camp = 1; camp <= kCamps; ++camp) {
        if (guildIdOfCamp(camp) != id) continue;
        const pb::GuildData guild = guildOfCamp(camp);
        record.set_guildname(guild.name());
        record.set_chiefname(guild.chiefname());
        record.set_medal(guild.medal());
        record.set_guildlevel(guild.level());
        record.set_membercount(guild.membercount());
        record.set_applycount(std::min<int>(kPlaces, guild.membercount()));
        record.set_score(kInitialScore + 100 * camp);
        // The player's own guild gains the merit of its attacks, and a win on each day whose result stands, short of
        // the lost round.
        if (camp == player().camp()) {
            record.set_score(record.score() + state().score());
            const int days = daysOfResults();
            record.set_wintimes(days == kLastDayFought ? days - 1 : days);
        }
        return record;
    }
    const int fixture = std::clamp(toNumber(id) - 20001, 0, static_cast<int>(std::size(kFixtureNames)) - 1);
    record.set_guildname(kFixtureNames[fixture]);
    record.set_chiefname(fmt::format("{}司令", std::string(kFixtureNames[fixture]).substr(0, 6)));
    record.set_medal(fixture % 6 + 1);
    record.set_guildlevel(6 + fixture % 5);
    record.set_membercount(18);
    record.set_applycount(15);
    record.set_score(kInitialScore - 20 * fixture);
    record.set_supportnum(3 + fixture);
    return record;
}

/// The sixteen of the bracket: the player's guild first, then the next camp's; the third camp's leads the second group.
std::vector<std::string> bracketGuilds() {
    std::vector<std::string> ids{guildIdOfCamp(player().camp()), guildIdOfCamp(nextCamp(1))};
    for (int fixture = 0; ids.size() < kBracketGuilds; ++fixture) {
        if (ids.size() == 4) ids.push_back(guildIdOfCamp(nextCamp(2)));
        ids.push_back(std::to_string(20001 + fixture));
    }
    ids.resize(kBracketGuilds);
    return ids;
}

/// The rounds of the bracket whose rewards have begun. From 23:00 the day is the next one, whose round is to come.
int decidedRounds() {
    if (stage() == Stage::Free && now() >= calendar().upgradeEnd) return kBracketDays;
    if (stage() != Stage::Bracket) return 0;
    const int day = bracketDay();
    return std::clamp(step() == Step::Award ? day : day - 1, 0, kBracketDays);
}

void describeBracket(pb::DseGuildBattlePlayoffData& bracket) {
    if (!isInGuild() || (stage() != Stage::Bracket && decidedRounds() == 0)) return;
    std::vector<std::string> slots = bracketGuilds();
    slots.resize(31, "0");
    const std::string own = guildIdOfCamp(player().camp());
    const int decided = decidedRounds();
    constexpr int kFirstMatch[] = {1, 9, 13, 15, 16};
    for (int round = 1; round <= kBracketDays; ++round) {
        for (int match = kFirstMatch[round - 1]; match < kFirstMatch[round]; ++match) {
            pb::GuildBattleResultData& result = *bracket.add_guildresultlist();
            result.set_winner("0");
            if (round > decided) continue;
            const std::string& a = slots[2 * match - 2];
            const std::string& b = slots[2 * match - 1];
            const std::string& winner = round == kLostRound && a == own ? b : a;
            result.set_winner(winner);
            result.set_atkstar(winner == a ? 42 : 27);
            result.set_defstar(winner == a ? 27 : 42);
            slots[16 + match - 1] = winner;
        }
    }
    for (const std::string& id : bracketGuilds()) {
        pb::GuildBattleData record = guildRecord(id);
        if (id == state().supportid()) record.set_supportnum(record.supportnum() + 1);
        *bracket.add_guilddatalist() = std::move(record);
    }
    bracket.mutable_guildlist()->Assign(slots.begin(), slots.end());
}

/// The guild that the player's guild meets in that round of the bracket, if it stands in it.
std::optional<std::string> rivalInRound(const pb::DseGuildBattlePlayoffData& bracket, int round) {
    constexpr int kFirstSlot[] = {0, 16, 24, 28, 30};
    const std::string own = guildIdOfCamp(player().camp());
    for (int slot = kFirstSlot[round - 1]; slot < kFirstSlot[round]; ++slot) {
        if (slot < bracket.guildlist_size() && bracket.guildlist(slot) == own) {
            const std::string& other = bracket.guildlist(slot ^ 1);
            if (other.size() > 1) return other;
        }
    }
    return std::nullopt;
}

/// The guild that the player's guild meets now, if any.
std::optional<std::string> opponent() {
    if (!registered()) return std::nullopt;
    if (stage() == Stage::Qualifier) return guildIdOfCamp(nextCamp(1));
    if (stage() != Stage::Bracket) return std::nullopt;
    pb::DseGuildBattlePlayoffData bracket;
    describeBracket(bracket);
    // The matching hour belongs to the day of the round that it matches.
    return rivalInRound(bracket, std::clamp(bracketDay(), 1, kBracketDays));
}

const save::GuildWarNode* nodeState(const std::string& id) {
    for (const save::GuildWarNode& node : state().nodes()) {
        if (node.id() == id) return &node;
    }
    return nullptr;
}

template <class Members, class Guards>
void lineUp(int camp, bool own, Members& members, Guards& guards) {
    for (const OtherPlayer& other : membersOfCamp(camp)) {
        if (own && std::ranges::find(state().members(), other.uid) == state().members().end()) continue;
        if (!own && other.level < GlobalGuildBattleBaseDataTemplate::nearest(1).memberLevelLimit) continue;
        if (members.size() >= kPlaces) break;
        pb::GuildBattleMemberData& member = *members.Add();
        describe(other, member);
        member.set_attacktimes(kFreeAttacks);
        member.set_allattacktimes(kFreeAttacks);
        if (own && other.uid == playerUid()) {
            member.set_attacktimes(state().attacksleft());
            member.set_allattacktimes(kFreeAttacks + state().bought());
        }
        if (!own) {
            if (const save::GuildWarNode* node = nodeState(other.uid)) {
                member.set_star(node->star());
                member.mutable_bestlog()->set_name(node->bestname());
                member.mutable_bestlog()->set_star(node->star());
            }
        }
    }
    for (int row = 1; members.size() + guards.size() < kPlaces; ++row) {
        pb::GuildBattleNpcData& guard = *guards.Add();
        guard.set_id(std::to_string(row));
        guard.set_npcid(row);
        if (const save::GuildWarNode* node = own ? nullptr : nodeState(guard.id())) {
            guard.set_star(node->star());
            guard.mutable_bestlog()->set_name(node->bestname());
            guard.mutable_bestlog()->set_star(node->star());
        }
    }
}

void describeOwnSide(pb::DseGuildBattleMemberData& side) {
    catchUpRound();
    if (registered()) lineUp(player().camp(), true, *side.mutable_memberlist(), *side.mutable_npclist());
}

void describeEnemy(pb::DseGuildBattleEnemyData& side) {
    catchUpRound();
    const std::optional<std::string> enemy = opponent();
    if (!enemy) return;
    pb::GuildBattleData record = guildRecord(*enemy);
    record.set_star(0);
    *side.mutable_guilddata() = record;
    lineUp(nextCamp(1), false, *side.mutable_enemylist(), *side.mutable_npclist());
}

void describeWar(pb::DseGuildBattleData& war) {
    catchUpRound();
    const save::GuildWar& own = state();
    const int day = own.seasonday();
    war.set_enable(1);
    war.set_applystartdate(day);
    war.set_applyendate(day);
    war.set_regularstartdate(day + 1);
    war.set_regularenddate(day + 2);
    war.set_playoffstartdate(day + 3);
    war.set_playoffenddate(day + 3 + kBracketDays - 1);
    war.set_starttime("10:00");
    war.set_awardtime("22:00");
    war.set_rematchtime("23:00");
    war.set_attacktimes(own.attacksleft());
    war.set_attackbuytimes(own.bought());
    war.set_supportid(own.supportid());
    war.set_worship(own.worships());
    war.set_score(own.score());
    war.set_rank(playerPlace(RANKLIST_TYPE::GUILD_BATTLE_Preson));
    war.set_wintimes(own.wins());
    war.set_losetimes(own.losses());
    war.set_allwintimes(own.allwins());
    if (!isInGuild()) return;
    pb::GuildBattleData record = guildRecord(guildIdOfCamp(player().camp()));
    int stars = 0;
    for (const save::GuildWarNode& node : own.nodes()) stars += node.star();
    record.set_star(stars);
    record.set_applycount(own.members_size());
    war.set_guildscore(record.score());
    war.set_oldguildscore(kInitialScore);
    war.set_guildrank(3);
    war.set_oldrank(5);
    *war.mutable_guilddata() = std::move(record);
}

int officerCheck() {
    return isInGuild() && saved<pb::DseGuildData>().pos() <= kDeputy ? kDone : 3;
}

int apply(const pb::DceGuildBattleApply& request, pb::DseGuildBattleApply& reply) {
    if (!isInGuild()) return 2;
    if (officerCheck() != kDone) return 3;
    if (stage() != Stage::Join) return 1;
    std::vector<std::string> uids(request.memberlist().begin(), request.memberlist().end());
    std::ranges::sort(uids);
    if (std::ranges::adjacent_find(uids) != uids.end()) return 6;
    if (std::ssize(uids) < GlobalGuildBattleBaseDataTemplate::nearest(1).memberNumLimit) return 8;
    state().mutable_members()->Assign(request.memberlist().begin(), request.memberlist().end());
    *reply.mutable_memberlist() = request.memberlist();
    return kDone;
}

int changeList(const pb::DceGuildBattleUpdateApplyList& request, pb::DseGuildBattleUpdateApplyList& reply) {
    if (officerCheck() != kDone || stage() != Stage::Join || !registered()) return 6;
    state().mutable_members()->Assign(request.memberlist().begin(), request.memberlist().end());
    *reply.mutable_applylist() = request.memberlist();
    return kDone;
}

int cancel(const pb::DceGuildBattleCancelApply&, pb::DseGuildBattleCancelApply&) {
    if (!isInGuild()) return 2;
    if (officerCheck() != kDone) return 3;
    if (stage() != Stage::Join) return 1;
    state().clear_members();
    return kDone;
}

/// The refusals that the confirmation and the attack share.
int attackRefusal(const std::string& target) {
    if (!isInGuild()) return 1;
    if (!playerTakesPart()) return 3;
    if (!opponent()) return 4;
    if (!fighting()) return 6;
    if (state().attacksleft() <= 0) return 5;
    return target.empty() ? 4 : kDone;
}

int confirm(const pb::DceGuildBattleConfirm& request, pb::DseGuildBattleConfirm&) {
    catchUpRound();
    if (const int refusal = attackRefusal(request.uid()); refusal != kDone) return refusal;
    const save::GuildWarNode* node = nodeState(request.uid());
    return node && node->star() >= kMostStars ? 7 : kDone;
}

void addRecord(int type, std::vector<std::string> params, const std::string& battleId) {
    pb::GuildBattleRecord& record = *state().add_records();
    record.set_type(type);
    record.mutable_param()->Assign(params.begin(), params.end());
    record.set_time(now());
    record.set_battleid(battleId);
}

/// Keeps a battle for its replay, under a new id, with the sides as they sailed into it: a replay starts where the
/// battle started.
std::string keepBattle(const pb::BattleInfo& info, const pb::BattlePlayer& attacker, const pb::BattlePlayer& defender) {
    save::GuildWar& war = state();
    std::string battleId = fmt::format("gw{}", war.battles_size() + 1);
    save::GuildWarBattle& kept = *war.add_battles();
    kept.set_id(battleId);
    *kept.mutable_info() = info;
    *kept.mutable_attacker() = attacker;
    *kept.mutable_defender() = defender;
    return battleId;
}

/// The opponent answers each of the player's attacks with one on the player, by turns from its strongest and its
/// weakest member, so that the reports have defences won and lost to show.
void strikeBack(const pb::GuildBattleData& enemy) {
    const std::vector<OtherPlayer> attackers = membersOfCamp(nextCamp(1));
    if (attackers.empty()) return;
    // Each attack adds two records, so the count after the player's own tells whose turn it is.
    const bool strongest = state().records_size() % 4 == 1;
    const OtherPlayer& striker = strongest ? attackers.front() : attackers.back();
    const pb::BattlePlayer attacking = sideOf(striker);
    const pb::BattlePlayer defending = playerSide(kFormation);
    const Fight outcome = fight(attacking, defending);
    addRecord(2,
              {"1", enemy.guildname(), striker.name, player().name(), std::to_string(outcome.star),
               std::to_string(outcome.star), outcome.won ? "1" : "0"},
              keepBattle(outcome.info, attacking, defending));
}

int attack(const pb::DceGuildBattleAttack& request, pb::DseGuildBattleAttack& reply) {
    catchUpRound();
    if (const int refusal = attackRefusal(request.uid()); refusal != kDone) return refusal == 6 ? 5 : refusal;
    const OtherPlayer* defender = findOtherPlayer(request.uid());
    pb::BattlePlayer enemySide;
    std::string defenderName;
    if (defender) {
        enemySide = sideOf(*defender);
        defenderName = defender->name;
        // The rival guild's leader holds his node with a fleet far above his rank, so that an attack can fail.
        const std::vector<OtherPlayer> rivals = membersOfCamp(nextCamp(1));
        if (!rivals.empty() && rivals.front().uid == defender->uid) {
            for (pb::BattleTank& ship : *enemySide.mutable_tanklist()) {
                ship.set_hp(ship.hp() * kLeaderStrength);
                ship.set_maxhp(ship.maxhp() * kLeaderStrength);
                ship.set_attack(ship.attack() * kLeaderStrength);
            }
        }
    } else {
        const auto& guard = GlobalGuildBattleNPCDataTemplate::nearest(toNumber(request.uid()));
        enemySide = npcSide(guard.pos);
        reply.set_npcid(guard.id);
    }
    const pb::BattlePlayer ownSide = playerSide(kFormation);
    Fight outcome = fight(ownSide, enemySide);

    save::GuildWar& war = state();
    war.set_attacksleft(war.attacksleft() - 1);
    save::GuildWarNode* node = nullptr;
    for (save::GuildWarNode& each : *war.mutable_nodes()) {
        if (each.id() == request.uid()) node = &each;
    }
    if (!node) {
        node = war.add_nodes();
        node->set_id(request.uid());
    }
    const int before = node->star();
    if (outcome.star > before) {
        node->set_star(outcome.star);
        node->set_bestname(player().name());
    }
    const int gained = std::max(0, outcome.star - before);
    const int merit = outcome.star * kMeritPerStar;
    war.set_score(war.score() + merit);
    if (outcome.won) {
        war.set_wins(war.wins() + 1);
        war.set_allwins(war.allwins() + 1);
    } else {
        war.set_losses(war.losses() + 1);
    }

    const pb::GuildBattleData enemy = guildRecord(guildIdOfCamp(nextCamp(1)));
    addRecord(1,
              {player().name(), "1", enemy.guildname(), defenderName, std::to_string(outcome.star),
               std::to_string(gained), outcome.won ? "1" : "0"},
              keepBattle(outcome.info, ownSide, enemySide));
    strikeBack(enemy);

    pb::DseBattleStart& start = *reply.mutable_battlestart();
    start.set_type(BATTLE_TYPE_GUILDBATTLE);
    // The battle plays from the sides as they sailed into it; its rounds tell what each shot left.
    *start.mutable_atkplayer() = ownSide;
    *start.mutable_defplayer() = std::move(enemySide);
    if (!defender) start.mutable_defplayer()->clear_head();
    start.set_star(outcome.star);
    *reply.mutable_info() = std::move(outcome.info);
    reply.set_star(outcome.star);
    reply.set_score(merit);
    reply.set_deltastar(gained);
    return kDone;
}

int buy(const pb::DceGuildBattleBuy&, pb::DseGuildBattleBuy&) {
    catchUpRound();
    if (!fighting()) return 4;
    if (state().bought() >= vipRow().guildWarTimes) return 2;
    if (!pay(diamonds(GlobalGuildBattleBaseDataTemplate::nearest(1).attackCash))) return 3;
    state().set_bought(state().bought() + 1);
    state().set_attacksleft(state().attacksleft() + 1);
    return kDone;
}

int support(const pb::DceGuildBattleSupport& request, pb::DseGuildBattleSupport& reply) {
    if (stage() != Stage::Bracket || step() == Step::Battle) return 4;
    if (state().supportid().size() > 1) return 1;
    if (!pay(gold(GlobalGuildBattleBaseDataTemplate::nearest(1).supportCash))) return 2;
    state().set_supportid(request.guildid());
    reply.set_guildid(request.guildid());
    return kDone;
}

bool inWorshipTime() {
    return stage() == Stage::Free && now() >= calendar().upgradeEnd + kHour;
}

int worship(const pb::DceGuildBattleWorship& request, pb::DseGuildBattleWorship&) {
    if (!inWorshipTime()) return 4;
    if (state().worships() > 0) return 1;
    const int kind = request.type() == 2 ? 1 : 0;
    if (!pay(diamonds(kWorshipDiamonds[kind]))) return 2;
    state().set_worships(state().worships() + 1);
    for (const Reward& reward : giftRewards(kWorshipGifts[kind])) give(reward);
    return kDone;
}

std::string championId() {
    return guildIdOfCamp(nextCamp(2));
}

/// The number that the calendar of seasons gives to this season: that of the row whose registration has begun and
/// whose final has not ended when this season's registration begins; the first without one.
int seasonNumber() {
    constexpr int kLongBracket = 32;
    const int start = calendar().applyStart;
    for (const GlobalGuildBattleDataTemplate& row : GlobalGuildBattleDataTemplate::all()) {
        const std::optional<int> registration = parseTime(row.applyStartDate);
        const std::optional<int> bracket = parseTime(row.playoffStartDate);
        if (!registration || !bracket) continue;
        const int bracketDays = row.playoffnum == kLongBracket ? 5 : 4;
        if (*registration <= start && start < *bracket + bracketDays * kDay - kHour) return row.id;
    }
    return 1;
}

void champions(const pb::DceGuildBattleChampionList& request, pb::DseGuildBattleChampionList& reply) {
    reply.set_globalid(request.globalid());
    if (request.globalid() % 2 == 0 || decidedRounds() < kBracketDays) return;
    pb::GuildBattleData champion = guildRecord(championId());
    champion.set_score(seasonNumber());
    champion.set_wintimes(6);
    *reply.add_championlist() = std::move(champion);
}

void championMembers(const pb::DceGuildBattleChampionData&, pb::DseGuildBattleChampionData& reply) {
    if (decidedRounds() < kBracketDays) return;
    int position = 0;
    for (const OtherPlayer& other : membersOfCamp(nextCamp(2))) {
        if (reply.memberlist_size() >= kPlaces) break;
        pb::GuildBattleMemberData& member = *reply.add_memberlist();
        describe(other, member);
        member.set_pos(std::min(position++, static_cast<int>(kMember)));
    }
}

void history(const pb::DceGuildBattleHistoryData&, pb::DseGuildBattleHistoryData& reply) {
    const int days = daysOfResults();
    pb::DseGuildBattlePlayoffData bracket;
    if (days > kQualifierDays) describeBracket(bracket);
    for (int day = 1; day <= days; ++day) {
        const int round = day - kQualifierDays;
        const std::string enemy = round > 0 ? rivalInRound(bracket, round).value_or("") : guildIdOfCamp(nextCamp(1));
        reply.add_namelist(enemy.empty() ? "" : guildRecord(enemy).guildname());
        reply.add_resultlist(round == kLostRound ? 0 : 2);
        reply.add_regionlist(1);
    }
}

/// The guilds of the war by their scores: the qualifier's ranking, on which the client sets the bracket's order.
void rankGuilds(const pb::DceGuildRankList&, pb::DseGuildRankList& reply) {
    std::vector<pb::GuildBattleData> guilds;
    for (const std::string& id : bracketGuilds()) guilds.push_back(guildRecord(id));
    std::ranges::stable_sort(guilds, std::greater<>{}, &pb::GuildBattleData::score);
    const std::string own = isInGuild() ? guildIdOfCamp(player().camp()) : "";
    for (pb::GuildBattleData& guild : guilds) {
        guild.set_rank(reply.guildlist_size() + 1);
        if (guild.guildid() == own) {
            reply.set_rank(guild.rank());
            reply.set_score(guild.score());
        }
        *reply.add_guildlist() = std::move(guild);
    }
}

void records(const pb::DceGuildBattleRecordList&, pb::DseGuildBattleRecordList& reply) {
    *reply.mutable_recordlist() = state().records();
}

int modifyNotice(const pb::DceGuildBattleModifyNotify& request, pb::DseGuildBattleModifyNotify&) {
    if (officerCheck() != kDone || request.notify().empty()) return 1;
    pb::DseGuildBattleNotify& notice = saved<pb::DseGuildBattleNotify>();
    notice.set_notify(request.notify());
    notice.set_time(now());
    notice.set_notifyname(player().name());
    return kDone;
}

}  // namespace

int guildWarMerit() {
    return state().score();
}

int guildWarBattlesBegun() {
    constexpr int kBattleDays = 2 + kBracketDays;
    int begun = 0;
    for (int day = 1; day <= kBattleDays; ++day) begun += now() >= midnightOf(state().seasonday() + day) + kBattleStart;
    return begun;
}

bool replayGuildWarBattle(const std::string& battleId, pb::DseBattleReply& reply) {
    for (const save::GuildWarBattle& battle : state().battles()) {
        if (battle.id() != battleId) continue;
        *reply.mutable_info() = battle.info();
        *reply.mutable_attacker() = battle.attacker();
        *reply.mutable_defender() = battle.defender();
        reply.set_battletype(BATTLE_TYPE_GUILDBATTLE);
        return true;
    }
    return false;
}

void installGuildWar() {
    // Answered only when asked: the client keeps its own count of an attack's effects until it asks again.
    handle([](const pb::DceGuildBattleData&, pb::DseGuildBattleData& war) { describeWar(war); });
    handle([](const pb::DceGuildBattleMemberData&, pb::DseGuildBattleMemberData& side) { describeOwnSide(side); });
    handle([](const pb::DceGuildBattleEnemyData&, pb::DseGuildBattleEnemyData& side) { describeEnemy(side); });
    // The client raises a backed guild's count itself on the support's answer, so the bracket must not come ahead of
    // that answer already counting it.
    handle(
        [](const pb::DceGuildBattlePlayoffData&, pb::DseGuildBattlePlayoffData& bracket) { describeBracket(bracket); });
    publish<pb::DseGuildBattleNotify>(FirstPush::WhenAsked);
    // The guild war's red dot stands while the guild is registered for the season under way: in the qualifiers the
    // client shows the war's entry only while it does.
    onRecompute([] { saved<pb::DseActiveTips>().set_guildbattle(registered() && stage() != Stage::Free); });
    onNewDay([] { state().set_worships(0); });
    onLogin([] {
        pb::DseGuildBattleData war;
        describeWar(war);
        GameServer::get().sendAsIs(war);
    });
    handle(apply);
    handle(changeList);
    handle(cancel);
    handle(confirm);
    handle(attack);
    handle(buy);
    handle(support);
    handle(worship);
    handle(champions);
    handle(championMembers);
    handle(history);
    handle(records);
    handle(rankGuilds);
    handle(modifyNotice);
}

}  // namespace zorvy::sandbox
