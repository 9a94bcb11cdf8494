/*
 * Runs a sign-in activity in which one card can be flipped each day: the earlier cards give the
 * digits of a number, the last one a multiplier for the gold. onOpen lays out the cards, and
 * redraw fills them from the records in LuckActivities, on an update event or when the activity's
 * day turns. tapCard sends the flip and plays it, and the success event leads to flipped, which
 * pops up the diamonds. The claim button opens only on the last day, with its card flipped. The
 * current day is also mirrored in LimitActivityManager while the screen is open.
 */
#include "screens/limitActivity/LA_ContinusousSignInViewLogic.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/BroadcastManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/GuideEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/action/Actions.h"
#include "engine/widgets/Button.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "protocol/func_switch.pb.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"
#include "screens/limitActivity/DrawRecord.h"

namespace zorvy {
namespace {

constexpr int kStars = 6;
constexpr float kPulseScale = .8F;
constexpr float kPulseSeconds = .6F;
// Marks the endless pulse, so it can be stopped without touching the card's other actions.
constexpr int kPulseTag = 81;
constexpr float kFlipHalf = .15F;
constexpr double kRevealAfter = .01;
// Longer than the two flip halves together, 0.3 seconds, so the popup follows the turn.
constexpr double kPopupAfter = .6;
constexpr float kTwinkleSeconds = .8F;
constexpr int kCardOrderOnTop = 10;

// Rounds a started day up: one second gives 1, exactly one day still 1, a second more 2. Zero
// gives 0, so the starting moment itself lies before day 1.
int ceilDays(std::int64_t seconds) {
    return saturate(std::ceil(static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay)));
}

}  // namespace

// A card.

LA_ContinusousSignInNode::LA_ContinusousSignInNode(int day)
    : ViewBaseLogic("limitActivity/LimitActivity_ContinusousNode"), day_(day) {}

std::string LA_ContinusousSignInNode::dayText() const {
    return BroadcastManager::concatStr(getLang("theNextDay"), {getLang(fmt::format("bigNumber{}", day_))});
}

// Both faces stay hidden until Update brings a record, as the card cannot tell yet which one to
// show.
void LA_ContinusousSignInNode::onOpen() {
    text("Text_day").setString(dayText());
    node("Panel_front").setVisible(false);
    node("Panel_back").setVisible(false);
    node("img_arrow").setVisible(false);
    text("Text_kind").setString(getLang(day_ < LimitActivityManager::_laTurnOverMaxDay ? "钻石数字" : "金币倍数"));
}

// Brings the card into one of three states: turned, waiting for its day, or today's card to flip.
// It runs on every redraw, so each state undoes what another may have left behind.
void LA_ContinusousSignInNode::Update(const pb::TurnoverCard& record, int currentDay) {
    // Kept for tapCard, which refuses a card without a record.
    record_ = record;
    Node& card = node("Panel_card");
    const bool isToday = day_ == currentDay;
    // The last card's multiplier comes as 0 until it is flipped; a digit card's 0 is a digit.
    const bool revealed = day_ < LimitActivityManager::_laTurnOverMaxDay ? record.number() >= 0 : record.number() > 0;
    node("img_arrow").setVisible(isToday);
    if (revealed) {
        pulsing_ = false;
        card.stopActionByTag(kPulseTag);
        // A stopped pulse leaves the card at whatever size it had reached, between 0.8 and 1.
        card.setScale(1);
        // The number is copied, so the delayed step shows the value of this update even if record_
        // changes meanwhile.
        after(kRevealAfter, [this, number = record.number()] {
            node("Panel_back").setVisible(false);
            node("Panel_front").setVisible(true);
            text("Text_num")
                .setString(day_ < LimitActivityManager::_laTurnOverMaxDay ? std::to_string(number)
                                                                          : "x" + std::to_string(number));
            node("Text_day").setVisible(false);
            node("img_question").setVisible(false);
        });
        return;
    }
    // A card that the server reports unturned again shows no digit.
    node("Panel_front").setVisible(false);
    node("Text_day").setVisible(true);
    node("img_question").setVisible(true);
    if (!isToday) {
        // The day has gone by while the screen stood open: the card is no longer the one to flip.
        pulsing_ = false;
        card.stopActionByTag(kPulseTag);
        card.setScale(1);
        node("Panel_back").setVisible(false);
        text("Text_day").setString(dayText());
        return;
    }
    node("Panel_back").setVisible(true);
    text("Text_day").setString(getLang("当前\n可翻"));
    // Redraws repeat while the card waits; without the flag each would add another pulse on top.
    if (!pulsing_) {
        pulsing_ = true;
        card.runAction(act::tagged(kPulseTag, act::repeatForever(act::sequence(act::scaleTo(kPulseSeconds, kPulseScale),
                                                                               act::scaleTo(kPulseSeconds, 1)))));
    }
}

