#pragma once

#include "screens/home/ActivityOffers.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The main menu's row of the gifts and limited activities that are on offer now. When there are more than it has
/// room for, its last entry opens the list of them all.
class ActivityBar : public ViewBaseLogic {
public:
    ActivityBar();

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    void fill(const std::vector<ActivityOffer>& offers);

    OfferWatch watch_;
    bool laidOut_ = false;
    bool waitedEnough_ = false;
};

}  // namespace zorvy
