// The rewards that the design fixes in advance, as groups of rows that other tables name by their `id`.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The columns that the three group tables share.
template <class Row>
struct RewardGroupTable : Table<Row> {
    COLUMN(int, index);  ///< from 1 without gaps; also the display order within a group
    COLUMN(int, id);     ///< the group
    COLUMN(RewardKind, type);
    COLUMN(int, item, rewardIdOf("type"));
    COLUMN(int, count);
    COLUMN(std::string, remarks);
    COLUMN(bool, use);  ///< false switches the row off

    Reward reward() const { return {type, item, count}; }

    /// The rows of a group that are switched on, in display order.
    static std::vector<const Row*> group(int groupId) {
        std::vector<const Row*> rows;
        for (const Row& row : Row::all()) {
            if (row.id == groupId && row.use) rows.push_back(&row);
        }
        return rows;
    }
};

/// What a gift item, a VIP level, a ranking place or an activity step gives: every row of the group.
struct GiftDataTemplate : RewardGroupTable<GiftDataTemplate> {};

struct AchievementGiftDataTemplate : RewardGroupTable<AchievementGiftDataTemplate> {};

/// What a stage, a box or a wheel may drop.
struct DropDataTemplate : RewardGroupTable<DropDataTemplate> {
    COLUMN(int, rnd);  ///< the row's chance within its group
};

/// The rewards of a group in display order; none for an unknown group.
std::vector<Reward> giftRewards(int giftId);
std::vector<Reward> achievementRewards(int giftId);
std::vector<Reward> dropRewards(int dropId);

/// The gift of each VIP level once more, with a mark on the valuable rewards.
struct VipGiftBlingBlingTemplate : Table<VipGiftBlingBlingTemplate> {
    COLUMN(int, id);
    COLUMN(int, vipLv);
    COLUMN(int, giftId, refersTo("GiftDataTemplate", "id"));
    COLUMN(RewardKind, type);
    COLUMN(int, itemid, rewardIdOf("type"));
    COLUMN(int, num);
    COLUMN(bool, bling);  ///< shown with a sparkle
    COLUMN(std::string, remarks);
    COLUMN(bool, use);

    Reward reward() const { return {type, itemid, num}; }
};

}  // namespace zorvy
