/*
 * Shows a notice whose reward button is wired once, in onOpen, from the flag given to the
 * constructor. With the flag set the button just closes the notice; otherwise closing also posts
 * the request to open the first-recharge activity.
 */
#include "screens/welfare/Activity_FirstChargeNoticeViewLogic.h"

#include "core/events/ActivityEvents.h"
#include "model/activity/ActivityType.h"

namespace zorvy {

Activity_FirstChargeNoticeViewLogic::Activity_FirstChargeNoticeViewLogic(bool bOpenType)
    : ViewBaseLogic("activity/Activity_FirstPayNoticeLayer", SECOND_LYAER), bOpenType_(bOpenType) {}

void Activity_FirstChargeNoticeViewLogic::onOpen() {
    closeOnClick("Button_close");
    if (bOpenType_) {
        setButtonName("Button_reward", "确定");
        return closeOnClick("Button_reward");
    }
    onClick("Button_reward",
            [this] { closeView([] { postEvent(event::Activity_OpenView{WelfareId::TYPE_FIRSTRECHARGE}); }); });
}

}  // namespace zorvy
