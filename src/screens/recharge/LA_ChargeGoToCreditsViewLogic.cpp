/*
 * Lists the rewards that the points of recharge for gifts can buy and opens the quantity picker
 * for the chosen one. Rows come from the exchange table, while the points and the times already
 * used come from `ExchangeActivities`. When the points change, an event redraws the rows and the
 * balance from that shared state. Nothing is deducted here; `exchange` checks the conditions and
 * hands the offer to the picker.
 */
#include "screens/recharge/LA_ChargeGoToCreditsViewLogic.h"

#include "components/items/Comp_ItemIconNode.h"
#include "components/picker/LASelectNumberViewLogic.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/ExchangeActivities.h"
#include "model/activity/LimitActivityManager.h"

namespace zorvy {
namespace {

/// An unlimited row's button sits this much lower, in the room of the count it lacks.
constexpr float kUnlimitedDrop = 15;

// Meaningful just for rows with a limit, so callers test `timeslimit` first. A limit of 5 with 5
// used leaves 0.
std::int64_t timesLeft(const RechargeExchangeTemplate& row) {
    return std::int64_t{row.timeslimit} - ExchangeActivities::get().GetRechargeExchangeTimesByID(row.id);
}

// The checks run at the moment of the tap, so a row drawn earlier is judged by the present
// countdown, points and uses.
void exchange(const RechargeExchangeTemplate& row) {
    if (LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_GETGIFT_CHARGE) <= 0) {
        return showTips(getLang("活动已结束"));
    }
    if (row.costscore > ExchangeActivities::get()._limitChargeGiftScoreCaptain.score) {
        return showTips(getLang("积分不足"));
    }
    // A `timeslimit` of 0 means unlimited; without the first test such a row would count as used
    // up.
    if (row.timeslimit > 0 && timesLeft(row) <= 0) return showTips(getLang("兑换已达上限"));
    openScreen<LASelectNumberViewLogic>(PointsOffer::of(row), SelectType::RechargeExchange);
}

class LA_ChargeGoToCreditsNode : public ViewBaseLogic {
public:
    LA_ChargeGoToCreditsNode() : ViewBaseLogic("recharge/LimitActivity_BoxScoreExchangeNodeView") {}

    void UpdateInfo(const RechargeExchangeTemplate& row, int) {
        text("Text_name").setString(row.desc);
        text("Text_name").setColor(LimitActivityManager::getColorByID(row.item, row.type));
        text("Text_des").setString(formatLang(costFormat_, row.costscore));
        Comp_ItemIconNode& icon = itemIcon(node("Sprite_bg"));
        icon.UpdateInfo(row.reward());
        icon.setNameVisible(false);
        Label& times = text("Text_exchangeTimes");
        Node& button = node("Button_exchange");
        if (row.timeslimit > 0) {
            const std::int64_t left = timesLeft(row);
            times.setString(left > 0 ? formatLang(timesFormat_, left) : getLang("兑换已达上限"));
            // Both branches set the height from the laid-out one, so a cell filled again with
            // another kind of row neither keeps the drop nor adds to it.
            button.setPositionY(buttonY_);
        } else {
            times.setString("");
            button.setPositionY(buttonY_ - kUnlimitedDrop);
        }
        // The row is captured by value because the reference need not outlive this call.
        onClick(button, [row] { exchange(row); });
    }

private:
    void onOpen() override {
        // The patterns and the button's height are read here, before `UpdateInfo` overwrites them.
        costFormat_ = text("Text_des").getString();
        timesFormat_ = text("Text_exchangeTimes").getString();
        buttonY_ = node("Button_exchange").getPosition().y;
    }

    std::string costFormat_;
    std::string timesFormat_;
    float buttonY_ = 0;
};

}  // namespace

LA_ChargeGoToCreditsViewLogic::LA_ChargeGoToCreditsViewLogic()
    : ViewBaseLogic("recharge/LimitActivity_ChargeGiftTrade", BASE_II_LYAER) {}

void LA_ChargeGoToCreditsViewLogic::initEventListener() {
    registerEventListener<event::UpdataScoreChargeData>([this] {
        list_->refresh();
        updateScore();
    });
}

void LA_ChargeGoToCreditsViewLogic::onOpen() {
    scoreFormat_ = text("Text_score").getString();
    updateScore();
    closeOnClick("Button_1");
    auto list = make<TableViewLogic<RechargeExchangeTemplate, LA_ChargeGoToCreditsNode>>(*this, "Panel_list",
                                                                                         ListSettings{.gap = 4});
    const auto rows = RechargeExchangeTemplate::all();
    list->reloadData({rows.begin(), rows.end()});
    // The member has the base type because the cell class is local to this source file; the typed
    // `list` is needed to load the rows.
    list_ = list;
}

void LA_ChargeGoToCreditsViewLogic::updateScore() {
    text("Text_score")
        .setString(formatLang(scoreFormat_, ExchangeActivities::get()._limitChargeGiftScoreCaptain.score));
}

}  // namespace zorvy
