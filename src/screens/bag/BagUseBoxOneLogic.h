#pragma once

#include "model/player/Rewards.h"
#include "routes/BagRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The dialog of one reward: what a box or an exploration gave, the oil barrels to be used, or a card of information.
class BagUseBoxOneLogic : public ViewBaseLogic {
public:
    explicit BagUseBoxOneLogic(const route::BagUseBoxOne& result);
    explicit BagUseBoxOneLogic(const route::BagUseOilBarrel& barrels);
    explicit BagUseBoxOneLogic(const route::BagItemInfo& card);
    /// The information card of a reward.
    explicit BagUseBoxOneLogic(DropInfo info);

private:
    enum class Mode { BoxOpened, OilBarrels, Information };

    BagUseBoxOneLogic(Mode mode, DropInfo info, int boxId = 0);
    void initEventListener() override;
    void onOpen() override;
    void showBoxResult();
    void showOilBarrels();
    void showInformation();
    void UpdateProp();
    void openAgain();
    void useBarrels(bool ten) const;
    void countBarrels();

    Mode _mode;
    DropInfo _data;
    int boxId_;
    std::function<void()> _cbAgain;
};

}  // namespace zorvy
