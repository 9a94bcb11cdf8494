// The one form in which anything of value is handed out, charged or previewed.
#pragma once

#include <cstdint>

namespace zorvy {

/// The reward-kind code of messages and design tables. Any other number may arrive as well.
enum class RewardKind : int {
    None = 0,
    Item = 1,
    Part = 2,
    Gold = 3,
    Diamond = 4,
    PartPiece = 5,
    Technology = 6,
    Oil = 7,
    TankPiece = 8,
    Medal = 9,
    Reputation = 10,  ///< of the camp war
    Tank = 11,
    ChallengeToken = 12,
    GenericParts = 13,
    AdvGenericParts = 14,
    Honour = 15,
    Courage = 16,  ///< of the arena
    MedalPiece = 17,
    Exploit = 18,  ///< remoulds medals
    MiningOrder = 19,
    Drawing = 20,
    Captain = 21,
    CaptainPiece = 22,
    GuildContribution = 23,
    Prestige = 24,     ///< of the guild war and the cross-server wars
    NuclearFuel = 25,  ///< of the cross-server arena
    Readiness = 26,    ///< what recycling pays
    ExpeditionMoney = 27,
    SergeantPoint = 28,
    VeteranBadge = 29,
    Crew = 30,
    CrewPiece = 31,
    VipPoint = 32,
    GuildWarMerit = 1001,
};

/// The currency code of shop goods, which is not the reward kind of the same currency.
enum class CostType : int {
    None = 0,
    Gold = 1,
    Diamond = 2,
    GenericParts = 3,
    AdvGenericParts = 4,
    Oil = 5,
    Technology = 6,
    GuildContribution = 7,
    Courage = 8,
    Reputation = 9,
    Prestige = 11,
    NuclearFuel = 12,
    Readiness = 13,
    ExpeditionMoney = 14,
    VipPoint = 32,
};

struct Reward {
    RewardKind type = RewardKind::None;
    int id = 0;  ///< the row in the kind's table; 0 for a plain amount
    std::int64_t count = 0;

    bool operator==(const Reward&) const = default;
};

/// The reward kind that pays a shop currency; `None` for an unknown code.
RewardKind rewardKindOf(CostType currency);

/// The name of the table that the ids of a kind are keys of; null for plain amounts.
const char* tableOfRewardKind(RewardKind kind);

}  // namespace zorvy
