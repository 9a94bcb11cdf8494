// Battles of the modes that the sandbox keeps no state for: they cost nothing, and a victory pays a little.

#include "protocol/escort.pb.h"
#include "protocol/gold_island.pb.h"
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

void payByLevel(const pb::DceBattleStart&, const Fight& fight, pb::DseBattleStart& battle) {
    if (fight.won) grantSpoils(battle, kExpPerLevel * player().level(), kGoldPerLevel * player().level());
}

}  // namespace

void installBattleFixtures() {
    for (const BATTLE_TYPE type : {BATTLE_TYPE_ENEMY, BATTLE_TYPE_GUILDBATTLE, BATTLE_TYPE_GUILDBATTLE_PVE}) {
        setBattleMode(type, {.begin = meetPlayer, .settle = payByLevel});
    }

    handle([](const pb::DceRobMineral& request, pb::DseRobMineral& reply) {
        reply.set_type(BATTLE_TYPE_MINE_ROB);
        raid(request.targetid(), reply);
        // A battle with the assistant takes nothing from the mine.
        if (reply.star() > 0 && !request.assist()) countMission(DailyMission::MineRobbery);
    });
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
