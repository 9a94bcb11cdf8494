#pragma once

#include "model/modes/PveData.h"

namespace zorvy {

class ViewBaseLogic;

/// The `<starbar>` of a screen: the stars of one group of stages, and its three chests to look into or claim.
class StarChestBar {
public:
    StarChestBar(ViewBaseLogic& screen, StageKind kind) : screen_(screen), kind_(kind) {}

    /// Call it when the screen opens.
    void bind();
    /// Shows the group of that stage, or the group of that id.
    void updateStartRewardPer(int stageId);
    void refresh() { updateStartRewardPer(stageId_); }
    /// After a successful claim of its kind, shows what the chest held.
    void getStarAwardCal(const pb::DseStageStarResData& reply);

private:
    PveData::ChestStates getBoxData() const { return PveData::get().checkStarReward(kind_, stageId_); }
    std::string starLine(int needed) const;
    void onEventSelect(int chest) const;
    void getStarAward(int chest) const;

    ViewBaseLogic& screen_;
    StageKind kind_;
    int stageId_ = 0;
};

/// Asks for a chest, counted from 0, of a group.
void claimStarChest(int group, int chest);

}  // namespace zorvy
