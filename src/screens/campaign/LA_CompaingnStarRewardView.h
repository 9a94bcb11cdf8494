#pragma once

#include "model/modes/PveData.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A group's three star chests as a list, each with a button that claims it.
class LA_CompaingnStarRewardView : public ViewBaseLogic {
public:
    explicit LA_CompaingnStarRewardView(PveData::ChestStates chests = {});

private:
    void initEventListener() override;
    void onOpen() override;
    void showChest(int chest);
    void claim(int chest) const;
    void onClaimed(const pb::DseStageStarResData& reply);

    PveData::ChestStates chests_;
};

}  // namespace zorvy
