#pragma once

// The gifts and limited activities that are on offer now, as the main menu lists them.

#include <cstdint>
#include <optional>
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

/// How often the bar and the list look at the clock, so that they follow its seconds and not those since they opened.
inline constexpr double kOfferClockLook = 0.1;

/// Lets a screen follow the seconds of the server's clock: an activity ends with its time, without a word from the
/// server, and what the screen shows must go with it.
class OfferWatch {
public:
    /// The offers of now, once in each second; nothing again within the second of the last call or of `shown`.
    std::optional<std::vector<ActivityOffer>> nextSecond();
    /// Whether the screen shows these activities, in this order.
    bool isShown(const std::vector<ActivityOffer>& offers) const;
    /// What the screen has just drawn.
    void shown(const std::vector<ActivityOffer>& offers);

private:
    std::vector<int> types_;
    std::int64_t second_ = 0;
};

}  // namespace zorvy
