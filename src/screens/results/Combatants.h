// The two sides of a battle, as its result screen names them.
#pragma once

#include <string_view>

namespace pb {
class DseBattleStart;
}

namespace zorvy {

class ViewBaseLogic;

enum class Side { Attacker, Defender };

struct CombatantNodes {
    std::string_view name;
    std::string_view power;
    std::string_view head;
};

struct SideNodes {
    CombatantNodes attacker;
    CombatantNodes defender;
    /// A victory in the guild war shows a defender without a uid as recorded; a defeat takes it for the guard.
    bool victory = false;
};

inline constexpr SideNodes kVictorySides{{"txt_name_left", "txt_power_left", "img_head_icon_left"},
                                         {"txt_name_right", "txt_power_right", "img_head_icon_right"},
                                         true};
inline constexpr SideNodes kDefeatSides{{"text_name1", "text_power1", "icon_head1"},
                                        {"text_name2", "text_power2", "icon_head2"}};

/// How an arena battle names its computer opponent: by the record's target, or, on the arena's defeat screen, by the
/// defender's uid, which a shared battle carries too.
enum class ArenaOpponent { ByTarget, ByDefender };

/// A computer opponent is shown by the table of its mode. The loser's head is grey.
void showCombatants(ViewBaseLogic& screen, const SideNodes& nodes, const pb::DseBattleStart& record, Side loser,
                    ArenaOpponent arena = ArenaOpponent::ByTarget);
void greyLoser(ViewBaseLogic& screen, const SideNodes& nodes, Side loser);

/// The side that did not act last in the battle just played; the defender when nobody acted.
Side sideThatFellSilent(const pb::DseBattleStart& record);

}  // namespace zorvy
