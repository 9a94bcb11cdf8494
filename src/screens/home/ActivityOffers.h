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

/// What a screen shows of the offers: an activity ends with its time, without a word from the server, and what the
/// screen shows must go with it.
class OfferWatch {
public:
    /// Whether the screen shows these activities, in this order.
    bool isShown(const std::vector<ActivityOffer>& offers) const;
    /// What the screen has just drawn.
    void shown(const std::vector<ActivityOffer>& offers);

private:
    std::vector<int> types_;
};

}  // namespace zorvy
