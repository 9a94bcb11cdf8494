// What the screens of the recharge and spending activities share: countdowns, periods, reward icons and their glow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/Reward.h"

namespace pb {
class FuncSwitchData;
}

namespace zorvy {

class Label;
class Node;
class ViewBaseLogic;

/// Which rewards an activity's icons circle with light.
enum class GlowRule {
    Showcase,  ///< the common rule of drops
    Offers,    ///< diamonds; items, parts, ships and commanders of quality 5
    Tiers,     ///< diamonds; parts of quality 4; items, ships and commanders of quality 5
    Rebate,    ///< diamonds; parts of quality 4; ships of quality 5
};

bool glows(const Reward& reward, GlowRule rule);

/// "天时分秒" down to the seconds, red once less than a day is left and green before.
void showTimeLeft(Label& label, std::int64_t seconds);
/// The layout's format of the label filled with the record's start as month/day and its end as month/day hour:minute.
void showPeriod(Label& label, const std::string& format, const pb::FuncSwitchData& record);
/// The same for a window that is not a switch record's.
void showPeriod(Label& label, const std::string& format, std::int64_t start, std::int64_t end);

/// Fills the `<itemicon>`s named `{prefix}1` to `{prefix}{count}` with the first rewards, hides the rest, and, when
/// `spreadOver` is given, spaces the shown ones evenly over that width of their parent, shrinking them where they would
/// otherwise stand on each other.
void fillIcons(ViewBaseLogic& view, const std::string& prefix, int count, const std::vector<Reward>& rewards,
               GlowRule rule, float spreadOver = 0);

/// The recharge page of the VIP screen.
void openRechargePage();

/// The fields of a switch record's `para`, from the first.
std::vector<std::string> switchFields(int type);

}  // namespace zorvy
