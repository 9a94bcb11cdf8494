#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The world, with the conquered areas in red and the contested one pulsing.
class CampaignWorldViewLogic : public ViewBaseLogic {
public:
    CampaignWorldViewLogic();

private:
    void onOpen() override;
    void showAreas();
};

}  // namespace zorvy
