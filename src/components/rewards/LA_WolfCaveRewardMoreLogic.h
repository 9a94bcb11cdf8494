#pragma once

#include "components/rewards/DrawResultViewLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Shows the rewards of several draws, five to a row. It stays open while the player draws again.
class LA_WolfCaveRewardMoreLogic : public DrawResultViewLogic {
public:
    explicit LA_WolfCaveRewardMoreLogic(const route::RewardMore& result);

    /// Opens the popup, or hands the list to the one that is open.
    static void show(const route::RewardMore& result);

    void UpdateInfo(const std::vector<Reward>& list);

private:
    using Mode = route::RewardMore::Mode;

    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void fillRow(ViewBaseLogic& cell, const std::vector<Reward>& rewards) const;

    std::vector<Reward> first_;
    Mode mode_;
    std::function<void()> closeViewCB_;
    Ref<TableViewLogic<std::vector<Reward>>> rows_;
};

}  // namespace zorvy
