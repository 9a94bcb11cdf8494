/*
 * Shows a seven-day event as days, each with two task tabs and, for the current day, a purchase
 * offer. The data lives in the shared EventActivities message; the screen keeps just the chosen
 * day and tab and reads the records again for each redraw. Choosing a day always leads back to the
 * first tab, and choosing a tab fills its list or the offer panel. Claims and purchases are sent
 * as requests, and the view changes when the answering events arrive. The two lists must be
 * created before a day is chosen, because that choice fills them.
 */
#include "screens/events/LA_SevenDayViewLogic.h"

#include <fmt/format.h>

#include "components/items/Comp_ItemIconNode.h"
#include "components/items/HelperJumps.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/activity/ActivityType.h"
#include "model/activity/EventActivities.h"
#include "model/activity/EventSchedules.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/IconInfo.h"
#include "net/NetMessageSystem.h"
#include "routes/Router.h"
#include "routes/WelfareRoutes.h"
#include "tables/RewardTables.h"
#include "tables/SevenDayTables.h"
#include "tables/TextTables.h"

namespace zorvy {
namespace {

constexpr int kDays = 7;
// Tabs 1 and 2 hold task lists, so a test against this number separates them from the offer in tab
// 3.
constexpr int kTaskTabs = 2;
constexpr int kOfferTab = 3;
// Slots for reward icons in a row; rewards beyond the fourth are not drawn.
constexpr int kRewardIcons = 4;
constexpr Color kLastDay{255, 0, 0};
constexpr Color kDaysLeft{0, 255, 0};

const pb::DseNewUserSevenData& state() {
    return EventActivities::get()._sevenDayDatas;
}

// Days count from 1, while the records count from 0: day 3 reads record 2. Day 0 and days without
// a record give null. The pointer leads into the shared message, so fetch it again for each use
// rather than keep it.
const pb::NewUserSevenDate* dayRecord(int day) {
    const auto& days = state().newssersevendate();
    return day >= 1 && day <= days.size() ? &days[day - 1] : nullptr;
}

// The records are counted from day 1, so their number is also the latest day opened; 0 means that
// none is open.
int currentDay() {
    return state().newssersevendate_size();
}

bool anyClaimable(const pb::NewUserSevenInfo& group) {
    return std::ranges::any_of(group.newusersevendetail(), [](const pb::NewUserSevenDetail& task) {
        return task.getinfo() == EventActivities::kGoalClaimable;
    });
}

}  // namespace

LA_SevenDayTableViewNode::LA_SevenDayTableViewNode() : ViewBaseLogic("events/Activity_happsevendaysNode") {}

// The handlers read task_ and position_ at the moment of the click, so they act on the task that
// UpdateInfo set last. A task without a table row or help entry makes the second button do
// nothing.
void LA_SevenDayTableViewNode::onOpen() {
    onClick("btn_lingqu", [this] { sendDceNewUserSpecialAward(task_.eventid(), position_); });
    onClick("btn_qianwang", [this] {
        const SevenDayEventTemplate* row = SevenDayEventTemplate::find(task_.eventid());
        const HelpTemplate* help = row ? HelpTemplate::find(row->helpid) : nullptr;
        if (help) postEvent(event::MenuOpt_JumpView{getSwitchType(help->uiType)});
    });
}

// Sets every part of the row for any state, because the same row can be filled again with a
// different task and must keep nothing from the one before. A task missing from the table gets an
// empty title, a target of 0 and no icons.
void LA_SevenDayTableViewNode::UpdateInfo(const pb::NewUserSevenDetail& task, int index) {
    task_ = task;
    // The list counts rows from 0 and the claim request from 1, so the first row sends 1.
    position_ = index + 1;
    const SevenDayEventTemplate* row = SevenDayEventTemplate::find(task.eventid());
    text("txt_title").setString(row ? row->des2 : "");
    text("txt_title_Copy").setString(fmt::format("{}/{}", task.nowper(), row ? row->target() : 0));
    const std::vector<Reward> rewards = row ? giftRewards(row->giftid) : std::vector<Reward>{};
    for (int place = 1; place <= kRewardIcons; ++place) {
        Node& slot = node(fmt::format("ProjectNode_{}", place));
        // With two rewards, slots 1 and 2 are shown and slots 3 and 4 hidden.
        const bool shown = place <= static_cast<int>(rewards.size());
        slot.setVisible(shown);
        if (!shown) continue;
        Comp_ItemIconNode& icon = itemIcon(slot);
        icon.UpdateInfo(rewards[place - 1]);
        icon.setAroundEffect(sevenDayGlows(rewards[place - 1]));
    }
    Button& claim = button("btn_lingqu");
    // Undoes the grey, disabled look that an already claimed task leaves behind.
    claim.setBright(true);
    claim.setEnabled(true);
    Button& go = button("btn_qianwang");
    // State 0 offers the way to the task, the claimable state offers the claim, and any other
    // value is shown as already claimed.
    switch (task.getinfo()) {
        case 0:
            claim.setVisible(false);
            go.setVisible(true);
            break;
        case EventActivities::kGoalClaimable:
            claim.setVisible(true);
            claim.setCaption(getLang("领 取"));
            go.setVisible(false);
            break;
        default:
            claim.setVisible(true);
            claim.setCaption(getLang("已领取"));
            claim.setBright(false);
            claim.setEnabled(false);
            go.setVisible(false);
            break;
    }
}

// Changes nothing on the row itself; its new state comes with the next list update.
void LA_SevenDayTableViewNode::sendDceNewUserSpecialAward(int eventId, int position) const {
    pb::DcegetSevenAward request;
    request.set_eventid(eventId);
    request.set_indexnum(position);
    sendRequest(request);
}

// The order of calls decides the tab: the first list created serves tab 1, the second tab 2.
void LA_SevenDayTableViewHelper::init(ViewBaseLogic& screen, std::string_view panel) {
    // A row's cell already holds 10 of room around its picture, so the cells stand back to back.
    views_.push_back(make<List>(screen, panel, ListSettings{.gap = 0}));
}

// Replaces the tasks of a tab and scrolls to the given row, for use when a day or tab has just
// been chosen. Tabs without a list are ignored, which also covers calls after uninit.
void LA_SevenDayTableViewHelper::update(std::vector<pb::NewUserSevenDetail> tasks, int tab, int scrollRow) {
    if (tab < 1 || tab > static_cast<int>(views_.size())) return;
    List& list = *views_[tab - 1];
    list.reloadData(std::move(tasks));
    TableView& view = list.getTableView();
    const int rows = view.getCellCount();
    // An empty list has nothing to scroll to, and the division below needs at least one row.
    if (rows == 0) return;
    // Dividing evenly works because the rows are equally high and have no gap: 10 rows in an inner
    // height of 1200 give 120 each.
    const float rowHeight = view.getInnerSize().height / static_cast<float>(rows);
    const float fromEnd =
        sevenDayListOffset(scrollRow, rowHeight, view.getInnerSize().height, view.getContentSize().height);
    // The vertical position is counted from the maximum offset, while the horizontal one stays as
    // it was.
    view.setContentOffset({view.getContentOffset().x, view.getMaxOffset().y + fromEnd});
}

// Refreshes the tasks after a claim or new data. Unlike update, it works out no row to scroll to,
// as the player is already looking at this list.
void LA_SevenDayTableViewHelper::updateTableView(std::vector<pb::NewUserSevenDetail> tasks, int tab) {
    if (tab >= 1 && tab <= static_cast<int>(views_.size())) views_[tab - 1]->reloadData(std::move(tasks), true);
}

void LA_SevenDayTableViewHelper::uninit() {
    views_.clear();
}

LA_SevenDayViewLogic::LA_SevenDayViewLogic() : ViewBaseLogic("events/Activity_happsevendays", BASE_II_LYAER) {}

// New data for the whole event redraws the current tab and the marks; the answers to a claim or a
// purchase touch just the part they concern.
void LA_SevenDayViewLogic::initEventListener() {
    registerEventListener<event::SevenDayDatas>([this] { updateViewByData(); });
    registerEventListener<event::SevenDayGetRewardCallBack>([this](const event::SevenDayGetRewardCallBack& claimed) {
        sevenDayGetRewardCallBack(claimed.day, claimed.group, claimed.giftid);
    });
    registerEventListener<event::SevenDayBuyCallBack>(
        [this](const event::SevenDayBuyCallBack& bought) { sevenDayBuyCallBack(bought.day); });
}

void LA_SevenDayViewLogic::onOpen() {
    for (int day = 1; day <= kDays; ++day) {
        node(fmt::format("img_btn{}", day)).setVisible(false);
        node(fmt::format("img_tishi{}", day)).setVisible(false);
        onClick(fmt::format("btn{}", day), [this, day] { setSelectedDayBtn(day); });
    }
    for (int tab = 1; tab <= kOfferTab; ++tab) {
        node(fmt::format("Panel_type{}", tab)).setVisible(false);
        button(fmt::format("cb_type{}", tab)).setSelected(false);
        onClick(fmt::format("cb_type{}", tab), [this, tab] { setSelectedType(tab); });
    }
    for (int tab = 1; tab <= kTaskTabs; ++tab) node(fmt::format("img_tishi_zhanyi{}", tab)).setVisible(false);
    // Only the current day has an offer; until a day is chosen there is none to show.
    node("cb_type3").setVisible(false);
    // Runs once straight away, so the time is filled in before the timer's first second has
    // passed.
    tick();
    every(1, [this] { tick(); });
    lists_.init(*this, "list_type1");
    lists_.init(*this, "list_type2");
    closeOnClick("btn_guanbi");
    onClick("btn_goumai", [this] { sendDceBuySpecial(selectedDay_); });
    // If no day is open yet, this shows a tip and leaves the screen without a chosen day.
    setSelectedDayBtn(1);
    updateLeftRedPrompt();
}

void LA_SevenDayViewLogic::onClose() {
    lists_.uninit();
}

void LA_SevenDayViewLogic::tick() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_SEVENDAY_ACT);
    // Exactly 0 seconds left still shows the screen; it closes once the value is negative.
    if (left < 0) return closeView();
    // Whole days go to the picture and the rest to the text: 200000 seconds are 2 days and 27200
    // seconds, so the text covers 7 hours, 33 minutes and 20 seconds. The text turns red when no
    // whole day is left.
    const std::int64_t days = left / kSecondsPerDay;
    Label& time = text("txt_time");
    time.setString(Time::gap(left % kSecondsPerDay, Time::GapForm::Full, Time::GapUnits::Words));
    time.setColor(days == 0 ? kLastDay : kDaysLeft);
    // The picture is replaced when the day count changes, not on each tick. Counts above 9 show
    // the picture for 9.
    if (days != shownDays_) {
        shownDays_ = days;
        image("img_daynum").setPicture(IconInfo::getNumberImage(static_cast<int>(std::min<std::int64_t>(days, 9))));
    }
}

