#pragma once

// The gifts and limited activities that are on offer now, as the main menu lists them.

#include <string>
#include <vector>

namespace zorvy {

struct ActivityOffer {
    int type = 0;
    std::string name;
    const char* icon = "icon/lottery";
    bool dot = false;
};

/// In the order of the menu: the first-recharge, login and VIP gifts, then every running activity that can open.
std::vector<ActivityOffer> currentOffers();

}  // namespace zorvy
