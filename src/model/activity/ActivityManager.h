#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/activity/ActivityType.h"
#include "model/player/Rewards.h"
#include "net/Model.h"
#include "tables/Reward.h"

namespace zorvy {

struct LevelRewardTemplate;
struct MonthSignInTemplate;

/// What the welfare centre's screens share: the current activity, the claim request, and the rules of what waits to be
/// claimed, which read the flags of ActivityData.
class ActivityManager : public Model<ActivityManager>, public WelfareId {
public:
    /// Hours of the server's day; the end is not included.
    struct OilWindow {
        int id = 0;
        int startHour = 0;
        int endHour = 0;
    };

    struct GrowUpClaim {
        int level = 0;
        int cash = 0;
    };

    enum class RechargeTier { Claimable = 0, Claimed = 1, NotBought = 2 };
    /// What today's month sign-in offers, numbered as the flag `monthsign_cantake`.
    enum class MonthClaim { None = 0, Normal = 1, VipTopUp = 2, Done = 3 };

    static constexpr std::array<OilWindow, 3> _oilTimeTab{
        {{TYPE_NOONOIL, 12, 14}, {TYPE_EVENINGOIL, 18, 20}, {TYPE_LATE_NIGHTOIL, 21, 23}}};

    /// Turns `event::Activity_GetActivity` into the claim request.
    void init();
    /// Claims the current activity; `actType` is the growth plan's row.
    void GetReward(int actType = 0) const;
    /// Claims a first-recharge tier.
    void GetRewardRechargeLevel(int actType = 0);
    bool isOilType() const;

    /// Whether the activity deserves a red mark now.
    static bool GetIsHaveReward(int actID);
    /// Whether that oil window is open now, and its oil not taken.
    static bool JudgeOilActivityTime(int id);
    /// In ascending order of level.
    static std::vector<const LevelRewardTemplate*> GetLevelRewardTempData();
    /// The level of the one rung that can be claimed next; nothing once the last has been.
    static std::optional<int> nextRewardLevel();
    /// The month's sign-in that was claimed last, or null.
    static const MonthSignInTemplate* GetSignMonthDayRewardData();
    /// What a day of the monthly sign-in pays, as its panel and its toast name it: pieces by their own name, so
    /// that a day of pieces does not read as whole ships.
    static DropInfo signMonthReward(const MonthSignInTemplate& day);
    /// False for a row of the growth plan that has been claimed.
    static bool isShowGrowUpItem(int id);
    /// Whether a reward's icon gets the glowing frame.
    static bool ItemNodeIsEffect(RewardKind kind, int id);

    /// The first-recharge tiers from 1 to 4, as far as the server has told them.
    static std::vector<RechargeTier> getRechargeRange();
    static bool checkRechargeRange();
    /// The same for the reset offer.
    static std::vector<RechargeTier> getRechargeRange2();
    static bool checkRechargeRange2();

    int _curActID = 0;
    /// The centre or the first-recharge screen is open.
    bool _isOpen = false;
    /// Set before a month sign-in that the player's VIP level doubles, for the wording of its toast.
    MonthClaim _isVipDouble = MonthClaim::None;
    /// Set before a claim of the growth plan, for its toast.
    std::optional<GrowUpClaim> TakeGrowUpRewardData;
};

}  // namespace zorvy
