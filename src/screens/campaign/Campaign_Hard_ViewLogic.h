#pragma once

#include "routes/CampaignRoutes.h"
#include "tables/Reward.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One elite stage at a time, beginning with that of the selected campaign.
class Campaign_Hard_ViewLogic : public ViewBaseLogic {
public:
    Campaign_Hard_ViewLogic();
    /// Stays on the highest elite stage that has been won.
    explicit Campaign_Hard_ViewLogic(const route::LastEliteStage&);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void switchPage(int dir);
    void UpdateInfo(int stageId);
    void fight() const;
    void sweep() const;

    bool bTask = false;
    int stageId_ = 0;
    std::string attemptsFormat_;
    Ref<TableViewLogic<Reward>> drops_;
};

}  // namespace zorvy