// Narrows the card to nothing and widens it again, 0.15 seconds each, at full height. The faces
// are not swapped here: that happens in Update, once the record holds a number.
void LA_ContinusousSignInNode::playFlip() {
    Node& card = node("Panel_card");
    pulsing_ = false;
    card.stopActionByTag(kPulseTag);
    card.setScale(1);
    card.runAction(act::sequence(act::scaleTo(kFlipHalf, 0, 1), act::scaleTo(kFlipHalf, 1, 1)));
}

// The screen.

LA_ContinusousSignInViewLogic::LA_ContinusousSignInViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_ContinusousSignInView", BASE_II_LYAER) {}

// Puts each later day's digit in front, so day 1 is the units: 3, 0, 5 gives 503. Negative
// entries, days not flipped, are left out and hold no place: 3, -1, 5 gives 53. With no digits the
// parse fails and the result is 0.
std::int64_t LA_ContinusousSignInViewLogic::baseNumber(const std::vector<int>& digitsByDay) {
    std::string digits;
    for (const int digit : digitsByDay) {
        if (digit >= 0) digits.insert(0, std::to_string(digit));
    }
    // Digits of several figures each, as a scrambled record may hold, make a number beyond any reward: the largest.
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::int64_t>::max() : number;
}

void LA_ContinusousSignInViewLogic::initEventListener() {
    registerEventListener<event::LimitActivity_TurnOverUpdate>([this] { redraw(); });
    registerEventListener<event::LimitActivity_TurnOver_Success>(
        [this](const event::LimitActivity_TurnOver_Success& success) { flipped(*success.reply); });
}

void LA_ContinusousSignInViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_CONTINUSOUS);
    closeAllowed_ = true;
    for (int star = 1; star <= kStars; ++star) {
        Node& anchor = node(fmt::format("star_{}", star));
        // The delay is part of the repeated sequence, so the stars have different periods, from
        // about 1.7 seconds for the first to 2.4 for the sixth, and drift apart.
        anchor.runAction(
            act::repeatForever(act::sequence(act::delay(kTwinkleSeconds * static_cast<float>(star) / kStars),
                                             act::fadeTo(kTwinkleSeconds, 60), act::fadeTo(kTwinkleSeconds, 255))));
    }
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_CONTINUSOUS);
    Label& period = text("Text_period");
    period.setString(record ? periodText(record, period.getString()) : "");
    currentDay_ = dayNow();
    // The activity's length in days: a span of exactly seven days gives 7. It decides in redraw
    // when the gold can be claimed.
    if (record) lastDay_ = ceilDays(std::int64_t{record->end_time()} - record->start_time());
    LimitActivityManager::get()._turnOverCardCurDay = currentDay_;
    for (int day = 1; day <= LimitActivityManager::_laTurnOverMaxDay; ++day) {
        auto card = make<LA_ContinusousSignInNode>(day);
        replaceWithLogicByNode(node(fmt::format("card_{}", day)), *card);
        // Day n sits at index n - 1, which redraw and tapCard rely on.
        cards_.push_back(card.get());
        onClick(card->node("Panel_card"), [this, day] { tapCard(day); });
    }
    // The formats are read before the labels are overwritten. The time stays blank until the first
    // tick, a second later.
    leftFormat_ = text("Text_lefttime").getString();
    text("Text_lefttime").setString("");
    tick_ = every(1, [this] {
        showTimeLeft();
        followTheDay();
    });
    goldFormat_ = text("Text_gold").getString();
    text("Text_gold").setString(BroadcastManager::concatStr(goldFormat_, {getLang("？")}));
    onClick("Button_close", [this] { onESCClicked(); });
    onClick("Button_home", [] { postEvent(event::MenuOpt_BackHome{}); });
    onClick("Button_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::ContinusousSignIn}); });
    onClick("Button_get", [] { sendRequest(pb::DceTurnoverReward{}); });
    // Stays off until redraw has seen records that allow the claim.
    button("Button_get").setEnabled(false);
}

void LA_ContinusousSignInViewLogic::onClose() {
    // Zero takes back the day that this screen had published.
    LimitActivityManager::get()._turnOverCardCurDay = 0;
    unschedule(tick_);
}

void LA_ContinusousSignInViewLogic::onESCClicked() {
    // The close button comes through here too, so neither way out works between a flip and the end
    // of its popup.
    if (closeAllowed_) closeView();
}

