// The notices of the activities that the server applies by itself, and that the client only announces.
#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The diamond giveaway: extra diamonds on repeat recharges during its period.
class ChargeRebateViewLogic : public ViewBaseLogic {
public:
    ChargeRebateViewLogic();

private:
    void onOpen() override;
};

/// The first-recharge reset: the server resets everybody's first recharges.
class RechargeFeastViewLogic : public ViewBaseLogic {
public:
    RechargeFeastViewLogic();

private:
    void onOpen() override;
};

/// The gift for following the game's official account, which is taken outside the game.
class ConcernsGetGiftViewLogic : public ViewBaseLogic {
public:
    ConcernsGetGiftViewLogic();

private:
    void onOpen() override;
};

}  // namespace zorvy
