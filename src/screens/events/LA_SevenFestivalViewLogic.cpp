/*
 * Shows a row of festival days, each with a normal and a VIP gift, lets the player claim the
 * current day's, and makes three effects jump about the screen's edges. The screen hands sorted
 * table rows to a list whose cells work out their day's state from the activity record's start and
 * the present time, when drawn and again at a tap. Claimed flags come from EventActivities, and
 * LA_SevenFestivalData redraws and scrolls the list. The screen's timers share one list, which
 * stopEffects empties before the screen is left.
 */
#include "screens/events/LA_SevenFestivalViewLogic.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/TextPiece.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "model/activity/ActivityType.h"
#include "model/activity/EventActivities.h"
#include "model/activity/EventSchedules.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/BagData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Rewards.h"
#include "net/NetMessageSystem.h"
#include "protocol/activity_challenge.pb.h"
#include "protocol/func_switch.pb.h"
#include "screens/events/EventParts.h"
#include "tables/ItemTables.h"
#include "tables/RewardTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kOrange{253, 176, 0};
constexpr Color kGreen{38, 243, 26};
constexpr float kCellGapX = 15;
/// About a day's width; the list shares its view out so that only whole days show.
constexpr float kCellWidth = 300;

/// Where the effects may appear, as parts of the screen's width and height, along its edges.
constexpr std::array<std::array<float, 2>, 8> kSpots{{
    {0.08F, 0.85F},
    {0.5F, 0.92F},
    {0.92F, 0.85F},
    {0.95F, 0.5F},
    {0.92F, 0.15F},
    {0.5F, 0.08F},
    {0.08F, 0.15F},
    {0.05F, 0.5F},
}};

// May be null, so callers test it before they read a time from it. It is looked up afresh at each
// use and not kept.
const pb::FuncSwitchData* festival() {
    return LimitActivityData::get().GetLimitActivityDataByID(ActivityType::TYPE_SEVENFESTIVAL);
}

// The count stands before the word for gold or diamonds but after a drawing's name: 500 gold gives
// 500 and the word, three drawings give the name and x3. The default kind shows no count.
std::string rewardName(const Reward& reward) {
    switch (reward.type) {
        case RewardKind::Gold: return std::to_string(reward.count) + getLang("金币");
        case RewardKind::Diamond: return std::to_string(reward.count) + getLang("钻石");
        case RewardKind::Drawing: return BagData::getDropInfo(reward).name + "x" + std::to_string(reward.count);
        default: {
            // Every other kind is named by the item of its number, which science points or a ship's pieces lack.
            const ItemTemplate* item = ItemTemplate::find(reward.id);
            return item ? item->name : "--";
        }
    }
}

}  // namespace

LA_SevenFestivalNode::LA_SevenFestivalNode(const SevenDaysTemplate* data)
    : ViewBaseLogic("events/LimitActivity_sevendayNode"), data_(data) {}

void LA_SevenFestivalNode::onOpen() {
    // The laid-out texts are the format strings, so they are kept before UpdateInfo writes over
    // them. Read later, they would hold one day's finished text, and a cell reused for another day
    // would have no placeholder left to fill.
    dateFormat_ = text("Text_1").getString();
    vipFormat_ = text("Text_2").getString();
    nameColor_ = text("Text_name_1").getTextColor();
    onClick("Button_1", [this] { claim(false); });
    onClick("Button_2", [this] { claim(true); });
    // A cell made without a day stays as laid out until UpdateInfo brings one.
    if (data_) UpdateInfo(data_);
}

void LA_SevenFestivalNode::UpdateInfo(const SevenDaysTemplate* data, int /*index*/) {
    // Stored even when the record is missing, so that a later setBtnState or claim works on the
    // new day and not on the one before.
    data_ = data;
    const pb::FuncSwitchData* record = festival();
    if (!data_ || !record) return;
    const std::int64_t begin = festivalDayBegin(record->start_time(), data_->day);
    text("Text_1").setString(formatLang(dateFormat_, Time::formatSec(begin, Time::DateForm::MonthDay)));
    text("Text_2").setString(formatLang(vipFormat_, getLang("VIP") + std::to_string(data_->viplevel)));
    setBtnState();
    showReward(data_->reward, "Text_name_1", "icon_1");
    showReward(data_->vipreward, "Text_name_2", "icon_2");
}

