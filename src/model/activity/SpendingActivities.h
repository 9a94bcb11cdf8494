#pragma once

#include <cstdint>
#include <vector>

#include "net/Model.h"
#include "protocol/activity_spending.pb.h"

namespace zorvy {

struct CostRewardTemplate;

/// The state of the limited activities that reward spending. Each record is the activity's last data message.
class SpendingActivities : public Model<SpendingActivities> {
public:
    void init();

    /// The spending rebate's tiers in the running version. Messages number them from 1, in this order.
    static std::vector<const CostRewardTemplate*> expenseTiers();
    /// Whether the tier is claimed.
    bool GetExpenseRewardByID(int tier) const;
    /// Counts diamonds that were just spent, until the server sends its own count.
    void setExpenseRewardCost(std::int64_t diamonds);

    pb::DseCostRewardData _expenseRewardData;
    pb::DseCrazeDouble _CostSupliesData;
    pb::DseMoneyFlyData _redPaperFlyData;
};

}  // namespace zorvy
