/*
 * Turns the tutorial's tables into the same messages a server battle uses. Both sides are filled
 * first, then the round rows are replayed in table order into rounds and actions. Ship row ids,
 * written as text, tie ships, actors, targets and starting rage together.
 */
#include "model/fleet/FirstBattle.h"

#include <algorithm>

#include "core/Utils.h"
#include "tables/NpcTables.h"

namespace zorvy {
namespace {

constexpr int kNoWeather = 0;

/// The skill of the ship's action that empties its rage; 0 when it never gets to use one.
int rageSkillOf(int shipId) {
    // The first action that leaves the ship with no rage decides; later ones are not looked at.
    for (const auto* action : FirstBattleRoundDataTemplate::where(&FirstBattleRoundDataTemplate::actionId, shipId)) {
        if (action->mp == 0) return action->skill;
    }
    return 0;
}

// Without a camp row the player's identity stays unset, but the ships are still added. Sorting by
// position fixes the order of the tank list. Each ship starts at full strength, as hp and maxhp
// come from the same column.
void fillSide(FirstBattleSide side, pb::BattlePlayer& player) {
    if (const auto* camp = FirstBattleCampDataTemplate::find(static_cast<int>(side))) {
        player.set_uid(camp->uid);
        player.set_name(camp->name);
        player.set_camp(camp->camp);
        player.set_head(camp->head);
    }
    auto ships = FirstBattleShipDataTemplate::where(&FirstBattleShipDataTemplate::isMine, side);
    sortOn(ships, SortOrder::Ascending, &FirstBattleShipDataTemplate::position);
    for (const auto* ship : ships) {
        pb::BattleTank& tank = *player.add_tanklist();
        tank.set_id(std::to_string(ship->id));
        tank.set_tankid(ship->npcId());
        tank.set_name(ship->name);
        tank.set_hp(ship->hp);
        tank.set_maxhp(ship->hp);
        tank.set_speed(ship->speed);
        tank.set_rageskillid(rageSkillOf(ship->id));
    }
}

void fillAction(const FirstBattleRoundDataTemplate& row, pb::BattleAction& action) {
    action.set_tankid(std::to_string(row.actionId));
    action.set_skillid(row.skill);
    action.mutable_actiontank()->set_id(action.tankid());

    // The four columns run in parallel, one element per target. Stopping at the shortest keeps
    // every index valid: three targets with two damage values give two units.
    const std::size_t targets = std::min({row.target.size(), row.status.size(), row.damage.size(), row.hp.size()});
    for (std::size_t i = 0; i < targets; ++i) {
        pb::BattleUnit& unit = *action.add_targetlist();
        unit.set_id(std::to_string(row.target[i]));
        unit.set_damage(row.damage[i]);
        unit.set_hp(row.hp[i]);
        // A critical strike sets both hit and cri, and a miss sets neither.
        unit.set_hit(row.status[i] != StrikeResult::Miss);
        unit.set_cri(row.status[i] == StrikeResult::Critical);
        if (const auto* ship = FirstBattleShipDataTemplate::find(row.target[i])) unit.set_maxhp(ship->hp);
    }
}

}  // namespace

FirstBattle BattleInfo_first() {
    FirstBattle battle{.weather = kNoWeather};
    if (const auto* own = FirstBattleCampDataTemplate::find(static_cast<int>(FirstBattleSide::Own))) {
        battle.bgId = own->bgID;
    }
    fillSide(FirstBattleSide::Own, *battle.battleStart.mutable_atkplayer());
    fillSide(FirstBattleSide::Enemy, *battle.battleStart.mutable_defplayer());
    for (const auto& ship : FirstBattleShipDataTemplate::all()) battle.rageInit[std::to_string(ship.id)] = ship.mp;

    pb::BattleRound* round = nullptr;
    // A new round begins when the round number differs from the row before, so the rows of a round
    // must be adjacent. Rows with rounds 1, 1, 2 give two rounds, and rage gets lists of two and
    // one values. Both grow in step, so the same indexes fit roundlist and rage.
    for (const auto& row : FirstBattleRoundDataTemplate::all()) {
        if (!round || round->roundid() != row.round) {
            round = battle.info.add_roundlist();
            round->set_roundid(row.round);
            battle.rage.emplace_back();
        }
        fillAction(row, *round->add_actionlist());
        battle.rage.back().push_back(row.mp);
    }
    return battle;
}

}  // namespace zorvy
