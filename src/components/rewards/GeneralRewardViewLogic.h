#pragma once

#include "components/rewards/GeneralRewardNode.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// The page that lists what a draw or the guild war gives. `event::Show_LimitActivity_RewardView` opens it.
class GeneralRewardViewLogic : public ViewBaseLogic {
public:
    GeneralRewardViewLogic(RewardListType type, int param);

private:
    void onOpen() override;
    void showFeatured();
    void showTab(int tab);

    RewardListType type_;
    int param_;
    Ref<TabGroup> tabs_;
    Ref<GeneralRewardHelper> list_;
};

}  // namespace zorvy
