#pragma once

#include <optional>
#include <vector>

#include "components/rewards/GeneralRewardRows.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// What differs between the lists that share the reward row.
struct GeneralRewardLook {
    /// The most rewards beside a rank. They keep one size and one place each for any number up to it.
    std::size_t rankRewards = 4;
    /// Kinds without a count plate, whose count the caption carries instead, as an amount of gold writes its own.
    std::vector<RewardKind> countInCaption{RewardKind::GuildContribution, RewardKind::Prestige,
                                           RewardKind::NuclearFuel};
};

/// The power contest's lists, which the limited shop's goods preview shares: five rewards beside a rank, and a plate
/// on nuclear fuel.
GeneralRewardLook contestRewardLook();

/// One row of a reward list: a rank with its rewards, or six prizes.
class GeneralRewardNode : public ViewBaseLogic {
public:
    explicit GeneralRewardNode(GeneralRewardLook look = {});
    void UpdateInfo(const GeneralRewardRow& row, int index = 0);

private:
    void showRank(const GeneralRewardRow& row);

    GeneralRewardLook look_;
    /// The layout's own size of the rank text, for a cell that shows a row of another size.
    std::optional<float> rankSize_;
};

/// A reward list in a screen's `<table>`: `list->reloadData(generalRewardRows(type, tab));`
using GeneralRewardHelper = TableViewLogic<GeneralRewardRow, GeneralRewardNode>;

}  // namespace zorvy
