// Battles of the modes that the sandbox keeps little state for: they cost nothing but the gold island's tokens, and a
// victory pays a little.

#include <charconv>
#include "protocol/escort.pb.h"

#include "protocol/gold_island.pb.h"
#include "tables/PlunderTables.h"
#include "tables/SettingTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Cast.h"
#include "tools/sandbox/features/Mail.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

constexpr int kExpPerLevel = 2;
constexpr int kGoldPerLevel = 100;

/// That player, or else the strongest one who is no match for the player.
pb::BattlePlayer opponent(std::string_view uid) {
    const OtherPlayer* other = findOtherPlayer(uid);
    if (!other) {
        const auto weaker =
            std::ranges::find_if(cast(), [](const OtherPlayer& each) { return each.power < player().power() / 2; });
        other = weaker == cast().end() ? &cast().back() : &*weaker;
    }
    return sideOf(*other);
}

int meetPlayer(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    *battle.mutable_defplayer() = opponent(request.targetid());
    // The mailbox asks for its revenges under the guild war's type.
    if (request.type() == BATTLE_TYPE_GUILDBATTLE && inboxMentions(request.targetid()))
        battle.set_type(BATTLE_TYPE_ENEMY);
    return kDone;
}

/// The robberies of a mine and of an escort, whose replies hold the whole battle.
template <class Reply>
void raid(std::string_view uid, Reply& reply) {
    *reply.mutable_atk() = playerSide();
    *reply.mutable_dfd() = opponent(uid);
    const Fight outcome = fight(reply.atk(), reply.dfd());
    *reply.mutable_battleinfo() = outcome.info;
    reply.set_star(outcome.star);
    reply.set_time(now());
    reply.set_gold(outcome.won ? kGoldPerLevel * player().level() : 0);
    give(gold(reply.gold()));
}

/// The computer owner of a mine on the island, whose id is a short number in the place of a uid.
const OreRobNPCDataTemplate* mineNpc(std::string_view uid) {
    constexpr std::size_t kShortestPlayerUid = 6;
    int id = 0;
    if (uid.size() >= kShortestPlayerUid) return nullptr;
    if (std::from_chars(uid.data(), uid.data() + uid.size(), id).ptr != uid.data() + uid.size()) return nullptr;
    return OreRobNPCDataTemplate::find(id);
}

/// A player's mine among those that the last search found.
pb::MineralData* foundMine(std::string_view uid) {
    for (pb::MineralData& mine : *saved<pb::DseUpdateMineralData>().mutable_searchdata()->mutable_playerdata()) {
        if (mine.uid() == uid) return &mine;
    }
    return nullptr;
}

// An assistant takes one token to fight, an owner three, or two once his assistant is beaten.
int robberyTokens(const pb::DceRobMineral& request, const pb::MineralData* mine) {
    if (request.assist()) return 1;
    return mine && mine->attackassist() ? 2 : 3;
}

int robMine(const pb::DceRobMineral& request, pb::DseRobMineral& reply) {
    constexpr int kTooFewTokens = 2;
    constexpr int kProtectedHours = 1;
    pb::MineralData* mine = foundMine(request.targetid());
    const int tokens = robberyTokens(request, mine);
    if (player().mineral() < tokens) return kTooFewTokens;
    player().set_mineral(player().mineral() - tokens);

    reply.set_type(BATTLE_TYPE_MINE_ROB);
    raid(request.targetid(), reply);
    if (const OreRobNPCDataTemplate* npc = mineNpc(request.targetid())) {
        // A computer owner has no name or face of its own: the client shows those that the search found.
        pb::BattlePlayer& owner = *reply.mutable_dfd();
        owner.set_uid(request.targetid());
        owner.clear_name();
        owner.clear_head();
        owner.set_power(npc->power);
        owner.set_camp(npc->camp);
    }
    if (reply.star() == 0) return kDone;
    if (request.assist()) {
        if (mine) mine->set_attackassist(true);
        return kDone;
    }
    // A battle with the assistant takes nothing from the mine.
    pb::DseUpdateMineralData& island = saved<pb::DseUpdateMineralData>();
    island.set_robnum(island.robnum() + 1);
    if (mine) mine->set_protectedtime(now() + kProtectedHours * kHour);
    countMission(DailyMission::MineRobbery);
    return kDone;
}

void payByLevel(const pb::DceBattleStart&, const Fight& fight, pb::DseBattleStart& battle) {
    if (fight.won) grantSpoils(battle, kExpPerLevel * player().level(), kGoldPerLevel * player().level());
}

}  // namespace

void installBattleFixtures() {
    for (const BATTLE_TYPE type : {BATTLE_TYPE_ENEMY, BATTLE_TYPE_GUILDBATTLE, BATTLE_TYPE_GUILDBATTLE_PVE}) {
        setBattleMode(type, {.begin = meetPlayer, .settle = payByLevel});
    }

    handle(robMine);
    // A robbery of a convoy counts against the day's robberies, won or lost.
    handle([](const pb::DceEscortBattle& request, pb::DseEscortBattle& reply) {
        constexpr int kRobberiesADay = 26;
        constexpr int kNoneLeft = 1;
        pb::DseEscortData& own = saved<pb::DseEscortData>();
        const GlobalConfTemplate* limit = GlobalConfTemplate::find(kRobberiesADay);
        if (own.robtimes() >= (limit ? limit->num : 3)) return reply.set_res(kNoneLeft);
        raid(request.uid(), reply);
        own.set_robtimes(own.robtimes() + 1);
        reply.set_robtimes(own.robtimes());
    });
}

}  // namespace zorvy::sandbox
