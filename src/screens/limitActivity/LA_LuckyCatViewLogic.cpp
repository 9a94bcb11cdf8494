#include "screens/limitActivity/LA_LuckyCatViewLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "components/effects/EffectLuckCat.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/action/Actions.h"
#include "engine/widgets/Button.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/player/PlayerData.h"
#include "protocol/activity_luck.pb.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/LuckActivityTables.h"

namespace zorvy {
namespace {

constexpr int kStripEnd = 10;
constexpr float kStartPerPlace = .1F;
constexpr float kLapSeconds = .2F;
constexpr float kStopPerPlace = .3F;
constexpr double kCountUpAfter = .5;
constexpr int kCountUpTicks = 20;
constexpr double kCountUpInterval = .05;
constexpr float kPulseScale = 1.5F;
constexpr float kPulseSeconds = .2F;
constexpr int kPulseTag = 71;

/// The diamonds gained since the count began, kept within range for a scrambled record.
std::int64_t gainSince(std::int64_t counted, std::int64_t cash) {
    std::int64_t gain = 0;
    if (!__builtin_sub_overflow(cash, counted, &gain)) return gain;
    return cash > counted ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

}  // namespace

// The reel.

LA_LuckyCatNode::LA_LuckyCatNode(int position)
    : ViewBaseLogic("limitActivity/LimitActivity_GemCatNode"), position_(position) {}

void LA_LuckyCatNode::onOpen() {
    jumpTo(0);
}

Vec2 LA_LuckyCatNode::at(int place) const {
    return {0, -kDigitHeight * static_cast<float>(place)};
}

void LA_LuckyCatNode::jumpTo(int digit) {
    Node& strip = node("Panel_1");
    strip.stopAllActions();
    strip.setPosition(at(digit));
}

void LA_LuckyCatNode::rollTo(int digit) {
    Node& strip = node("Panel_1");
    strip.stopAllActions();
    const auto place = static_cast<float>(position_);
    std::vector<act::Step> steps{act::ease(Ease::SineIn, act::moveTo(kStartPerPlace * place, at(kStripEnd)))};
    for (int lap = 0; lap < kStripEnd - position_; ++lap) {
        steps.push_back(act::place(at(0)));
        steps.push_back(act::moveTo(kLapSeconds, at(kStripEnd)));
    }
    steps.push_back(act::place(at(0)));
    steps.push_back(act::ease(Ease::SineOut, act::moveTo(kStopPerPlace * place, at(digit == 0 ? kStripEnd : digit))));
    if (digit == 0) steps.push_back(act::place(at(0)));
    steps.push_back(act::call([] { postEvent(event::LA_LuckyCatAction{}); }));
    strip.runAction(act::sequence(std::move(steps)));
}

// The screen.

LA_LuckyCatViewLogic::LA_LuckyCatViewLogic() : ViewBaseLogic("limitActivity/LimitActivity_GemCatView", BASE_II_LYAER) {}

int LA_LuckyCatViewLogic::nextCost(int made) {
    const int row = std::clamp(made + 1, 1, kExchanges);
    for (const LuckycatTemplate& exchange : LuckycatTemplate::all()) {
        if (exchange.ID == row) return exchange.cost;
    }
    return 0;
}

void LA_LuckyCatViewLogic::initEventListener() {
    // Every reel rolls afresh, so none that stopped in a roll still under way counts towards the win's end.
    registerEventListener<event::LA_LuckyCatData_Update>([this] {
        stateArrived_ = true;
        stopped_ = 0;
        fill();
    });
    registerEventListener<event::LA_LuckyCatExchange>([this] {
        stateArrived_ = true;
        stopped_ = 0;
        fill();
    });
    registerEventListener<event::LA_LuckyCatAction>([this] { reelStopped(); });
    // A refused exchange ends the chase and gives the button back.
    registerEventListener<event::LA_LuckyCatRefused>([this] {
        if (lights_) lights_->effectEnd();
        mayExchange_ = true;
    });
}

void LA_LuckyCatViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_LUCKY_CAT);
    onClick("Button_cost", [this] { exchange(); });
    onClick("Button_charge", [this] {
        closeView();
        open(route::Recharge{});
    });
    closeOnClick("Button_close");
    node("Text_isfinish").setVisible(false);
    node("Button_explain").setVisible(false);
    leftFormat_ = text("Text_left_time").getString();
    timeFormat_ = text("Text_time").getString();
    showTimeLeft();
    tick_ = every(1, [this] { showTimeLeft(); });

    Node& panel = node("Panel_7");
    std::vector<Vec2> places;
    for (int position = 1; position <= kReels; ++position) {
        Node& slot = node(fmt::format("node_{}", position));
        places.push_back(slot.getPosition());
        auto reel = make<LA_LuckyCatNode>(position);
        replaceWithLogicByNode(slot, *reel);
        reels_.push_back(reel.get());
    }
    Label& period = text("Text_open_time");
    if (const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_LUCKY_CAT))
        period.setString(periodText(record, period.getString()));
    lights_ = &panel.add<EffectLuckCat>(panel.getContentSize(), places);
    counted_ = PlayerData::get().cash;
    text("Text_gem_num").setString(std::to_string(counted_));
}

