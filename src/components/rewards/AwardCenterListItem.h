#pragma once

#include <vector>

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A line of up to five rewards, centred; the cell of a list of such lines.
class AwardCenterListItem : public ViewBaseLogic {
public:
    static constexpr int kLength = 5;

    AwardCenterListItem();
    void UpdateInfo(const std::vector<Reward>& rewards, int index = 0);
    /// Every one of them, in this one line: smaller, when they would not fit.
    void showAll(const std::vector<Reward>& rewards);
};

/// Shows any number of rewards in a screen's `<table>`: in lines of five that scroll, or one line in its middle.
/// Call it once.
void showRewardLines(ViewBaseLogic& screen, std::string_view table, const std::vector<Reward>& rewards);
/// Shows any number of rewards in one line in the middle of a screen's `<table>`. Call it once.
void showRewardLine(ViewBaseLogic& screen, std::string_view table, const std::vector<Reward>& rewards);

}  // namespace zorvy
