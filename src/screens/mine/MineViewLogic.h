#pragma once

#include <cstdint>
#include <string>

#include "model/arena/MineManager.h"
#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseRecommandMineral;
class DseOccupyMineral;
class DseAddOccupyMineralTime;
class DseEndMineral;
}  // namespace pb

namespace zorvy {

/// The gold island: the idle view (occupy or search), the search results and the player's own mine, one at a time
/// under three tabs.
class MineViewLogic : public ViewBaseLogic {
public:
    MineViewLogic();

    void setCurView(MineManager::STATE state);
    void onESCClicked() override;

private:
    using STATE = MineManager::STATE;

    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void leave();

    void setMumber();
    void setButtonState(STATE state);
    void setCurIcon(STATE state);
    void updateToken();
    void updateNotice();
    void searchFlash();
    void updateAll();

    // The idle view.
    void initDig();
    void updateDig();
    void occupy();
    void search();

    // The search results.
    void initSearch();
    void updateSearch();
    void rob(int slot);
    void refreshSearch();
    void onRecommand(const pb::DseRecommandMineral& reply);

    // The player's own mine.
    void initOccupation();
    void updateOccupation();
    void setSubPanels();
    void updateMineInfo();
    void updateAssistant();
    void invite();
    void withdraw();
    void extend();
    void collect();
    void onOccupy(const pb::DseOccupyMineral& reply);
    void onAddTime(const pb::DseAddOccupyMineralTime& reply);
    void onEnd(const pb::DseEndMineral& reply);

    bool frist_ = false;
    bool searchPending_ = false;
    int dots_ = 0;
    std::int64_t goldBeforeEnd_ = 0;
    std::string levelFormat_, areaFormat_, robGoldFormat_;
    std::string miningNumFormat_, miningSpeedFormat_;
};

}  // namespace zorvy
