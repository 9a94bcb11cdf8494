// What goes on in the player's guild: its boss.

#include "protocol/guild_boss.pb.h"
#include "tables/GuildTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Guild.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/save/guild.pb.h"

namespace zorvy::sandbox {
namespace {

// The boss.

enum BossState { kNotOpen, kRunning, kEnded };
enum BossRefusal { kBossDone = 0, kNotOfficer = 1, kNoOpeningsLeft = 2, kAlreadyOpen = 3, kNoSuchBoss = 4 };
constexpr int kMembersShare = 2;  ///< the other members take this part of its hit points at each of the player's fights

// The one saved record of the boss, which is also what the client is sent. Everything below reads
// it, but the outcome of a fight reaches it only through applyFight.
pb::DseGuildBossStatus& boss() {
    return saved<pb::DseGuildBossStatus>();
}

// Leaving the guild wipes the boss, openings included. The presence of weeknums, not its value,
// tells a new record from a used one: a count spent down to 0 is still present and is not refilled
// here.
void keepBossWithGuild() {
    if (!isInGuild()) return boss().Clear();
    if (!boss().has_weeknums()) boss().set_weeknums(ArmygroupBossTemplate::nearest(1).opentimes);
}

// Only positions 0 and 1, the leader and the deputies, may open a boss. Every refusal comes before
// the first change, so a refused request leaves the record as it was. A boss that has ended may be
// followed by another while openings remain.
BossRefusal openBoss(const pb::DceGuildBossOpen& request, pb::DseGuildBossOpen&) {
    const ArmygroupBossTemplate* row = ArmygroupBossTemplate::find(request.index());
    if (!isInGuild() || saved<pb::DseGuildData>().pos() > 1) return kNotOfficer;
    if (row == nullptr) return kNoSuchBoss;
    if (boss().weeknums() <= 0) return kNoOpeningsLeft;
    if (boss().status() == kRunning) return kAlreadyOpen;
    // Read before Clear() below, which would otherwise lose the count.
    const int weeknums = boss().weeknums() - 1;
    int hpmax = 0;
    // The first row of this boss's type serves as a fallback, and the row for the guild's own
    // level replaces it. With rows for levels 1 to 3, a guild of level 2 gets the second row's hit
    // points and one of level 9 keeps the first's.
    for (const ArmygroupBossLevelTemplate& level : ArmygroupBossLevelTemplate::all()) {
        if (level.type == row->index && (hpmax == 0 || level.level == saved<pb::DseGuildData>().level()))
            hpmax = level.hpmax;
    }
    // Drops the last boss's ranking, damage and killer. fightBoss relies on the killer being
    // unset.
    boss().Clear();
    boss().set_status(kRunning);
    boss().set_index(row->index);
    boss().set_opentime(now());
    boss().set_bosshpmax(hpmax);
    boss().set_bosshp(hpmax);
    boss().set_buffid(row->buffid.empty() ? 0 : row->buffid.front());
    boss().set_weeknums(weeknums);
    boss().set_clgtimes(row->challengetimes);
    return kBossDone;
}

// Adds to the entry of that uid, or starts one, then sorts and numbers the whole list again. The
// stable sort leaves equal damage in its earlier order.
void rankDamage(pb::DseGuildBossStatus& status, const std::string& uid, const std::string& name, std::int64_t damage) {
    auto& ranking = *status.mutable_player();
    pb::RankPlayer* found = nullptr;
    for (pb::RankPlayer& entry : ranking) {
        if (entry.uid() == uid) found = &entry;
    }
    if (found == nullptr) {
        found = ranking.Add();
        found->set_uid(uid);
        found->set_name(name);
    }
    // Summed in 64 bits and capped, since the field holds only 32.
    found->set_damage(static_cast<int>(std::min<std::int64_t>(std::int64_t{found->damage()} + damage, INT32_MAX)));
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const pb::RankPlayer& x, const pb::RankPlayer& y) { return x.damage() > y.damage(); });
    for (int place = 0; place < ranking.size(); ++place) {
        ranking[place].set_rank(place + 1);
        // The player's own rank is renewed on each call, because another member's hit can push the
        // player down.
        if (ranking[place].uid() == playerUid()) status.set_rank(place + 1);
    }
}

