/*
 * Keeps the server's last messages about spending rewards and raises an event for each change.
 * Claim replies are only shown or passed on, so claimed tiers change with the next data message.
 * Between such messages, setExpenseRewardCost keeps the spending count moving locally.
 */
#include "model/activity/SpendingActivities.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/Replies.h"
#include "routes/RewardRoutes.h"
#include "tables/RewardTables.h"
#include "tables/SpendingActivityTables.h"

namespace zorvy {
namespace {

void onDseCostReward(const pb::DseCostReward& reply) {
    if (refused(reply.res(), {"非法id", "消费不足", "无法领取", "已经领取过"})) return;
    const auto tiers = SpendingActivities::expenseTiers();
    // The id is a place in the tier list, not a table id: id 3 opens the reward of tiers[2]. An id
    // outside the list skips the popup, but the success toast still comes.
    if (reply.id() >= 1 && reply.id() <= std::ssize(tiers)) {
        openIfPresent(route::AwardDetail{giftRewards(tiers[reply.id() - 1]->reward)});
    }
    showTips(getLang("领奖成功"));
}

}  // namespace

void SpendingActivities::init() {
    registerNetListener<pb::DseCostRewardData>([this](const pb::DseCostRewardData& data) {
        _expenseRewardData = data;
        announceWithDots(event::LA_ExpenseReward_Update{});
    });
    registerNetListener<pb::DseCostReward>(onDseCostReward);
    registerNetListener<pb::DseCrazeDouble>([this](const pb::DseCrazeDouble& data) {
        _CostSupliesData = data;
        postEvent(event::CostSupplies_Limit{});
    });
    registerNetListener<pb::DseMoneyFlyData>([this](const pb::DseMoneyFlyData& data) {
        _redPaperFlyData = data;
        announceWithDots(event::RedPaperFly_Update{});
    });
    registerNetListener<pb::DseMoneyFly>([](const pb::DseMoneyFly& reply) {
        if (!refused(reply.res(), {"异常操作", "未到领奖时间", "已领取"}))
            postEvent(event::RedPaperFly_Success{&reply});
    });
}

std::vector<const CostRewardTemplate*> SpendingActivities::expenseTiers() {
    return CostRewardTemplate::where(&CostRewardTemplate::version, LimitActivityData::get().getConsumberType());
}

// The server lists the claimed tier numbers themselves, not a flag per tier, so this searches for
// the number.
bool SpendingActivities::GetExpenseRewardByID(int tier) const {
    return std::ranges::count(_expenseRewardData.drawlist(), tier) > 0;
}

// Does nothing before the server has sent a count or while the rebate isn't running. A count of
// 500 and 120 diamonds give 620; the sum is made in double and saturated, so it can't overflow the
// field.
void SpendingActivities::setExpenseRewardCost(std::int64_t diamonds) {
    if (!_expenseRewardData.has_costcount()) return;
    if (!LimitActivityManager::get().isRunning(ActivityType::TYPE_CONSUMBER_REBATE)) return;
    _expenseRewardData.set_costcount(saturate(_expenseRewardData.costcount() + static_cast<double>(diamonds)));
    postEvent(event::UpdateLARedFlag{});
}

}  // namespace zorvy
