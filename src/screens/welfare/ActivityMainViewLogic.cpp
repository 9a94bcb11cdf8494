/*
 * Runs the welfare centre: a menu of activities on one side of the logic and one open tab on the
 * other. `_curActID` in the activity manager is the shared state that joins them: an event stores
 * the new id there, and `Update` reads it to open the tab. Tabs do not hold the centre; they ask
 * it to close by posting an event, which may carry a callback. Plain data updates refresh the menu
 * and leave the tab open.
 */
#include "screens/welfare/ActivityMainViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/events/ActivityEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityManager.h"
#include "screens/welfare/ActivityEvaluateViewLogic.h"
#include "screens/welfare/ActivityGrowUpViewLogic.h"
#include "screens/welfare/ActivityInviteFriendsGiftViewLogic.h"
#include "screens/welfare/ActivityLevelReward.h"
#include "screens/welfare/ActivityNewServerReward.h"
#include "screens/welfare/ActivityOilRecharge.h"
#include "screens/welfare/ActivitySignMonth.h"
#include "screens/welfare/ActivitySignSevenCycle.h"
#include "screens/welfare/ActivitySuperMonthCardViewLogic.h"
#include "screens/welfare/ActivityVipReward.h"

namespace zorvy {

ActivityMainViewLogic::ActivityMainViewLogic() : ViewBaseLogic("activity/Activity_MainUI", BASE_II_LYAER) {
    mainMenuEvent = true;
}

void ActivityMainViewLogic::initEventListener() {
    // The id is stored before `Update`, which reads it from there. A tapped entry is already in
    // view, so unlike in the next listener nothing is scrolled.
    registerEventListener<event::Activity_OpenPanel>([this](const event::Activity_OpenPanel& tapped) {
        ActivityManager::get()._curActID = tapped.id;
        Update();
    });
    registerEventListener<event::Activity_UpdateByID>([this](const event::Activity_UpdateByID& next) {
        ActivityManager::get()._curActID = next.id;
        Update();
        revealCurrentEntry();
    });
    registerEventListener<event::Activity_Update>([this] { menu_->refresh(); });
    registerEventListener<event::Activity_UpdateDetailData>([this] { menu_->refresh(); });
    registerEventListener<event::Activity_CloseView>([this](const event::Activity_CloseView& request) {
        postEvent(event::Guide_Exit{});
        // The callback goes along with the closing, which lets a tab have another view opened, as
        // the growth plan does with the payment view.
        closeView(request.callback);
    });
}

void ActivityMainViewLogic::onOpen() {
    postEvent(event::Menu_Hide{});
    BaseInfoHelper::showTopBar(*this, "福利中心", std::nullopt);
    // The entries stay as they are while the centre is open.
    menu_ =
        make<TableViewLogic<ActivityData::Entry, ActivityMenuItem>>(*this, "Panel_listView", ListSettings{.gap = 4});
    // The entries have to be loaded before the current one can be looked for, and both calls below
    // use `menu_` unchecked.
    menu_->reloadData(ActivityData::get().GetActivityList());
    revealCurrentEntry();
    Update();
}

void ActivityMainViewLogic::openActionListener() {
    // Only now do the tab's controls stand where the tutorial is to point.
    if (tab_) tab_->beTop();
}

void ActivityMainViewLogic::onClose() {
    ActivityManager::get()._isOpen = false;
    // Answers the `Menu_Hide` of `onOpen`; without it the menu would stay hidden.
    postEvent(event::Menu_Show{});
    postEvent(event::Guide_Exit{});
}

void ActivityMainViewLogic::Update() {
    menu_->refresh();
    // Has to be posted before the next tab is opened, or a tab that listens for it would be told
    // to close at once.
    postEvent(event::Activity_ClosePanel{});
    const int actID = ActivityManager::get()._curActID;
    tab_ = openTab(actID);
    // Without a tab the background picture is set to an empty name, so that of the previous
    // activity is not kept.
    image("Sprite_bg").setPicture(tab_ ? fmt::format("activity_bg_{}.png", currentMenuId()) : "");
}

void ActivityMainViewLogic::revealCurrentEntry() {
    const auto& entries = menu_->getItems();
    const auto current = std::ranges::find(entries, currentMenuId(), &ActivityData::Entry::id);
    // The search counts from 0 and `revealRow` from 1, so the third entry, at offset 2, is passed
    // as 3. An id that is not in the menu leaves the list where it is.
    if (current != entries.end()) revealRow(*menu_, static_cast<int>(current - entries.begin()) + 1);
}

// Opens the tab inside the panel and returns a plain pointer to it, or null for an id without a
// tab, which callers have to check. The three oil activities share one screen.
BaseLogic* ActivityMainViewLogic::openTab(int actID) {
    Node& area = node("Panel_15");
    switch (actID) {
        case WelfareId::TYPE_NOONOIL:
        case WelfareId::TYPE_EVENINGOIL:
        case WelfareId::TYPE_LATE_NIGHTOIL: return &openChild<ActivityOilRecharge>(area);
        case WelfareId::TYPE_SIGNINREWARD: return &openChild<ActivitySignSevenCycle>(area);
        case WelfareId::TYPE_LEVELREWARD: return &openChild<ActivityLevelReward>(area);
        case WelfareId::TYPE_VIPREWARD: return &openChild<ActivityVipReward>(area);
        case WelfareId::TYPE_STARTSERVER: return &openChild<ActivityNewServerReward>(area);
        case WelfareId::TYPE_MONTHLYSIGNIN: return &openChild<ActivitySignMonth>(area);
        case WelfareId::TYPE_GROWUP: return &openChild<ActivityGrowUpViewLogic>(area);
        case WelfareId::TYPE_INVITEFRIEND: return &openChild<ActivityInviteFriendsGiftViewLogic>(area);
        case WelfareId::TYPE_EVALUATE: return &openChild<ActivityEvaluateViewLogic>(area);
        case WelfareId::TYPE_SUPER_MONTH_CARD: return &openChild<ActivitySuperMonthCardViewLogic>(area);
        default: return nullptr;
    }
}

}  // namespace zorvy