// Returns copies, so the lists can take them over without touching the shared message. An unopened
// day or a group that does not exist gives an empty list.
std::vector<pb::NewUserSevenDetail> LA_SevenDayViewLogic::tasksOf(int day, int tab) const {
    const pb::NewUserSevenDate* record = dayRecord(day);
    if (!record || tab < 1 || tab > record->newsserseveninfo_size()) return {};
    const auto& tasks = record->newsserseveninfo(tab - 1).newusersevendetail();
    return {tasks.begin(), tasks.end()};
}

// Moves the highlight to the new day and then opens its first tab. A day without a record is
// refused before anything changes, so the earlier choice stays intact.
void LA_SevenDayViewLogic::setSelectedDayBtn(int day) {
    const pb::NewUserSevenDate* record = dayRecord(day);
    if (!record) return showTips(getLang("sevenDayStr1"));
    if (selectedDay_ >= 1) {
        Button& old = button(fmt::format("btn{}", selectedDay_));
        old.setBright(true);
        old.setEnabled(true);
        old.setSelected(false);
        node(fmt::format("img_btn{}", selectedDay_)).setVisible(false);
    }
    selectedDay_ = day;
    Button& chosen = button(fmt::format("btn{}", day));
    chosen.setBright(false);
    // The chosen day's button stays disabled until another day is chosen.
    chosen.setEnabled(false);
    chosen.setSelected(true);
    node(fmt::format("img_btn{}", day)).setVisible(true);
    // Must be set before setSelectedType(1) below: when tab 1 is already open, this flag is what
    // makes it load the new day's tasks.
    dayChanged_ = true;
    const char* titles[kTaskTabs] = {"txt_zhanyi", "txt_zhanjian"};
    for (int tab = 1; tab <= std::min(kTaskTabs, record->newsserseveninfo_size()); ++tab) {
        const auto& tasks = record->newsserseveninfo(tab - 1).newusersevendetail();
        // A tab takes its title from the first task of its group; with no task or no table row,
        // the title stays as it is.
        const SevenDayEventTemplate* first = tasks.empty() ? nullptr : SevenDayEventTemplate::find(tasks[0].eventid());
        if (first) text(titles[tab - 1]).setString(first->des1);
    }
    updateTypeRedPrompt(day);
    node("cb_type3").setVisible(day == currentDay());
    setSelectedType(1);
    button("cb_type1").setSelected(true);
}

