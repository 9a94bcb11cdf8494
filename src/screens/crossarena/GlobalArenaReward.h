#pragma once

#include "components/rewards/GeneralRewardNode.h"
#include "model/arena/GlobalArenaBand.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// How fast one grade mines, from its last place to its first.
class GlobalArenaMineRewardNode : public ViewBaseLogic {
public:
    GlobalArenaMineRewardNode();
    void UpdateInfo(const GlobalArenaMineRate& data, int idx = 0);

    /// The position of the player's row, from 1; 0 for none.
    static inline int selfIndex = 0;
};

/// The season's rewards: the mining rates of the grades, the grade rewards and the rank rewards.
class GlobalArenaRewardLogic : public ViewBaseLogic {
public:
    static constexpr int kOpenType = 10;

    GlobalArenaRewardLogic();

    void onSwitch(int idx);
    /// The tab's list and description.
    void Update();

private:
    void onOpen() override;
    void onClose() override;
    void updatePanelVisible();
    /// Shows row `index`, from 1, first; when the rows from there on do not fill the view, the end of the list.
    static void jumpToIndex(TableViewLogicBase& list, int index, int rows);

    int tab_ = 1;
    Ref<TableViewLogic<GlobalArenaMineRate, GlobalArenaMineRewardNode>> rates_;
    Ref<GeneralRewardHelper> rewards_;
};

}  // namespace zorvy
