// The design table of the activities that reward spending.
#pragma once

#include "tables/Table.h"

namespace zorvy {

/// The tiers of the spending rebate, in its normal (1) and its festival (2) version.
struct CostRewardTemplate : Table<CostRewardTemplate> {
    COLUMN(int, id);
    COLUMN(int, version);
    COLUMN(int, cashCount);  ///< diamonds to spend
    COLUMN(int, reward, refersTo("GiftDataTemplate", "id"));
};

}  // namespace zorvy