void LA_SevenFestivalNode::showReward(int giftId, std::string_view name, std::string_view icon) {
    const std::vector<Reward> rewards = giftRewards(giftId);
    // A gift without rewards hides the icon, or a reused cell would keep the picture of its last
    // day.
    node(icon).setVisible(!rewards.empty());
    if (rewards.empty()) {
        // In the laid-out colour, not in that of the reward that a reused cell showed before.
        text(name).setString("--");
        return text(name).setColor(nameColor_);
    }
    // Only the first reward is shown, however many the gift holds.
    const Reward& reward = rewards.front();
    Comp_ItemIconNode& view = itemIcon(node(icon));
    view.UpdateInfo(reward);
    view.setNameVisible(false);
    view.setAroundEffect(PropertyKey::isShowFxDrop(reward));
    Label& label = text(name);
    label.setString(rewardName(reward));
    label.setColor(PropertyKey::getColor(BagData::getDropInfo(reward).quality));
}

void LA_SevenFestivalNode::setBtnState() {
    const pb::FuncSwitchData* record = festival();
    if (!data_ || !record) return;
    const FestivalDayState state = festivalDayState(record->start_time(), data_->day, Time::getTime());
    const EventActivities::FestivalDay flags = EventActivities::get().getSevenDayInfo(data_->day);
    // For each side one of three nodes shows: the button, the claimed mark or the over mark.
    // Claimed wins over a past day: with the normal gift missed and the VIP one taken, Sprite_1_1
    // and Sprite_2 show and both buttons are gone. Before its day a gift keeps an enabled button,
    // so that a tap can tell the date.
    for (const auto& [side, claimed] : {std::pair{1, flags.normal}, std::pair{2, flags.vip}}) {
        const bool over = !claimed && state == FestivalDayState::Over;
        Button& claim = button(fmt::format("Button_{}", side));
        claim.setVisible(!claimed && !over);
        claim.setEnabled(!claimed && !over);
        node(fmt::format("Sprite_{}", side)).setVisible(claimed);
        node(fmt::format("Sprite_{}_1", side)).setVisible(over);
    }
}

void LA_SevenFestivalNode::claim(bool vip) {
    const pb::FuncSwitchData* record = festival();
    if (!data_ || !record) return;
    const std::int64_t begin = festivalDayBegin(record->start_time(), data_->day);
    // Worked out again at the tap, since the day may have turned after the buttons were last set.
    switch (festivalDayState(record->start_time(), data_->day, Time::getTime())) {
        case FestivalDayState::Upcoming:
            return showTips(formatLang(getLang("%s可领取"), Time::formatSec(begin, Time::DateForm::MonthDay)));
        case FestivalDayState::Over:
            EventActivities::get().setOneDayOut(data_->day);
            // Puts the over mark in place of the button that was just tapped.
            setBtnState();
            return showTips(getLang("已过期"));
        case FestivalDayState::Current: {
            // The request names the side but no day, so it goes out only in the current day's
            // state.
            pb::DceSevenDays request;
            request.set_vip(vip);
            sendRequest(request);
            return;
        }
    }
}

LA_SevenFestivalViewLogic::LA_SevenFestivalViewLogic()
    : ViewBaseLogic("events/LimitActivity_sevendayView", BASE_II_LYAER) {}

void LA_SevenFestivalViewLogic::initEventListener() {
    registerEventListener<event::LA_SevenFestivalData>([this] { refresh(); });
}

