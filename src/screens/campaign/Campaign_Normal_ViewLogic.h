#pragma once

#include "screens/campaign/Campaign_Normal_Node_ViewLogic.h"
#include "screens/campaign/StarChestBar.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The stages of the selected campaign as a strip of cards, with its star chests and the talk before a new stage.
class Campaign_Normal_ViewLogic : public ViewBaseLogic {
public:
    Campaign_Normal_ViewLogic();

    void beTop() override;

private:
    enum class TalkStep { None, Speaker, Reply };

    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void UpdateList();
    /// Returns how many of its stages are cleared.
    int showCampaign(int area, int campaign, bool holdPos);
    bool showSoughtStage();
    void closeIfCampaignEnded();

    void greetNewCampaign();
    void startTalk(int stageId);
    void showTalk(TalkStep step);
    void continueTalk();

    Ref<TableViewLogic<StageCardRow, Campaign_Normal_Node_ViewLogic>> cards_;
    StarChestBar chests_{*this, StageKind::Normal};
    /// The player's progress when the strip was last scrolled to it.
    int scrolledFor_ = 0;
    TalkStep talkStep_ = TalkStep::None;
    int talkStage_ = 0;
};

}  // namespace zorvy