// Works on the status it is given, not on boss(), so the caller decides when the result shows.
// With 1000 hit points at most and four other members, a player's hit of 200 on a full boss leaves
// 800; the others share 500, 125 each, and 300 remain.
void fightBoss(pb::DseGuildBossStatus& status, const Fight& fight) {
    status.set_damage(status.damage() + fight.damageDealt);
    rankDamage(status, playerUid(), player().name(), fight.damageDealt);
    std::int64_t left = status.bosshp() - fight.damageDealt;
    const std::vector<OtherPlayer> members = membersOfOwnGuild();
    const std::int64_t others = status.bosshpmax() / kMembersShare;
    const auto helpers =
        std::ranges::count_if(members, [](const OtherPlayer& other) { return other.uid != playerUid(); });
    for (const OtherPlayer& other : members) {
        if (other.uid == playerUid() || left <= 0) continue;
        // The last hit is cut to what is left. The lower bound of 1 keeps the division defined.
        const std::int64_t hit = std::min<std::int64_t>(left, others / std::max<std::int64_t>(1, helpers));
        rankDamage(status, other.uid, other.name, hit);
        left -= hit;
        if (left <= 0) {
            status.set_killer(other.name);
            status.set_killeruid(other.uid);
        }
    }
    // No killer by now means that the player's own hit was enough, as the loop then skipped
    // everyone else.
    if (left <= 0 && !status.has_killer()) {
        status.set_killer(player().name());
        status.set_killeruid(playerUid());
    }
    status.set_bosshp(static_cast<int>(std::max<std::int64_t>(0, left)));
    if (left <= 0) status.set_status(kEnded);
}

int meetGuildBoss(const pb::DceBattleStart&, pb::DseBattleStart& battle) {
    constexpr int kNotOpened = 4;
    constexpr int kNoGuild = 6;
    constexpr int kKilled = 9;
    constexpr int kNoFightsLeft = 14;
    if (!isInGuild()) return kNoGuild;
    // An ended boss and one never opened get different answers.
    if (boss().status() != kRunning) return boss().status() == kEnded ? kKilled : kNotOpened;
    if (boss().clgtimes() <= 0) return kNoFightsLeft;
    const ArmygroupBossTemplate& row = ArmygroupBossTemplate::nearest(boss().index());
    battle.set_targetid(std::to_string(row.bossid));
    *battle.mutable_defplayer() = npcSide(row.format);
    return kDone;
}

void settleGuildBoss(const pb::DceBattleStart&, const Fight& fight, pb::DseBattleStart&) {
    // Taken off before the copy is made: applyFight puts the copy over the whole record, and would
    // otherwise give the fight back.
    boss().set_clgtimes(boss().clgtimes() - 1);
    // The rest is told with the next request, once the battle has been shown.
    pb::DseGuildBossStatus& after = *saved<save::BossAfterFight>().mutable_status();
    after.CopyFrom(boss());
    fightBoss(after, fight);
}

void applyFight() {
    save::BossAfterFight& pending = saved<save::BossAfterFight>();
    // Clearing the pending status afterwards makes each fight count once; without one, the boss is
    // left alone.
    if (!pending.has_status()) return;
    boss().CopyFrom(pending.status());
    pending.clear_status();
}

}  // namespace

void installGuildEvents() {
    publish<pb::DseGuildBossStatus>();
    onCatchUp(applyFight);
    onRecompute(keepBossWithGuild);
    // A running boss gets its row's full number of fights each day; without one there are none.
    onNewDay([] {
        boss().set_clgtimes(boss().status() == kRunning ? ArmygroupBossTemplate::nearest(boss().index()).challengetimes
                                                        : 0);
    });
    setBattleMode(BATTLE_TYPE_GUILDBOSS, {.formation = 4, .begin = meetGuildBoss, .settle = settleGuildBoss});

    handle(openBoss);
}

}  // namespace zorvy::sandbox
