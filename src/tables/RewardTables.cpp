/*
 * One shared template turns a group id into its list of rewards for each of the three group
 * tables.
 */
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

template <class Row>
std::vector<Reward> rewardsOf(int groupId) {
    std::vector<Reward> rewards;
    // Rows with `use` false are already left out, so a wholly switched-off group gives an empty
    // list.
    for (const Row* row : Row::group(groupId)) rewards.push_back(row->reward());
    return rewards;
}

}  // namespace

std::vector<Reward> giftRewards(int giftId) {
    return rewardsOf<GiftDataTemplate>(giftId);
}

std::vector<Reward> achievementRewards(int giftId) {
    return rewardsOf<AchievementGiftDataTemplate>(giftId);
}

std::vector<Reward> dropRewards(int dropId) {
    return rewardsOf<DropDataTemplate>(dropId);
}

}  // namespace zorvy
