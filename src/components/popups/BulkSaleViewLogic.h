#pragma once

#include <set>
#include <string>
#include <vector>

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A popup in which the player ticks spare things, sees what they fetch, and sells them together.
class BulkSaleViewLogic : public ViewBaseLogic {
protected:
    struct Spare {
        std::string sid;
        Reward thing;
        int quality = 0;
        int level = 1;
        /// The player has put something into it, so it is never ticked in bulk.
        bool improved = false;
    };

    /// The layout is a `bulksale` of "fleet/kit".
    explicit BulkSaleViewLogic(std::string layout);

    virtual std::vector<Spare> spares() const = 0;
    virtual std::vector<Reward> returnsOf(const std::set<std::string>& sids) const = 0;
    virtual void sell(const std::set<std::string>& sids) = 0;

    void onOpen() override;
    void onRefresh() override;

private:
    void fillCell(ViewBaseLogic& cell, const Spare& spare);
    void pickQualities(const std::vector<int>& qualities);
    std::vector<Reward> shownReturns() const;
    void confirm();

    Ref<TableViewLogic<Spare>> list_;
    std::set<std::string> picked_;
};

}  // namespace zorvy