void LA_SevenDayViewLogic::setSelectedType(int tab) {
    // While the server has opened no day, there are no tasks and no offer to choose.
    if (selectedDay_ < 1) {
        button(fmt::format("cb_type{}", tab)).setSelected(false);
        return;
    }
    // Set even when the tab is already open, so that tapping it again cannot leave it unselected.
    button(fmt::format("cb_type{}", tab)).setSelected(true);
    if (tab == selectedTab_) {
        // The same tab needs new content just when the day has changed; otherwise the list keeps
        // its scroll position.
        if (!dayChanged_) return;
        dayChanged_ = false;
        if (tab <= kTaskTabs)
            lists_.update(tasksOf(selectedDay_, tab), tab, getUndoneIndex(tasksOf(selectedDay_, tab)));
        return;
    }
    dayChanged_ = false;
    // On the first choice there is no earlier tab to hide.
    if (selectedTab_ >= 1) {
        button(fmt::format("cb_type{}", selectedTab_)).setSelected(false);
        node(fmt::format("Panel_type{}", selectedTab_)).setVisible(false);
    }
    selectedTab_ = tab;
    node(fmt::format("Panel_type{}", tab)).setVisible(true);
    if (tab <= kTaskTabs) {
        lists_.update(tasksOf(selectedDay_, tab), tab, getUndoneIndex(tasksOf(selectedDay_, tab)));
    } else {
        shopPanelInit();
    }
}

