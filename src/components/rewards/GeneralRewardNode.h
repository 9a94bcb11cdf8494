#pragma once

#include <optional>

#include "components/rewards/GeneralRewardRows.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One row of a reward list: a rank with up to four rewards, or six prizes.
class GeneralRewardNode : public ViewBaseLogic {
public:
    GeneralRewardNode();
    void UpdateInfo(const GeneralRewardRow& row, int index = 0);

private:
    void showRank(const GeneralRewardRow& row);

    /// The layout's own size of the rank text, for a cell that shows a row of another size.
    std::optional<float> rankSize_;
};

/// A reward list in a screen's `<table>`: `list->reloadData(generalRewardRows(type, tab));`
using GeneralRewardHelper = TableViewLogic<GeneralRewardRow, GeneralRewardNode>;

}  // namespace zorvy
