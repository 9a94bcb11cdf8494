/*
 * Turns a server message's drops into rewards one for one, in the message's order, reading each
 * type number as a RewardKind.
 */
#include "model/player/Rewards.h"

#include "protocol/reward.pb.h"

namespace zorvy {

Reward toReward(const pb::DropData& drop) {
    return {static_cast<RewardKind>(drop.type()), drop.id(), drop.count()};
}

std::vector<Reward> toRewards(const pb::DropList& drops) {
    std::vector<Reward> rewards;
    for (const pb::DropData& drop : drops.droplist()) rewards.push_back(toReward(drop));
    return rewards;
}

}  // namespace zorvy
