// What the cross-server arena's model makes of the server's records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/global_arena.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/replay.pb.h"

namespace zorvy {

/// The player's own standing.
struct GlobalArenaPlayer {
    pb::DseGlobalArenaData record;  ///< without `attackcd`
    int refreshCost = 0;            ///< gold, for a new ladder
    int promotionCost = 0;          ///< gold, for new promotion opponents
    int attackCost = 0;             ///< diamonds, for a challenge
    std::int64_t attackcdEndTime = 0;
};

/// The fuel that the player held at a server time.
struct GlobalArenaMine {
    int score = 0;
    std::int64_t scoretime = 0;  ///< 0 while the fuel does not grow
};

/// Somebody on the ladder. A computer opponent's record has been filled from the design tables.
struct GlobalArenaEntry {
    pb::GlobalArenaPlayerData record;
    bool isNpc = false;
    bool isSelf = false;
    int tagid = 0;  ///< of a promotion opponent: the position, from 1

    /// Such an opponent yields no fuel.
    bool isProtected() const;
};

/// A fight that the player started or suffered.
struct GlobalArenaLog {
    pb::MailData mail;
    bool isAttack = false;
    bool win = false;

    // The opponent.
    std::string name;
    int head = 0;
    int region = 0;
    int level = 0;
    int power = 0;
    int headframe = 0;

    // What the attacker gained. Only the fuel is set when the attack failed.
    int rankDelta = 0;
    int speedDelta = 0;
    int lastGradeid = 0;
    int gradeid = 0;
    int scoreDelta = 0;

    bool exceed = false;  ///< too old to have a replay

    static GlobalArenaLog of(const pb::MailData& mail);
};

/// A notable fight of the season.
struct GlobalArenaHighlight {
    pb::GlobalBattleReplyInfo record;
    std::int64_t watchtimes = 0;  ///< as shown
};

/// The ladder's pinned scroll position.
struct GlobalArenaLock {
    bool locked = false;
    std::optional<double> offPos{};
    std::optional<int> gradeid{};  ///< in which it was pinned

    bool operator==(const GlobalArenaLock&) const = default;
};

}  // namespace zorvy
