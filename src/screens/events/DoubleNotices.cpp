/*
 * Turns one shared layout into three different notices of doubled rewards by choosing which of its
 * nodes are visible. Each onOpen binds the common buttons, picks the nodes, sets pictures or jumps
 * where needed and writes the period. The buttons post menu events and leave the navigation to
 * whoever listens. The campaign and supply notices also watch their activity and close when it
 * runs out; the crazy double has no such watch and reads its period straight from a switch record.
 */
#include "screens/events/DoubleNotices.h"

#include "core/Time.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "protocol/func_switch.pb.h"
#include "screens/events/EventParts.h"

namespace zorvy {
namespace {

constexpr const char* kLayout = "events/LimitActivity_CrazyDoubleView";
/// The switch record whose window is that of the crazy double.
constexpr int kCrazyDoubleRecord = 43;

/// Closes the notice once its activity has no time left, checked now and then every second.
void closeWhenOver(ViewBaseLogic& notice, int type) {
    auto over = [type] { return LimitActivityManager::get().GetLaCDByID(type) <= 0; };
    // A notice opened after the end closes at once and never starts a timer.
    if (over()) return notice.closeView();
    // The id is known only after every() returns, yet the callback needs it. Both therefore share
    // one heap object; a captured plain copy would still hold the unset id.
    auto timer = std::make_shared<TimerId>();
    *timer = notice.every(1, [&notice, over, timer] {
        if (!over()) return;
        // Stopped before closing, so that no further tick can ask for a second close.
        notice.unschedule(*timer);
        notice.closeView();
    });
}

void bindCommon(ViewBaseLogic& notice) {
    notice.closeOnClick("Button_close");
    notice.onClick("btn_fanhuijidi", [] { postEvent(event::MenuOpt_ClearVO{}); });
}

// Nodes in neither list keep their state from the layout, so a notice has to name each node whose
// visibility matters to it.
void showOnly(ViewBaseLogic& notice, std::initializer_list<const char*> shown,
              std::initializer_list<const char*> hidden) {
    for (const char* name : shown) notice.node(name).setVisible(true);
    for (const char* name : hidden) notice.node(name).setVisible(false);
}

void jumpOnClick(ViewBaseLogic& notice, const char* button, MenuJump target) {
    notice.onClick(button, [target] { postEvent(event::MenuOpt_JumpView{target}); });
}

}  // namespace

// Modes other than 2 become 1, so a mode of 7 shows the gold and drops notice.
LA_CampaignDoubleViewLogic::LA_CampaignDoubleViewLogic(int mode)
    : ViewBaseLogic(kLayout, BASE_II_LYAER), mode_(mode == 2 ? 2 : 1) {}

void LA_CampaignDoubleViewLogic::onOpen() {
    const bool experience = mode_ == 2;
    const int type = experience ? ActivityType::TYPE_DOUBLE_Exp : ActivityType::TYPE_DOUBLE_Campaign;
    bindCommon(*this);
    showOnly(*this, {"title_2", experience ? "Panel_4_1" : "Panel_4_2"},
             {"title_1", "title_3", experience ? "Panel_4_2" : "Panel_4_1", "Panel_3", "Panel_supply"});
    // Both modes use the same title node, and only the picture tells them apart.
    image("title_2").setPicture(experience ? "fengkuangfanbei-text-jingyan" : "fengkuangfanbei-text-fengkuang");
    image("pic_1").setPicture("fengkuangfanbei-pve1");
    image("pic_2").setPicture("fengkuangfanbei-pve2");
    jumpOnClick(*this, "Button_1", MenuJump::CampaignNorList);
    jumpOnClick(*this, "Button_2", MenuJump::CampaignAdv);
    showSwitchPeriod(text("Text_time"), type);
    closeWhenOver(*this, type);
}

LA_CrazyDouleViewLogic::LA_CrazyDouleViewLogic() : ViewBaseLogic(kLayout, BASE_II_LYAER) {}

void LA_CrazyDouleViewLogic::onOpen() {
    bindCommon(*this);
    showOnly(*this, {"title_1", "Panel_3"}, {"title_2", "title_3", "Panel_4_1", "Panel_4_2", "Panel_supply"});
    image("title_1").setPicture("fengkuangfanbei-text-zhanyi");
    image("pic_1").setPicture("fengkuangfanbei-pve4");
    image("pic_2").setPicture("fengkuangfanbei-pve3");
    image("Text_title_1").setPicture("fengkuangfanbei_bz");
    image("Text_title_2").setPicture("fengkuangfanbei_jg");
    jumpOnClick(*this, "Button_1", MenuJump::Contend1);
    jumpOnClick(*this, "Button_2", MenuJump::Contend2);

    // The last record 43 of the list decides, open or not.
    const pb::FuncSwitchData* last = nullptr;
    for (const pb::FuncSwitchData& record : LimitActivityData::get().getFunSwitchData().funcswitch()) {
        if (record.id() == kCrazyDoubleRecord) last = &record;
    }
    const std::int64_t now = Time::getTime();
    // Both ends of the period count as inside it. Outside it, or with the record disabled, the
    // label keeps its layout text.
    if (last && last->enable() && last->start_time() <= now && now <= last->end_time()) {
        showPeriod(text("Text_time"), last->start_time(), last->end_time());
    }
}

LA_SupplyDoubleViewLogic::LA_SupplyDoubleViewLogic() : ViewBaseLogic(kLayout, BASE_II_LYAER) {}

void LA_SupplyDoubleViewLogic::onOpen() {
    bindCommon(*this);
    showOnly(*this, {"title_3", "Panel_supply"},
             {"title_1", "title_2", "Panel_4_1", "Panel_4_2", "Panel_3", "Image_1", "frame_1", "frame_2"});
    onClick("Button_supply",
            [] { postEvent(event::MenuOpt_OpenView{.name = MenuView::OilSupply, .type = 2, .notEnterFx = true}); });
    showSwitchPeriod(text("Text_time"), ActivityType::TYPE_SUPPLYDOUBLE);
    closeWhenOver(*this, ActivityType::TYPE_SUPPLYDOUBLE);
}

}  // namespace zorvy
