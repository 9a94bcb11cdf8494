#include "screens/bag/BagUsePxLogic.h"

#include "model/player/BagData.h"
#include "model/player/VipData.h"
#include "screens/bag/RewardCard.h"

namespace zorvy {
namespace {

void fillRow(ViewBaseLogic& row, const Reward& reward, int) {
    const DropInfo info = BagData::getDropInfo(reward);
    showRewardCard(row, info, VipData::isShowBlingByItemID(reward.id));
    row.text("txt_name").setColor(giftContentColor(info));
}

}  // namespace

BagUsePxLogic::BagUsePxLogic(route::BagUsePx gift)
    : ViewBaseLogic("bag/ChestopenLayer", SECOND_LYAER), rewards_(std::move(gift.rewards)) {
    ignoreBgTouch = true;
}

void BagUsePxLogic::onOpen() {
    closeOnClick();
    closeOnClick("btn_sure");
    rows_ = make<TableViewLogic<Reward>>(*this, "scroll", "bag/ChestopenNode", fillRow);
    rows_->reloadData(rewards_);
}

}  // namespace zorvy
