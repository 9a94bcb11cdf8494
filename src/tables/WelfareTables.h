// The design tables of the welfare centre.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

/// The rungs of the level rewards.
struct LevelRewardTemplate : Table<LevelRewardTemplate> {
    COLUMN(int, level);
    COLUMN(int, reward_1, refersTo("GiftDataTemplate", "id"));
};

/// The days of the seven-day sign-in.
struct SignInRewardTemplate : Table<SignInRewardTemplate> {
    COLUMN(int, day);
    COLUMN(int, reward_1, refersTo("GiftDataTemplate", "id"));
};

/// The login days of the server-opening gift.
struct MonthRewardTemplate : Table<MonthRewardTemplate> {
    COLUMN(int, day);
    COLUMN(int, reward_1, refersTo("GiftDataTemplate", "id"));
};

/// The daily gift of each VIP level from 1.
struct VipRewardTemplate : Table<VipRewardTemplate> {
    COLUMN(int, level);
    COLUMN(int, reward_1, refersTo("GiftDataTemplate", "id"));
};

/// The tiers of the first-recharge gift.
struct FirstRechargeTemplate : Table<FirstRechargeTemplate> {
    static constexpr int kTiers = 4;
    /// What the reset offer adds to a tier to make its id.
    static constexpr int kResetOffer = 20;

    COLUMN(int, id);
    COLUMN(int, cost);          ///< in yuan
    COLUMN(std::string, des1);  ///< the payments that earn it
    COLUMN(std::string, des2);  ///< its title
    COLUMN(std::string, des3);  ///< its rewards in words
    COLUMN(int, gift, refersTo("GiftDataTemplate", "id"));
};

/// The two login gifts of VIP points.
struct LoginVipTemplate : Table<LoginVipTemplate> {
    COLUMN(int, index);
    COLUMN(int, day);  ///< also what the flag `loginvip` becomes once the gift is claimed
    COLUMN(int, vipexp);
};

/// What the growth plan pays out.
struct GrowUpPlanTemplate : Table<GrowUpPlanTemplate> {
    COLUMN(int, id);
    COLUMN(int, level);
    COLUMN(int, cash);
};

/// The 25 sign-in rewards of each month.
struct MonthSignInTemplate : Table<MonthSignInTemplate> {
    COLUMN(int, id);
    COLUMN(int, month);
    COLUMN(int, index);  ///< the month's n-th sign-in
    COLUMN(RewardKind, type);
    COLUMN(int, Item_id, rewardIdOf("type"));
    COLUMN(int, Item_num);
    COLUMN(int, vip_level);  ///< doubled from this VIP level; 0 for never
    COLUMN(bool, Luminous_effect);
    COLUMN(std::string, Item_name);

    Reward reward() const { return {type, Item_id, Item_num}; }
};

/// What invitation points are exchanged for. Row 0 is the invited player's own gift, and is never listed.
struct InvitersPointsRewardTemplate : Table<InvitersPointsRewardTemplate> {
    COLUMN(int, id);
    COLUMN(int, point);
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));
};

/// The points that an inviter earns by the invited player's days of login.
struct RecruitPrizePointsTemplate : Table<RecruitPrizePointsTemplate> {
    COLUMN(int, logindays);
    COLUMN(int, prizepoints);
};

}  // namespace zorvy
