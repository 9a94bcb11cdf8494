#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/activity_recharge.pb.h"

namespace zorvy {

struct HappychargeTemplate;
struct HappychargeawardTemplate;

/// The state of the limited activities that reward recharging. Each record is the activity's last data message.
class RechargeActivities : public Model<RechargeActivities> {
public:
    /// A pack that is sold for money, and then gives a gift each day.
    struct PackOffer {
        int id = 0;
        bool canBuy = false;
        int awarded = 0;  ///< 1 today's gift is taken, 2 it waits

        bool hasGift() const { return !canBuy && awarded == 2; }
    };

    /// Somebody's notable outcome of the recharge crit.
    struct CritLine {
        std::string name;
        int hid = 0;
        const HappychargeTemplate* info = nullptr;  ///< null when the table lacks the row
    };

    static constexpr int kStreakDays = 7;
    /// The streak's reward for having paid on every day.
    static constexpr int kStreakBonus = 8;

    void init();

    // The streak of daily recharges. Days count from 1.
    bool GetIsRechargeEveryDay(int day) const;
    bool GetIsReward(int day) const;
    int getRechargeDays() const;
    /// When this device first saw the day as paid.
    static std::optional<std::int64_t> savedRechargeTime(int day);

    // Whether a tier is claimed: of the recharge rebate, and of the cumulative recharge.
    bool GetRechargeRewardByID(int id) const;
    bool GetRechargeRebateRewardByID(int id) const;

    // The recharge crit.
    const pb::DseHappyChargeData& getRechargeData() const { return _rechargeData; }
    const std::vector<CritLine>& getRechargeBroadData() const { return _rechargeBroadList; }
    /// The outcomes of one purchase, or of all, by id.
    static std::vector<const HappychargeTemplate*> getRechargeInfo(std::optional<int> group = {});
    static const HappychargeTemplate* getRechargeInfoByid(int id);
    static std::span<const HappychargeawardTemplate> getHappychargeawardInfo();
    static const HappychargeawardTemplate* getRechargeAwardDataByid(int id);

    pb::DseRechargeEverydayData _rechargeEverydayData;
    pb::DseRechargeRewardData _rechargeRewardData;
    pb::DseRechargeMannersData _rechargeRebateData;
    std::vector<PackOffer> _singleRechargeData;
    std::vector<PackOffer> _rechargeNewRecruitData;
    /// Of recharge for gifts.
    pb::DseDailyRechargeData _limitChargeGiftCaptain;
    pb::DseEveryDayChargeData _everyDayChargeData;
    pb::DseEveryDayCharge _everyDayChargeCallback;

private:
    void listenToDailyRecharges();
    void listenToTiers();
    void listenToPacks();
    void listenToCrits();
    void saveRechargeDays() const;
    void addCritLine(const pb::DseHappyChargeBroadData& line);

    pb::DseHappyChargeData _rechargeData;
    std::vector<CritLine> _rechargeBroadList;
};

}  // namespace zorvy
