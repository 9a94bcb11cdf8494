#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The red packets fly: four days of spending, and on each of the four days after them a packet of a fifth of it.
class LA_RedPaperBagFlyLogic : public ViewBaseLogic {
public:
    LA_RedPaperBagFlyLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void refresh();
    void showPacket() const;

    std::string leftDayFormat_;
    std::vector<Ref<ViewBaseLogic>> cards_;
};

}  // namespace zorvy
