#pragma once

#include "tables/ExchangeTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Where the points of recharge for gifts buy rewards, some a limited number of times, through the quantity picker.
class LA_ChargeGoToCreditsViewLogic : public ViewBaseLogic {
public:
    LA_ChargeGoToCreditsViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void updateScore();

    std::string scoreFormat_;
    Ref<TableViewLogicBase> list_;
};

}  // namespace zorvy
