#pragma once

#include "routes/CampaignRoutes.h"
#include "screens/campaign/CampaignManager.h"
#include "screens/campaign/StarChestBar.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// The campaign's map: one area at a time, on a normal and an elite tab. It follows the player's progress.
class CampaignViewLogic : public ViewBaseLogic {
public:
    explicit CampaignViewLogic(const route::Campaign& route);

    void beTop() override;

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void bindControls();
    void bindTabs();

    void switchTab(StageKind kind);
    /// Each tab remembers its own area.
    void showArea(int area);
    void switchPage(int dir);
    void nextArea();
    void followLastBattle();
    void refreshStars();
    void onLevelUp();

    route::Campaign::Page firstPage_;
    CampaignManager pages_{*this};
    StarChestBar eliteChests_{*this, StageKind::Elite};
    Ref<TabGroup> tabs_;
    int m_normalArea = 0;
    int m_hardArea = 0;  ///< 0 until the elite tab is first shown
};

}  // namespace zorvy
