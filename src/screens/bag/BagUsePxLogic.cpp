#include "screens/bag/BagUsePxLogic.h"

#include "model/player/BagData.h"
#include "model/player/VipData.h"
#include "screens/bag/RewardCard.h"
#include "ui/screen/LevelXViewLogic.h"

namespace zorvy {
namespace {

void fillRow(ViewBaseLogic& row, const Reward& reward, int) {
    const DropInfo info = BagData::getDropInfo(reward);
    showRewardCard(row, info, VipData::isShowBlingByItemID(reward.id));
    row.text("txt_name").setColor(giftContentColor(info));
}

}  // namespace

BagUsePxLogic::BagUsePxLogic(route::BagUsePx gift)
    : ViewBaseLogic("bag/ChestopenLayer", SECOND_LYAER), rewards_(std::move(gift.rewards)) {}

void BagUsePxLogic::onOpen() {
    opened_ = false;
    // A tap beside the contents closes them only once they have come in. The frame sets its own handler after this
    // opening, so this one follows it.
    after(0, [this] {
        if (LevelXViewLogic* frame = getFrame())
            frame->setOnBGClick([this] {
                if (opened_) closeView();
            });
    });
    closeOnClick("btn_sure");
    rows_ = make<TableViewLogic<Reward>>(*this, "scroll", "bag/ChestopenNode", fillRow);
    rows_->reloadData(rewards_);
}

}  // namespace zorvy
