/*
 * Passes the questions and notices of ActivityLink on to the models that own the activities. It
 * keeps no state, so an answer holds for the moment of the call. After install, the run owns the
 * object.
 */
#include "model/activity/ActivityAnswers.h"

#include "model/activity/ActivityManager.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/SpendingActivities.h"
#include "model/player/AreaLinks.h"

namespace zorvy {
namespace {

class Answers : public ActivityLink, private ActivityType {
public:
    bool hasLevelReward() const override {
        // Either source is enough: a rung of the level rewards or a payout of the growth plan.
        return ActivityManager::GetIsHaveReward(WelfareId::TYPE_LEVELREWARD) ||
               ActivityManager::GetIsHaveReward(WelfareId::TYPE_GROWUP);
    }
    bool isBoxExchangeRunning() const override { return LimitActivityManager::get().isRunning(TYPE_BOXEXCHANGE); }
    bool isArsenalRunning() const override { return LimitActivityManager::get().isRunning(TYPE_ARMOR_ARSENAL); }
    bool isChargeRebateOpen() const override {
        const pb::FuncSwitchData* rebate = LimitActivityData::get().GetLimitActivityDataByID(TYPE_CHARGE_REBATE);
        // Both ends belong to the period: with a start of 100 and an end of 200, the rebate is
        // open at 200 and closed at 201. Without a switch record it is closed.
        return rebate && Time::getTime() >= rebate->start_time() && Time::getTime() <= rebate->end_time();
    }
    std::optional<std::string> activityName(int recordId) const override {
        const LimitActivityData& data = LimitActivityData::get();
        // Record ids count from 1, so with five switches 1 to 5 are valid, while 0 and 6 give no
        // name.
        if (recordId < 1 || recordId > data.getFunSwitchData().funcswitch_size()) return std::nullopt;
        return data.GetLimitActivityNameByActivityID(recordId);
    }

    void setArsenalTip(bool holdsSupplies) override {
        LimitActivityData::get().setActivityTips(TYPE_ARMOR_ARSENAL, holdsSupplies);
    }
    void setExpenseRewardCost(std::int64_t diamondsSpent) override {
        SpendingActivities::get().setExpenseRewardCost(diamondsSpent);
    }
    void ShowCaptainFlashCardTips(int recruitType) override {
        LimitActivityManager::get().ShowCaptainFlashCardTips(recruitType);
    }
};

}  // namespace

void ActivityAnswers::install() {
    Run::current().provide<ActivityLink>(std::make_unique<Answers>());
}

}  // namespace zorvy
