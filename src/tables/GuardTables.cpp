/*
 * Totals the rewards of an inclusive range of waves, merging those of equal type and id into one
 * entry, and prices sweeps and resets, taking negative inputs as zero.
 */
#include "tables/GuardTables.h"

#include <algorithm>

#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr int kResetPriceStep = 100;

void addTo(std::vector<Reward>& total, const Reward& reward) {
    const auto same = std::ranges::find_if(
        total, [&reward](const Reward& held) { return held.type == reward.type && held.id == reward.id; });
    if (same == total.end()) return total.push_back(reward);
    same->count += reward.count;
}

}  // namespace

std::vector<Reward> guardRewards(int firstWave, int lastWave) {
    std::vector<Reward> total;
    for (const DefenceStageRewardDataTemplate& wave : DefenceStageRewardDataTemplate::all()) {
        if (wave.id < firstWave || wave.id > lastWave) continue;
        addTo(total, {RewardKind::Gold, 0, wave.gold});
        for (const Reward& reward : dropRewards(wave.drop)) addTo(total, reward);
    }
    return total;
}

std::int64_t guardSweepPrice(std::int64_t secondsLeft) {
    // Rounds up, so one second left already costs 1, and none costs 0.
    return (std::max<std::int64_t>(secondsLeft, 0) + kGuardSweepSeconds - 1) / kGuardSweepSeconds;
}

std::int64_t guardResetPrice(int boughtToday) {
    // The first reset costs 100 and the third 300. Widening before the addition keeps the largest
    // int from overflowing.
    return kResetPriceStep * (std::int64_t{std::max(boughtToday, 0)} + 1);
}

}  // namespace zorvy