void LA_SevenDayViewLogic::updateLeftRedPrompt() {
    // Stops at the smaller of the buttons and the open days, so dayRecord cannot return null here.
    // With 3 open days, days 4 to 7 keep the hidden marks set by onOpen.
    for (int day = 1; day <= std::min(kDays, currentDay()); ++day) {
        const auto& groups = dayRecord(day)->newsserseveninfo();
        node(fmt::format("img_tishi{}", day)).setVisible(std::ranges::any_of(groups, anyClaimable));
    }
}

// Sets the marks of both task tabs, hiding that of a tab whose group is missing. It can clear the
// day's own mark but not show it; showing is left to updateLeftRedPrompt.
void LA_SevenDayViewLogic::updateTypeRedPrompt(int day) {
    const pb::NewUserSevenDate* record = dayRecord(day);
    if (!record) return;
    bool any = false;
    for (int tab = 1; tab <= kTaskTabs; ++tab) {
        const bool claimable =
            tab <= record->newsserseveninfo_size() && anyClaimable(record->newsserseveninfo(tab - 1));
        node(fmt::format("img_tishi_zhanyi{}", tab)).setVisible(claimable);
        any = any || claimable;
    }
    if (!any && day <= kDays) node(fmt::format("img_tishi{}", day)).setVisible(false);
}

