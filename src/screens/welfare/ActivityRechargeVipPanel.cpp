/*
 * Asks whether to recharge for the given VIP level, and opens the pay menu from the callback of
 * closeView, which captures nothing and so does not depend on the panel.
 */
#include "screens/welfare/ActivityRechargeVipPanel.h"

#include "core/Lang.h"
#include "core/events/MenuEvents.h"

namespace zorvy {

ActivityRechargeVipPanel::ActivityRechargeVipPanel(int vipLevel)
    : ViewBaseLogic("activity/Activity_RechargeVipPanel", SECOND_LYAER), vipLevel_(vipLevel) {}

void ActivityRechargeVipPanel::onOpen() {
    text("Text_2").setString(getLang("升级至VIP%d可补领双倍奖励，是否充值？", vipLevel_));
    closeOnClick("Button_cancel");
    onClick("Button_recharge", [this] { closeView([] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); }); });
}

}  // namespace zorvy
