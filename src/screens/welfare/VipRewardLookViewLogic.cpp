/*
 * Shows a table with one row for each entry of VipRewardTemplate. A row's data is just the level,
 * and fillRow looks up that level's gift when it fills the row.
 */
#include "screens/welfare/VipRewardLookViewLogic.h"

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "screens/welfare/ActivityTab.h"
#include "tables/RewardTables.h"
#include "tables/WelfareTables.h"

namespace zorvy {
namespace {

void fillRow(ViewBaseLogic& row, int level, int) {
    row.text("txt_title").setString(getLang("VIP%d级奖励", level));
    showRewards(row.node("rewards"), giftRewards(VipRewardTemplate::findOrBlank(level).reward_1),
                {.align = RewardRowOptions::Align::Left, .names = false, .gap = 6});
}

}  // namespace

VipRewardLookViewLogic::VipRewardLookViewLogic(int vipLevel)
    : ViewBaseLogic("bag/ChestopenLayer", SECOND_LYAER), vipLevel_(vipLevel) {}

void VipRewardLookViewLogic::onOpen() {
    text("txt_title").setString(getLang("Vip奖励查看"));
    closeOnClick("btn_sure");
    std::vector<int> levels;
    for (const VipRewardTemplate& row : VipRewardTemplate::all()) levels.push_back(row.level);
    levels_ = make<TableViewLogic<int>>(*this, "scroll", "activity/Activity_VipRewardLookNode", fillRow);
    levels_->reloadData(std::move(levels));
    // Comes after reloadData, since a level can be brought into view only once the table has its
    // rows.
    revealRow(*levels_, vipLevel_);
}

}  // namespace zorvy
