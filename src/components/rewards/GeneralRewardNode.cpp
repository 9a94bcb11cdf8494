/*
 * Draws one row of a reward list, in one of two shapes that isRanked() chooses: a rank panel with
 * a few rewards, or a line of a prize pool. UpdateInfo() switches the panels, lays out the icons
 * and then adjusts each by the look and the row. A cell is refilled for other rows, so showRank()
 * sets the text's size and colour anew each time.
 */
#include "components/rewards/GeneralRewardNode.h"

#include <algorithm>

#include <fmt/format.h>

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "model/player/BagData.h"
#include "model/player/PropertyKey.h"

namespace zorvy {

namespace {
constexpr int kMedalRanks = 2;
/// A pool row holds up to six; a shorter one keeps their size and places, so that its icons stand in the columns of
/// the full rows above it.
constexpr int kPoolIcons = 6;
constexpr Color kLabelColor{255, 203, 139};

/// The count straight before the name, with no plate.
void showCountInCaption(Comp_ItemIconNode& icon, const Reward& reward) {
    icon.setNumBGVisible(false);
    // Without a count the icon keeps the caption it already has, rather than one that begins with
    // 0.
    if (reward.count == 0) return;
    icon.nameLabel().setString(fmt::format("{}{}", reward.count, BagData::getDropInfo(reward).name));
}
}  // namespace

GeneralRewardLook contestRewardLook() {
    constexpr std::size_t kContestRankRewards = 5;
    return {kContestRankRewards, {RewardKind::GuildContribution, RewardKind::Prestige}};
}

GeneralRewardNode::GeneralRewardNode(GeneralRewardLook look)
    : ViewBaseLogic("activity/Activity_GiftShowNode"), look_(std::move(look)) {}

void GeneralRewardNode::UpdateInfo(const GeneralRewardRow& row, int) {
    const bool ranked = row.isRanked();
    node("panel_rank").setVisible(ranked);
    node("pool").setVisible(!ranked);
    node("img_self").setVisible(row.isSelf);
    if (ranked) showRank(row);

    std::vector<Reward> rewards = row.itemList;
    // Cutting before the icons are made keeps icons[i] and rewards[i] the same reward in the loop
    // below. With room for 4, a rank with 6 rewards shows the first 4.
    if (ranked && rewards.size() > look_.rankRewards) rewards.resize(look_.rankRewards);
    const auto icons = showRewards(
        node(ranked ? "rewards" : "pool"), rewards,
        {.align = RewardRowOptions::Align::Left, .slots = ranked ? static_cast<int>(look_.rankRewards) : kPoolIcons});
    for (std::size_t i = 0; i < icons.size(); ++i) {
        if (rewards[i].count <= 1) icons[i]->setNumBGVisible(false);
        if (std::ranges::find(look_.countInCaption, rewards[i].type) != look_.countInCaption.end())
            showCountInCaption(*icons[i], rewards[i]);
        if (row.hideEffect) icons[i]->setAroundEffect(false);
        // In a pool a commander's piece has its effect switched on explicitly, unless the row
        // hides effects.
        if (!ranked && rewards[i].type == RewardKind::CaptainPiece) icons[i]->setAroundEffect(!row.hideEffect);
    }
}

void GeneralRewardNode::showRank(const GeneralRewardRow& row) {
    Label& label = text("txt_rank");
    // The size is read once, before the first override, since later the label may carry another
    // row's size.
    if (!rankSize_) rankSize_ = label.getFontSize();
    label.setFontSize(row.descFontSize.value_or(*rankSize_));
    // Text in desc wins over the id, so a row with both shows no medal.
    const bool medal = row.desc.empty() && row.id <= kMedalRanks;
    node("img_place").setVisible(medal);
    if (!row.desc.empty()) {
        label.setString(row.desc);
        label.setColor(row.descColor.value_or(kLabelColor));
        return;
    }
    if (medal) image("img_place").setPicture(fmt::format("badge/place_{}", row.id));
    // Ids 1 and 2 stand for themselves, 3 for places 3 to 5, and a higher id for 6 to 10.
    label.setString(getLang("第%s名", medal ? std::to_string(row.id) : row.id == 3 ? "3 - 5" : "6 - 10"));
    // From orange down to green.
    label.setColor(PropertyKey::getColor(Quality::Red - row.id));
}

}  // namespace zorvy
