// The campaign.
#pragma once

namespace zorvy::route {

struct Campaign {
    enum class Page {
        Normal,      ///< the choice of a campaign
        NormalList,  ///< the stages of the campaign that is to be fought next
        Elite,
    };

    Page page = Page::Normal;
};

}  // namespace zorvy::route
