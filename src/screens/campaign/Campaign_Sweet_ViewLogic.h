#pragma once

#include "routes/CampaignRoutes.h"
#include "screens/campaign/Campaign_Sweet_Node_ViewLogic.h"
#include "tables/StageIds.h"

namespace zorvy {

class ScrollView;

/// The result of a sweep. Its runs are revealed one after the other; a tap shows them all, and the next one closes it.
class Campaign_Sweet_ViewLogic : public ViewBaseLogic {
public:
    explicit Campaign_Sweet_ViewLogic(const route::SweepResult& result);

private:
    void initEventListener() override;
    void onOpen() override;
    void openActionListener() override;

    ScrollView& list();
    void addRows();
    void revealNext();
    void setActionEnd();
    void setButtonVisible();
    void UpdateAtkCount();
    void sweepAgain();

    StageKind kind_;
    bool oneKey_;
    int stageId_ = 0;
    std::vector<Ref<Campaign_Sweet_Node_ViewLogic>> rows_;
    std::size_t revealed_ = 0;
    float revealedHeight_ = 0;
    TimerId nextStep_{};
    bool buttonsShown_ = false;
    std::string attemptsFormat_;
};

}  // namespace zorvy
