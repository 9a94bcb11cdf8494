#pragma once

#include "tables/RechargeActivityTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A ladder of recharge totals, each with a gift that is claimed once: the cumulative recharge of a switch's period,
/// or the recharge rebate of the first week after registration.
class RechargeTiersViewLogic : public ViewBaseLogic {
public:
    enum class Kind { Cumulative, Rebate };

    /// One row of either table.
    struct Tier {
        int id = 0;
        int cashCount = 0;  ///< in tenths of a yuan
        int reward = 0;
    };

    explicit RechargeTiersViewLogic(Kind kind);

private:
    void initEventListener() override;
    void onOpen() override;
    void tick();
    void refresh();
    void fillRow(ViewBaseLogic& row, const Tier& tier) const;
    void claim(const Tier& tier) const;

    int type() const;
    int total() const;
    bool isClaimed(int id) const;

    Kind kind_;
    std::vector<Tier> tiers_;
    std::string payFormat_;
    std::string periodFormat_;
    Ref<TableViewLogic<Tier>> list_;
    TimerId countdown_{};
};

}  // namespace zorvy
