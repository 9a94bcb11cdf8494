#pragma once

#include "screens/home/ActivityOffers.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Every gift and activity that is on offer now, each with the time it has left and its red dot. A tap opens it.
class ActivityListViewLogic : public ViewBaseLogic {
public:
    ActivityListViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    void followClock();

    Ref<TableViewLogic<ActivityOffer>> list_;
    OfferWatch watch_;
    bool shownOnce_ = false;
};

}  // namespace zorvy
