/*
 * Shows the period of the limited expedition and offers to enter it or to reset the run. The reset
 * limit comes from ExpeditionData, and the label is redrawn when LA_Expedition_Refresh arrives,
 * not when the request is sent.
 */
#include "screens/events/LA_Expedition.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/ActivityType.h"
#include "model/modes/ExpeditionData.h"
#include "net/NetMessageSystem.h"
#include "protocol/expedition.pb.h"
#include "routes/ExpeditionRoutes.h"
#include "routes/Router.h"
#include "screens/events/EventParts.h"

namespace zorvy {
namespace {

bool resetUsedToday() {
    return ExpeditionData::get()._resettimes > 0;
}

}  // namespace

LA_Expedition::LA_Expedition() : ViewBaseLogic("events/LimitActivity_Expedition") {}

void LA_Expedition::initEventListener() {
    registerEventListener<event::LA_Expedition_Refresh>([this] { drawResets(); });
}

void LA_Expedition::onOpen() {
    closeOnClick("Button_Close");
    // The overview asks for the run itself once it has opened.
    onClick("Button_Forward", [this] { closeView([] { open(route::Expedition{}); }); });
    onClick("Button_Reset", [] { reset(); });
    showSwitchPeriod(text("Text_Time"), ActivityType::TYPE_EXPEDITION);
    drawResets();
}

void LA_Expedition::drawResets() {
    // The figure counts resets still available, so it goes from 1/1 to 0/1 after the first one.
    text("Text_7").setString(getLang("重置次数：%s", resetUsedToday() ? "0/1" : "1/1"));
}

void LA_Expedition::reset() {
    // Tested before the question is asked; the request itself goes out only from the confirming
    // button.
    if (resetUsedToday()) return showTips(getLang("您今日已经重置过横扫千军"));
    createDiagBase(
        {.title = getLang("温馨提示"),
         .content = getLang("横扫千军重置后，当前进度、星星、属性加成将清空，从第一关重新开始挑战，是否继续？"),
         .rightCallback = [] { sendRequest(pb::DceExpeditionReset{}); }},
        {});
}

}  // namespace zorvy
