#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Double campaign gold and drops (mode 1) or double campaign experience (mode 2); closes at the end of its period.
class LA_CampaignDoubleViewLogic : public ViewBaseLogic {
public:
    explicit LA_CampaignDoubleViewLogic(int mode = 1);

private:
    void onOpen() override;

    int mode_;
};

/// The crazy double of the gold treasure and the raid on supply lines; its period is that of switch record 43.
class LA_CrazyDouleViewLogic : public ViewBaseLogic {
public:
    LA_CrazyDouleViewLogic();

private:
    void onOpen() override;
};

/// The doubled oil supply; closes at the end of its period.
class LA_SupplyDoubleViewLogic : public ViewBaseLogic {
public:
    LA_SupplyDoubleViewLogic();

private:
    void onOpen() override;
};

}  // namespace zorvy