// Fills the offer panel from the table row of the chosen day. A vip value of 0 hides the vip text
// and its background, and of the goods just the first gets an icon.
void LA_SevenDayViewLogic::shopPanelInit() {
    const SevenDayShopTemplate* offer = SevenDayShopTemplate::find(selectedDay_);
    if (!offer) return;
    const bool vip = offer->vip > 0;
    node("txt_shuliang").setVisible(vip);
    node("img_shengyubg").setVisible(vip);
    if (vip) text("txt_shuliang").setString(formatLang(getLang("sevenDayStr3"), offer->vip));
    const std::vector<Reward> goods = giftRewards(offer->giftid);
    if (!goods.empty()) {
        Comp_ItemIconNode& icon = itemIcon(node("ProjectNode_1"));
        icon.UpdateInfo(goods.front());
        icon.setAroundEffect(sevenDayGlows(goods.front()));
    }
    text("txt_yuanjia").setString(formatLang(getLang("Activity_happsevendays_138"), offer->price));
    text("txt_xianjia").setString(formatLang(getLang("Activity_happsevendays_137"), offer->charge));
    text("txt_jiazhi").setString(std::to_string(offer->price));
    text("txt_zhiyao").setString(std::to_string(offer->charge));
    setShopPanelBuyState();
}

void LA_SevenDayViewLogic::setShopPanelBuyState() {
    const pb::NewUserSevenDate* record = dayRecord(selectedDay_);
    // A missing record counts the same as an offer that can no longer be bought: the sold-out text
    // appears and the button is disabled.
    const bool open = record && record->canbuyshop();
    node("txt_goumai").setVisible(open);
    node("txt_yishouwan").setVisible(!open);
    Button& buy = button("btn_goumai");
    buy.setBright(open);
    buy.setEnabled(open);
}

void LA_SevenDayViewLogic::sendDceBuySpecial(int day) const {
    pb::DceBuySpecial request;
    request.set_buydays(day);
    sendRequest(request);
}

// Brings the open tab in line with the new data while keeping the chosen day.
void LA_SevenDayViewLogic::updateViewByData() {
    // Only the current day has an offer: once the next day has come, the day before shows its tasks instead.
    const bool offered = selectedDay_ >= 1 && selectedDay_ == currentDay();
    node("cb_type3").setVisible(offered);
    // Example: day 3 shows its offer when a fourth record arrives. The current day becomes 4, the
    // offer no longer applies, and day 3 falls back to its first task tab.
    if (selectedTab_ == kOfferTab && !offered && dayRecord(selectedDay_)) {
        setSelectedType(1);
    } else if (selectedTab_ == kOfferTab) {
        setShopPanelBuyState();
    } else if (selectedTab_ >= 1 && selectedTab_ <= kTaskTabs) {
        lists_.updateTableView(tasksOf(selectedDay_, selectedTab_), selectedTab_);
    }
    updateTypeRedPrompt(selectedDay_);
    updateLeftRedPrompt();
}

// The reward panel opens for every claim, but the list and marks are redrawn just when the claimed
// day and group are on screen. Groups count from 1 like the tabs, so the two compare directly.
void LA_SevenDayViewLogic::sevenDayGetRewardCallBack(int day, int group, int giftId) {
    open(route::ActivityRewardInfoPanel{.actID = giftId, .isGift = true});
    if (day != selectedDay_ || group != selectedTab_) return;
    lists_.updateTableView(tasksOf(day, group), group);
    updateTypeRedPrompt(day);
}

void LA_SevenDayViewLogic::sevenDayBuyCallBack(int day) {
    // If the offer is not on screen, nothing needs doing: shopPanelInit reads the purchase state
    // again when its tab is opened.
    if (day == selectedDay_ && selectedTab_ == kOfferTab) setShopPanelBuyState();
}

}  // namespace zorvy
