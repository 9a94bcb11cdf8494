#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/guild_war.pb.h"

namespace zorvy {

/// A participant or a guard on a guild's battle map.
struct GuildWarNode {
    enum class Type { Guard, Member, Player };

    /// A guard's is filled from its design row, and has the guard's `id` as its `uid`.
    pb::GuildBattleMemberData record;
    Type _nodeType = Type::Member;
    int modelId = 0;  ///< of a guard
    bool recommendedTag = false;
};

/// One guild's side of a round.
struct GuildWarMap {
    using Members = google::protobuf::RepeatedPtrField<pb::GuildBattleMemberData>;
    using Guards = google::protobuf::RepeatedPtrField<pb::GuildBattleNpcData>;

    enum class Side { Own, Enemy };

    static constexpr int kMostStars = 3;
    static constexpr int kFreeAttacks = 2;

    /// Guards fill the map up to twenty nodes. Without members there are none.
    static GuildWarMap of(Side side, const Members& members, const Guards& guards);

    std::optional<std::size_t> positionOf(const std::string& uid) const;
    /// The position `dir` places on. Beyond an end it wraps round, or with `notLoop` stays there.
    std::optional<std::size_t> step(std::size_t from, int dir, bool notLoop = false) const;
    /// Enters the player's attack, and gives the node's best stars before it.
    int recordAttack(const std::string& uid, int won);

    /// The player, the other members and the guards, each by falling strength. A node shows its position plus 1.
    std::vector<GuildWarNode> nodes;
    /// Taken from these nodes, which is the other guild's score.
    std::int64_t stars = 0;
};

}  // namespace zorvy
