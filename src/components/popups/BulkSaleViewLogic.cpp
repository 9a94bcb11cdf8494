/*
 * Lists spare things to tick and sells the ticked ones together, while a derived class supplies
 * the spares, their returns and the sale itself. `picked_` holds the ticks by sid, apart from the
 * rows, so they survive a reload. Each change of ticks ends in refreshView, which brings the list,
 * the count and the returns up to date.
 */
#include "components/popups/BulkSaleViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "routes/CommonRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"

namespace zorvy {

BulkSaleViewLogic::BulkSaleViewLogic(std::string layout) : ViewBaseLogic(std::move(layout), THIRD_LYAER) {}

void BulkSaleViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_sell", [this] { confirm(); });
    onClick("btn_quality", [this] {
        // Only the second list, the ticked qualities, matters here.
        open(route::ChooseByQuality{
            guard([this](const std::vector<int>&, const std::vector<int>& ticked) { pickQualities(ticked); })});
    });
    list_ = make<TableViewLogic<Spare>>(
        *this, "list", "fleet/SpareCell",
        [this](ViewBaseLogic& cell, const Spare& spare, int) { fillCell(cell, spare); },
        ListSettings{.slots = 0, .emptyNote = "txt_empty"});
    refreshView();
}

void BulkSaleViewLogic::onRefresh() {
    std::vector<Spare> all = spares();
    // The lowest quality comes first, then the lowest level, then the lowest id; equal ones keep
    // the order that spares() gave.
    std::ranges::stable_sort(all, {},
                             [](const Spare& spare) { return std::tuple(spare.quality, spare.level, spare.thing.id); });
    // Ticks of things that are no longer spare are dropped before the count and the returns are
    // worked out from them.
    std::erase_if(picked_, [&all](const std::string& sid) { return std::ranges::count(all, sid, &Spare::sid) == 0; });
    list_->reloadData(std::move(all), true);
    text("txt_picked").setString(getLang("已选择 %d", picked_.size()));
    showRewards(node("returns"), shownReturns(), {.align = RewardRowOptions::Align::Left, .names = false, .gap = 8});
}

void BulkSaleViewLogic::fillCell(ViewBaseLogic& cell, const Spare& spare) {
    Comp_ItemIconNode& icon = itemIcon(cell.node("icon"));
    icon.UpdateInfo(spare.thing, true);
    icon.setNameVisible(true);
    icon.setAllowClick(false);
    cell.text("txt_level").setString(fmt::format("Lv.{}", spare.level));
    cell.node("picked").setVisible(picked_.contains(spare.sid));
    // The sid is copied because the click may come after the row's data has been replaced.
    onClick(cell.node("btn_pick"), [this, sid = spare.sid] {
        // erase returns 0 when the sid was not ticked, so a click toggles it.
        if (picked_.erase(sid) == 0) picked_.insert(sid);
        refreshView();
    });
}

void BulkSaleViewLogic::pickQualities(const std::vector<int>& qualities) {
    // The choice by quality replaces all earlier ticks, including those made by hand.
    picked_.clear();
    for (const Spare& spare : list_->getItems()) {
        if (!spare.improved && std::ranges::count(qualities, spare.quality) > 0) picked_.insert(spare.sid);
    }
    refreshView();
}

std::vector<Reward> BulkSaleViewLogic::shownReturns() const {
    std::vector<Reward> returns = returnsOf(picked_);
    std::erase_if(returns, [](const Reward& reward) { return reward.count <= 0; });
    return returns;
}

void BulkSaleViewLogic::confirm() {
    // An empty choice stops here, so sell() is not asked to sell nothing.
    if (picked_.empty()) return showTips(getLang("请先选择要出售的物品"));
    open(route::PopTankOptConfirm{.title = getLang("出售确认"),
                                  .question = getLang("确定出售选中的%d件吗？你将获得：", picked_.size()),
                                  .ret = shownReturns(),
                                  .cbYes = guard([this] { sell(picked_); })});
}

}  // namespace zorvy
