/*
 * Fills in name, power and portrait for both sides of a result screen and greys the loser's head.
 * The attacker is shown as recorded, while the defender may be a computer opponent whose data
 * comes from a table chosen by battle type. Short ids tell computer opponents from players, and an
 * id without a table row falls back to the record, except for guild guards. The loser comes from
 * the caller, who can derive it from the last action of the battle.
 */
#include "screens/results/Combatants.h"

#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "model/arena/ArenaManage.h"
#include "model/battle/BattleLogic.h"
#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"
#include "tables/ContestTables.h"
#include "tables/GuildWarTables.h"
#include "tables/PlunderTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {
namespace {

// In characters: "7012" can be a computer opponent, while a longer id is taken for a player's.
constexpr std::size_t kLongestNpcId = 4;
constexpr int kGuardHead = 41;

struct Combatant {
    std::string name;
    int power = 0;
    Portrait portrait;
};

Combatant asRecorded(const pb::BattlePlayer& player) {
    return {player.name(), player.power(), {.head = player.head(), .frame = player.headframe()}};
}

// The name is the same for all guards. An id without a row gives power 0 and the default head.
Combatant guildGuard(std::string_view uid) {
    const auto* row = GlobalGuildBattleNPCDataTemplate::find(checkint(uid));
    return {getLang("军团守卫军"), row ? row->power : 0, {.head = row ? row->head : kGuardHead}};
}

/// A record that names no target (a shared battle, one built here) shows its defender as a player.
template <class Table>
Combatant npcOrRecorded(std::string_view id, const pb::BattlePlayer& defender) {
    // The length is tested before the conversion, so a long player uid is never turned into a
    // number.
    const Table* row = !id.empty() && id.size() <= kLongestNpcId ? Table::find(checkint(id)) : nullptr;
    // Name and power come from the row, but the head is the one `ArenaManage` holds.
    return row ? Combatant{row->name, row->power, {.head = ArenaManage::get()._enemyHead}} : asRecorded(defender);
}

// The battle type decides both the table and the id to look up: the record's target for robberies,
// the defender's uid for escorts and battle logs, and either one for the arena.
Combatant defenderOf(const pb::DseBattleStart& record, ArenaOpponent arena, bool victory) {
    const pb::BattlePlayer& defender = record.defplayer();
    switch (record.type()) {
        case BATTLE_TYPE_GUILDBATTLE:
        case BATTLE_TYPE_GUILDBATTLE_PVE: {
            // A uid of up to four characters means the guard. An empty one is short as well, so it
            // gives the guard on a defeat and the recorded player on a victory.
            const bool guard = defender.uid().size() <= kLongestNpcId && !(victory && defender.uid().empty());
            return guard ? guildGuard(defender.uid()) : asRecorded(defender);
        }
        case BATTLE_TYPE_ROBBERY:
        case BATTLE_TYPE_ROBBERY_MEDAL: return npcOrRecorded<RobNPCDataTemplate>(record.targetid(), defender);
        case BATTLE_TYPE_MINE_ROB: return npcOrRecorded<OreRobNPCDataTemplate>(defender.uid(), defender);
        case BATTLE_TYPE_ARENA:
            if (arena == ArenaOpponent::ByDefender)
                return npcOrRecorded<ArenaNPCDataTemplate>(defender.uid(), defender);
            return npcOrRecorded<ArenaNPCDataTemplate>(record.targetid(), defender);
        case BATTLE_TYPE_ENEMY: return npcOrRecorded<ArenaNPCDataTemplate>(record.targetid(), defender);
        case BATTLE_TYPE_ESCORT:
        case BATTLE_TYPE_ESCORT_BATTLELOG:
        case BATTLE_TYPE_MINE_BATTLELOG:
        case BATTLE_TYPE_ARENAANDROB_BATTLELOG: return npcOrRecorded<ArenaNPCDataTemplate>(defender.uid(), defender);
        default: return asRecorded(defender);
    }
}

void showCombatant(ViewBaseLogic& screen, const CombatantNodes& nodes, const Combatant& combatant) {
    screen.text(nodes.name).setString(combatant.name.empty() ? "-" : combatant.name);
    screen.text(nodes.power).setString(std::to_string(combatant.power));
    showPortrait(screen.node(nodes.head), combatant.portrait);
}

}  // namespace

void showCombatants(ViewBaseLogic& screen, const SideNodes& nodes, const pb::DseBattleStart& record, Side loser,
                    ArenaOpponent arena) {
    showCombatant(screen, nodes.attacker, asRecorded(record.atkplayer()));
    showCombatant(screen, nodes.defender, defenderOf(record, arena, nodes.victory));
    greyLoser(screen, nodes, loser);
}

// Sets both heads, so a later call with the other side also clears the earlier grey.
void greyLoser(ViewBaseLogic& screen, const SideNodes& nodes, Side loser) {
    screen.node(nodes.attacker.head).setGrey(loser == Side::Attacker);
    screen.node(nodes.defender.head).setGrey(loser == Side::Defender);
}

// The rounds come from `BattleLogic` and the ships from the record, so both must describe the same
// battle.
Side sideThatFellSilent(const pb::DseBattleStart& record) {
    const auto& rounds = BattleLogic::get()._battleInfo.roundlist();
    // Only the last round counts: if it has no actions, the answer is the defender, whatever
    // happened in earlier rounds. The test also keeps `rbegin` off an empty list.
    if (rounds.empty() || rounds.rbegin()->actionlist().empty()) return Side::Defender;
    const std::string& lastActor = rounds.rbegin()->actionlist().rbegin()->tankid();
    const bool defenderActedLast =
        std::ranges::count(record.defplayer().tanklist(), lastActor, &pb::BattleTank::id) > 0;
    // An actor not found among the defender's ships counts as the attacker's, which makes the
    // defender the silent side.
    return defenderActedLast ? Side::Attacker : Side::Defender;
}

}  // namespace zorvy
