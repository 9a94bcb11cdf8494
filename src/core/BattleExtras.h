#pragma once

#include <cstdint>
#include <optional>

namespace zorvy {

/// What the client adds to a battle's start record for the result screens, and the wire has no place for.
struct BattleExtras {
    bool isShareBattle = false;  ///< Opened from chat.
    bool fromLog = false;        ///< A replay from a battle report.
    bool globalReplay = false;   ///< A highlight of the cross-server arena.
    bool win = false;            ///< Cross-server arena and shared records.
    std::optional<int> score{};  ///< Guild-war merit, or fuel robbed in the cross-server arena.

    // Guild war
    int starTemp = 0;  ///< Earned on the node by this attack.
    int starLast = 0;  ///< The node's best before it.
    int starDelta = 0;

    // Cross-server arena
    int gradeid = 0;
    int graderank = 0;
    int lastGradeid = 0;
    int lastGraderank = 0;
    int rankDelta = 0;

    int rate = 0;           ///< Expedition.
    std::int64_t time = 0;  ///< Gold island and escort.
};

}  // namespace zorvy
