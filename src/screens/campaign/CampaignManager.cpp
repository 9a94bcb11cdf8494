/*
 * Makes an area's page the first time that area is selected, keeps it, and refreshes just the page
 * that is showing.
 */
#include "screens/campaign/CampaignManager.h"

#include "model/modes/PveData.h"

namespace zorvy {

void CampaignManager::UpdateInfo() {
    const int area = PveData::get()._curArea;
    if (!pages_.contains(area)) pages_[area] = &map_.openChild<Campaign_Choose_ViewLogic>(map_.node("Panel_6"), area);
    for (const auto& [pageArea, page] : pages_) page->setVisible(pageArea == area);
    pages_[area]->UpdateInfo();
}

}  // namespace zorvy
