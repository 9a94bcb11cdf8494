/*
 * Lists the rewards of many openings and offers another round. The route brings the rewards, which
 * UpdateList cuts into rows and fillRow draws. For the next round openAgain prefers the route's
 * own callback, and otherwise repeats the last request that BagData remembers.
 */
#include "screens/bag/BagUseBoxMoreLogic.h"

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "model/player/BagData.h"
#include "screens/bag/RewardCard.h"
#include "tables/ItemTables.h"

namespace zorvy {
namespace {

constexpr int kRewardsARow = 5;
constexpr int kExplorations = 10;

void fillRow(ViewBaseLogic& row, const std::vector<Reward>& rewards, int) {
    const auto icons =
        showRewards(row.node("Panel_1"), rewards,
                    {.align = RewardRowOptions::Align::Left, .allowClick = false, .wording = CountWording::Plain});
    for (std::size_t slot = 0; slot < icons.size(); ++slot) {
        // Icon and reward share their index, so the icons must come back in the order of the
        // rewards.
        icons[slot]->nameLabel().setColor(boxResultColor(BagData::getDropInfo(rewards[slot])));
    }
}

}  // namespace

BagUseBoxMoreLogic::BagUseBoxMoreLogic(route::BagUseBoxMore result)
    : ViewBaseLogic("bag/openBoxmuchLayer", SECOND_LYAER), result_(std::move(result)) {
    ignoreBgTouch = true;
}

void BagUseBoxMoreLogic::onOpen() {
    closeOnClick("btn_sure");
    onClick("btn_again", [this] { openAgain(); });
    // A callback marks an exploration, which is offered ten at a time; boxes repeat the number
    // last asked for.
    const int times = result_.cbAgain ? kExplorations : BagData::get()._lastReqUsePropTimes;
    node("btn_again").child<Label>("txt").setString(getLang("再开%d次", times));
    rows_ = make<TableViewLogic<std::vector<Reward>>>(*this, "scroll", "bag/openBoxmuchNode", fillRow);
    UpdateList();
}

void BagUseBoxMoreLogic::UpdateList() {
    // Each reward counts as one opening: ten rewards at 200 gold make 2000.
    const std::int64_t gold = ItemTemplate::findOrBlank(result_.itemId).gamblegold * std::ssize(result_.rewards);
    text("Text_1").setString(gold == 0 ? "" : getLang("同时获得%d金币", gold));
    // Twelve rewards make rows of 5, 5 and 2.
    rows_->reloadData(inRowsOf(kRewardsARow, result_.rewards));
}

void BagUseBoxMoreLogic::openAgain() {
    if (result_.cbAgain) return closeView(result_.cbAgain);
    const int itemId = BagData::get()._lastReqUsePropID;
    // Without a remembered item the button does nothing and the dialog stays open.
    if (itemId > 0) closeView([itemId] { BagData::get().ReqUseProp(itemId, BagData::get()._lastReqUsePropType); });
}

}  // namespace zorvy