void LA_SevenFestivalViewLogic::onOpen() {
    image("img_chunjie_new").setPicture("7day-title_1_1.png");
    image("img_chunjie_new").setScale(0.9F);
    onClick("Button_close", [this] { onESCClicked(); });
    onClick("Button_vip", [] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); });
    onClick("btn_fanhuijidi_new", [this] {
        stopEffects();
        postEvent(event::MenuOpt_BackHome{});
    });
    // Read from Text_3 alone and used for the coloured parts of both texts.
    const float size = text("Text_3").getFontSize();
    CCX::transformTextWithKVs(text("Text_3"), {{getLang("相应"), kOrange, size},
                                               {getLang("VIP等级"), kGreen, size},
                                               {getLang("可领取"), kOrange, size},
                                               {getLang("更多奖励"), kGreen, size}});
    CCX::transformTextWithKVs(text("Text_4"),
                              {{getLang("登录即可领取"), kOrange, size}, {getLang("每日奖励"), kGreen, size}});

    reseed();
    timers_.push_back(every(1.5, [this] { reseed(); }));
    // Each effect jumps at its own pace. The callbacks read drawn_ when they fire, so a jump goes
    // to the spot of the latest draw.
    timers_.push_back(every(1.6, [this] { moveEffect("particle_effect_fen", drawn_[0]); }));
    timers_.push_back(every(2.0, [this] { moveEffect("particle_effect_lan", drawn_[2]); }));
    timers_.push_back(every(2.3, [this] { moveEffect("particle_effect_lv", drawn_[1]); }));

    // These are addresses of the table's own rows, not copies, so the table has to outlive the
    // list.
    for (const SevenDaysTemplate& row : SevenDaysTemplate::all()) rows_.push_back(&row);
    // The scrolling in refresh counts equal steps from day to day, which needs the cells in day
    // order.
    std::ranges::sort(rows_, {}, &SevenDaysTemplate::day);
    list_ = make<TableViewLogic<const SevenDaysTemplate*, LA_SevenFestivalNode>>(*this, "Panel_3",
                                                                                 ListSettings{.gap = kCellGapX});
    list_->fitWholeLines(kCellWidth);
    list_->reloadData(rows_);

    checkEnd();
    timers_.push_back(every(1, [this] { checkEnd(); }));
}

// The timers' callbacks hold this screen and touch its nodes, so they stop before it closes.
void LA_SevenFestivalViewLogic::onESCClicked() {
    stopEffects();
    closeView();
}

// Stops the once-a-second end check along with the effects, as both are in timers_. A second call
// finds the list empty and does nothing.
void LA_SevenFestivalViewLogic::stopEffects() {
    for (TimerId& timer : timers_) unschedule(timer);
    timers_.clear();
}

void LA_SevenFestivalViewLogic::checkEnd() {
    // A countdown of zero still counts as running; the screen closes only below it.
    if (LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_SEVENFESTIVAL) >= 0) return;
    stopEffects();
    closeView();
}

void LA_SevenFestivalViewLogic::refresh() {
    list_->reloadData(rows_, true);
    const pb::FuncSwitchData* record = festival();
    if (!record) return;
    TableView& view = list_->getTableView();
    // A day moves by the width of its card and the gap after it, so that whole days stay in view.
    const float content = view.getInnerSize().width;
    // The last argument is one day's step: seven rows in content 2100 wide give 300. Counting at
    // least one row keeps an empty list from dividing by zero.
    const float offset =
        festivalScrollOffset(record->start_time(), Time::getTime(), content, view.getContentSize().width,
                             content / static_cast<float>(std::max<std::size_t>(rows_.size(), 1)));
    // The offset is added to the view's maximum, and the vertical place is kept as it was.
    view.setContentOffset({view.getMaxOffset().x + offset, view.getContentOffset().y});
    Label& period = text("Text_2");
    period.setString(Time::formatSec(record->start_time(), Time::DateForm::MonthDay) + "-" +
                     Time::formatSec(record->end_time(), Time::DateForm::MonthToMinute));
}

void LA_SevenFestivalViewLogic::reseed() {
    // The device's seconds with their digits reversed, of which the first six.
    std::string digits = std::to_string(static_cast<std::int64_t>(std::floor(Clock::get().now())));
    // Reversed, the fastest-changing digits lead, so draws a second or two apart start from
    // clearly different seeds. 1700000123 becomes 3210000071 and seeds with 321000; six digits
    // also fit the 32 bits.
    std::ranges::reverse(digits);
    spots_.seed(static_cast<std::uint32_t>(std::stoul(digits.substr(0, 6))));
    // Both ends are included, hence the minus one: draws run from 0 to 7, the indices of kSpots.
    // Two effects may draw the same spot.
    std::uniform_int_distribution<int> spot(0, static_cast<int>(kSpots.size()) - 1);
    for (int& drawn : drawn_) drawn = spot(spots_);
}

void LA_SevenFestivalViewLogic::moveEffect(std::string_view name, int drawn) {
    Node& effect = node(name);
    const Size screen = getView().getContentSize();
    // Spot 1 on a screen of 1280 by 720 is 640 across and about 662 up. Moving comes before
    // showing, so a hidden effect does not appear at its old place first.
    effect.setPosition({screen.width * kSpots[drawn][0], screen.height * kSpots[drawn][1]});
    effect.setVisible(true);
    // Restarts the particles at the new spot; a node of another kind is just moved and shown.
    if (auto* particles = dynamic_cast<ParticleSystem*>(&effect)) particles->resetSystem();
}

}  // namespace zorvy