void LA_LuckyCatViewLogic::onClose() {
    unschedule(tick_);
    unschedule(pending_);
    unschedule(counting_);
    Node& diamonds = node("Text_gem_num");
    diamonds.stopActionByTag(kPulseTag);
    diamonds.setScale(1);
}

int LA_LuckyCatViewLogic::exchangesMade() const {
    const LuckActivities& luck = LuckActivities::get();
    // A take since the start outweighs the state, and a figure that its reply leaves out counts as 0.
    const int made = luck._luckyCatExchangeData ? luck._luckyCatExchangeData->index() : luck._luckyCatData.lastindex();
    return std::clamp(made, 0, kExchanges);
}

int LA_LuckyCatViewLogic::amountWon() const {
    const LuckActivities& luck = LuckActivities::get();
    return luck._luckyCatExchangeData ? luck._luckyCatExchangeData->getcash() : luck._luckyCatData.lastcash();
}

void LA_LuckyCatViewLogic::fill() {
    std::string digits = std::to_string(std::max(0, amountWon()));
    if (digits.size() > static_cast<std::size_t>(kReels)) digits = digits.substr(digits.size() - kReels);
    const int count = static_cast<int>(digits.size());
    for (int i = 1; i <= count; ++i) {
        const int digit = digits[static_cast<std::size_t>(count - i)] - '0';
        LA_LuckyCatNode& reel = *reels_[static_cast<std::size_t>(i - 1)];
        if (filled_)
            reel.rollTo(digit);
        else
            reel.jumpTo(digit);
    }
    // A shorter win after a longer one would otherwise show the old win's leading digits beside its own.
    for (int i = count + 1; i <= kReels; ++i) reels_[static_cast<std::size_t>(i - 1)]->jumpTo(0);
    inPlay_ = count;
    if (!filled_) showButton();
    filled_ = true;
}

void LA_LuckyCatViewLogic::showButton() {
    const int left = kExchanges - exchangesMade();
    button("Button_cost").setEnabled(left > 0);
    button("Button_cost").setBright(left > 0);
    text("Text_cost").setString(std::to_string(nextCost(exchangesMade())));
    text("Text_time").setString(BroadcastManager::concatStr(timeFormat_, {std::to_string(std::max(0, left))}));
    node("pic_gem").setVisible(left > 0);
    node("Text_btn_1").setVisible(left > 0);
    node("Text_isfinish").setVisible(left <= 0);
    if (left <= 0) text("Text_cost").setString("");
}

void LA_LuckyCatViewLogic::exchange() {
    if (!mayExchange_ || !stateArrived_) return;
    if (LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_LUCKY_CAT) <= 0)
        return showTips(getLang("活动已结束"));
    if (PlayerData::get().cash < nextCost(exchangesMade())) {
        return showPayDlg([this] {
            closeView();
            postEvent(event::MenuOpt_OpenView{.name = MenuView::pay});
        });
    }
    if (exchangesMade() >= kExchanges) return;
    mayExchange_ = false;
    lights_->effectStart();
    sendRequest(pb::DceExchangeLuckyCat{});
}

void LA_LuckyCatViewLogic::reelStopped() {
    if (++stopped_ < inPlay_) return;
    lights_->effectEnd();
    showTips(formatLang(getLang("获得%d钻石"), gainSince(counted_, PlayerData::get().cash)));
    unschedule(pending_);
    pending_ = after(kCountUpAfter, [this] {
        stopped_ = 0;
        countUp();
        showButton();
    });
}

void LA_LuckyCatViewLogic::countUp() {
    const std::int64_t cash = PlayerData::get().cash;
    const std::int64_t gain = gainSince(counted_, cash);
    if (gain <= 0) return countedUp();
    Node& diamonds = node("Text_gem_num");
    diamonds.runAction(act::tagged(kPulseTag, act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, kPulseScale),
                                                                               act::scaleTo(kPulseSeconds, 1)))));
    const std::int64_t step = gain / kCountUpTicks + (gain % kCountUpTicks != 0 ? 1 : 0);
    auto tick = std::make_shared<int>(0);
    unschedule(counting_);
    counting_ = every(kCountUpInterval, [this, tick, step, cash] {
        ++*tick;
        const auto shown =
            static_cast<std::int64_t>(std::min<__int128>(cash, __int128{counted_} + __int128{*tick} * step));
        text("Text_gem_num").setString(std::to_string(shown));
        if (*tick >= kCountUpTicks || shown >= cash) countedUp();
    });
}

void LA_LuckyCatViewLogic::countedUp() {
    unschedule(counting_);
    counted_ = PlayerData::get().cash;
    Node& diamonds = node("Text_gem_num");
    text("Text_gem_num").setString(std::to_string(counted_));
    diamonds.stopActionByTag(kPulseTag);
    diamonds.setScale(1);
    mayExchange_ = true;
}

void LA_LuckyCatViewLogic::showTimeLeft() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_LUCKY_CAT);
    text("Text_left_time")
        .setString(BroadcastManager::concatStr(
            leftFormat_,
            {Time::gap(std::max<std::int64_t>(0, left), Time::GapForm::Short, Time::GapUnits::WordsWithMinutes)}));
    if (left <= 0) {
        unschedule(tick_);
        closeView();
    }
}

}  // namespace zorvy
