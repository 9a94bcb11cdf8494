// The notices of the activities that the server applies by itself, and that the client only announces.
#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The diamond giveaway: extra diamonds on repeat recharges during its period.
class LA_ChargeRebateViewLogic : public ViewBaseLogic {
public:
    LA_ChargeRebateViewLogic();

private:
    void onOpen() override;
};

/// The first-recharge reset: the server resets everybody's first recharges.
class LA_RechargeFeastViewLogic : public ViewBaseLogic {
public:
    LA_RechargeFeastViewLogic();

private:
    void onOpen() override;
};

/// The gift for following the game's official account, which is taken outside the game.
class LA_ConcernsGetGift : public ViewBaseLogic {
public:
    LA_ConcernsGetGift();

private:
    void onOpen() override;
};

}  // namespace zorvy
