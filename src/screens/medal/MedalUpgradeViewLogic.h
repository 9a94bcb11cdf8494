#pragma once

#include <cstdint>

#include "model/gear/MedalData.h"
#include "routes/GearRoutes.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One medal absorbing others: the player picks them, or lets the experience medals be picked, and sees the level
/// that their experience brings before asking.
class MedalUpgradeViewLogic : public ViewBaseLogic {
public:
    explicit MedalUpgradeViewLogic(const route::MedalUpgrade& wanted);

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    void onClose() override;

    /// The medals that it may absorb: neither worn nor locked, and not itself.
    MedalData::List candidates() const;
    std::int64_t chosenExperience() const;
    /// Experience medals first, the smallest first, until the top level is reached.
    void chooseAutomatically();
    void upgrade();

    std::string sid_;
    Ref<TableViewLogic<const pb::MedalData*>> medals_;
};

}  // namespace zorvy
