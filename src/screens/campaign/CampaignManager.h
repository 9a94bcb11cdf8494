#pragma once

#include <map>

#include "screens/campaign/Campaign_Choose_ViewLogic.h"

namespace zorvy {

/// The area pages of the campaign's map: each is made when it is first shown, and closes with the map.
class CampaignManager {
public:
    explicit CampaignManager(ViewBaseLogic& map) : map_(map) {}

    /// Shows and refreshes the page of the selected area.
    void UpdateInfo();

private:
    ViewBaseLogic& map_;
    std::map<int, Ref<Campaign_Choose_ViewLogic>> pages_;  ///< by area
};

}  // namespace zorvy
