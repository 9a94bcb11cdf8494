#pragma once

// What the player owns, by reward kind: how much there is, giving it and paying with it.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "protocol/reward.pb.h"
#include "tables/Reward.h"
#include "tools/sandbox/core/SavedState.h"

namespace zorvy::sandbox {

using Rewards = std::vector<Reward>;
using DropRecords = google::protobuf::RepeatedPtrField<pb::DropData>;

constexpr Reward gold(std::int64_t count) {
    return {RewardKind::Gold, 0, count};
}
constexpr Reward diamonds(std::int64_t count) {
    return {RewardKind::Diamond, 0, count};
}
constexpr Reward item(int id, std::int64_t count = 1) {
    return {RewardKind::Item, id, count};
}

std::int64_t holding(RewardKind kind, int id = 0);
void give(const Reward& reward);
void giveAll(const Rewards& rewards);
/// Takes the cost, or nothing at all when the player is short of it. Ships and gear cannot be paid with.
[[nodiscard]] bool pay(const Reward& cost);
[[nodiscard]] bool payAll(const Rewards& costs);

/// Hears of every payment that went through, for the activities that count spending.
void onSpend(std::function<void(const Reward& cost)> hook);

/// Gives the rewards, and lists them for a reply.
void giveAll(const Rewards& rewards, DropRecords& report);
void giveAll(const Rewards& rewards, pb::DropList& report);
void listRewards(const Rewards& rewards, DropRecords& report);
Rewards toRewards(const DropRecords& records);
/// One row of a group of DropDataTemplate, by the rows' chances; nothing for an unknown group.
Rewards rollDrop(int dropId);

/// "Gold:500", "Item:1005x3" or "Tank:10100". A thing without a count is one, and an amount without one is 0.
Result<Reward> parseReward(std::string_view text);

// Where each kind is kept. One that no feature claims is a plain saved amount, which `holding` reads.

struct Store {
    std::function<std::int64_t(int id)> count;
    /// The change is negative for a payment.
    std::function<void(int id, std::int64_t change)> add;
};

void keep(RewardKind kind, Store store);
/// In a number field of a saved message.
void keepInField(RewardKind kind, const Message& prototype, const char* field);
/// In the one list of a saved message, whose entries are an id and a count.
void keepInStacks(RewardKind kind, const Message& prototype);

}  // namespace zorvy::sandbox