void LA_ContinusousSignInViewLogic::showTimeLeft() {
    const std::int64_t left =
        std::max<std::int64_t>(0, LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_CONTINUSOUS));
    text("Text_lefttime").setString(BroadcastManager::concatStr(leftFormat_, {Time::FormatLATime(left)}));
}

int LA_ContinusousSignInViewLogic::dayNow() {
    const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_CONTINUSOUS);
    // Counted from the record's start time, so the day turns at that hour and not at midnight.
    // Without a record it is day 1.
    return record ? ceilDays(Time::getTime() - record->start_time()) : 1;
}

// A screen left open as the activity's day turns offers the new day's card, which is the one that the server flips.
void LA_ContinusousSignInViewLogic::followTheDay() {
    const int day = dayNow();
    if (day == currentDay_) return;
    currentDay_ = day;
    LimitActivityManager::get()._turnOverCardCurDay = day;
    redraw();
}

// Updates the cards up to today, gathers the digits and sets the claim button.
void LA_ContinusousSignInViewLogic::redraw() {
    const LuckActivities& luck = LuckActivities::get();
    std::vector<int> digits;
    for (int day = 1; day <= LimitActivityManager::_laTurnOverMaxDay && day <= currentDay_; ++day) {
        const std::optional<pb::TurnoverCard> record = luck.GetTurnOverDataByDay(day);
        // A day that the list does not hold yet stays as it was.
        if (!record) continue;
        cards_[static_cast<std::size_t>(day - 1)]->Update(*record, currentDay_);
        // The last card's number is a multiplier and must not join the digits.
        if (day < LimitActivityManager::_laTurnOverMaxDay) digits.push_back(record->number());
    }
    const std::int64_t base = baseNumber(digits);

    // The current day is 0 or less up to the starting moment, so at least day 1 is looked up; a
    // missing record reads as a blank one.
    const pb::TurnoverCard today = luck.GetTurnOverDataByDay(std::max(currentDay_, 1)).value_or(pb::TurnoverCard{});
    // Digits making 503 and a multiplier of 4 give 2012.
    const std::int64_t total = std::max<std::int64_t>(0, today.number() > 0 ? mulDiv(base, today.number(), 1) : base);
    Button& claim = button("Button_get");
    Label& caption = text("Text_get");
    std::string gold = getLang("？");
    // The order of the cases matters. Before the last day the gold stays hidden and the caption
    // counts down: day 5 of 7 says 2. From then on a claimed reward shows its total with the
    // button off, a flipped card turns the button on, and an unflipped one keeps the total hidden.
    if (currentDay_ < lastDay_) {
        caption.setString(formatLang(getLang("%d日后可领取"), lastDay_ - currentDay_));
        claim.setEnabled(false);
    } else if (today.reward()) {
        caption.setString(getLang("已领取"));
        claim.setEnabled(false);
        gold = std::to_string(total);
    } else if (today.number() > 0) {
        caption.setString(getLang("领取金币大奖"));
        claim.setEnabled(true);
        gold = std::to_string(total);
    } else {
        caption.setString(getLang("今日可领取"));
        claim.setEnabled(false);
    }
    claim.setBright(claim.isEnabled());
    text("Text_gold").setString(BroadcastManager::concatStr(goldFormat_, {gold}));
}

// Accepts only today's card, with a record and not yet turned. A digit card counts as used by its
// reward flag, the last one by a number above 0.
void LA_ContinusousSignInViewLogic::tapCard(int day) {
    if (day != currentDay_) return;
    LA_ContinusousSignInNode& card = *cards_[static_cast<std::size_t>(day - 1)];
    if (!card.record()) return;
    const bool may =
        currentDay_ < LimitActivityManager::_laTurnOverMaxDay ? !card.record()->reward() : card.record()->number() <= 0;
    if (!may) return;
    sendRequest(pb::DceTurnover{});
    // Lifts the card above its neighbours while it turns. The animation starts with the request
    // and does not wait for the reply.
    card.getView().setZOrder(kCardOrderOnTop);
    card.playFlip();
}

// Blocks closing until the popup reports back. The diamonds are worked out now, in 64 bits,
// because the reply is only borrowed and the popup opens 0.6 seconds later.
void LA_ContinusousSignInViewLogic::flipped(const pb::DseTurnover& reply) {
    closeAllowed_ = false;
    after(kPopupAfter, [this, diamonds = std::int64_t{reply.num()} * kDiamondsPerPoint] {
        open(route::AwardDetail{{Reward{RewardKind::Diamond, 0, diamonds}}, guard([this] { closeAllowed_ = true; })});
    });
}

}  // namespace zorvy
