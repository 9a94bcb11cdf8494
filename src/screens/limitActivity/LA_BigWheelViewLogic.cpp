/*
 * Drives a prize wheel whose outcome is known before it turns: `start` sends the chosen tier, the
 * reply event hands the drop to `spin`, and `spin` works out the angle at which the arrow must
 * stop. `stopped` runs as the last step of that movement, lights the prize and names it.
 * `mayStart_` is false from the request until the stop, a refusal or an empty reply, while
 * `spinning_` covers the turning alone and blocks tier changes and arrow resets. `onOpen` must
 * fill the cells and prizes before `refreshPanel` reads them.
 */
#include "screens/limitActivity/LA_BigWheelViewLogic.h"

#include <cmath>

#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/action/Actions.h"
#include "engine/widgets/CheckBox.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/player/PropertyKey.h"
#include "protocol/activity_luck.pb.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/LuckActivityTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

constexpr std::array kTierNames{"青铜", "白银", "黄金"};
constexpr Color kWhite{255, 255, 255};

std::string timeLeftText(std::int64_t left) {
    return Time::gap(left, Time::GapForm::Short, Time::GapUnits::WordsWithMinutes);
}
constexpr Color kRed{255, 0, 0};
constexpr float kTurn = 360;
constexpr float kSpeedUpSeconds = 2;
constexpr float kRunSeconds = 2;
constexpr float kSlowDownSeconds = 3;
// Three turns to speed up, seven at full speed and three to slow down make 13, or 4680 degrees,
// before the prize's own angle is added.
constexpr float kSpeedUpTo = 3 * kTurn;
constexpr float kRunThrough = 7 * kTurn;
constexpr double kFlashInterval = .01;
constexpr float kFlashFade = .2F;
constexpr double kLightPrizeAfter = .2;

// Tiers are counted from 1 by their place in the table, not by a key in the row; a tier past the
// end gives null.
const LuckyWheelRewardTemplate* tierRow(int tier) {
    int position = 0;
    for (const LuckyWheelRewardTemplate& row : LuckyWheelRewardTemplate::all()) {
        if (++position == tier) return &row;
    }
    return nullptr;
}

std::string tierName(int tier) {
    return getLang(kTierNames.at(static_cast<std::size_t>(tier - 1)));
}

}  // namespace

LA_BigWheelViewLogic::LA_BigWheelViewLogic() : ViewBaseLogic("limitActivity/LimitActivity_BigWheel", BASE_II_LYAER) {}

// Goes by type and count, and by id unless the drop's id is 0. The first match wins, so two equal
// prizes resolve to the lower cell. Prizes past the tenth are not searched.
int LA_BigWheelViewLogic::prizeCell(const std::vector<Reward>& prizes, const Reward& prize) {
    for (int k = 1; k <= std::min<int>(kCells, static_cast<int>(prizes.size())); ++k) {
        const Reward& row = prizes[static_cast<std::size_t>(k - 1)];
        if (row.type == prize.type && row.count == prize.count && (prize.id == 0 || row.id == prize.id)) return k;
    }
    return 0;
}

void LA_BigWheelViewLogic::initEventListener() {
    registerEventListener<event::LA_LuckyWheelUpdate>([this] {
        stateArrived_ = true;
        refreshPanel();
        refreshDots();
    });
    registerEventListener<event::LA_LuckyWheelAction>(
        [this](const event::LA_LuckyWheelAction& action) { spin(*action.reply); });
    registerEventListener<event::LA_LuckyWheelRefused>([this] { refused(); });
}

void LA_BigWheelViewLogic::onOpen() {
    showActivityTitle(*this, ActivityType::TYPE_BIG_WHEEL);
    for (int tier = 1; tier <= kTiers; ++tier)
        onClick(fmt::format("Panel_chk_{}", tier), [this, tier] {
            if (stateArrived_ && tier != tier_ && !spinning_) selectTier(tier);
        });
    onClick("Button_Start", [this] { start(); });
    onClick("Button_2", [this] {
        closeView();
        open(route::Recharge{});
    });
    closeOnClick("Button_close");
    onClick("btn_fanhuijidi_new", [] { postEvent(event::MenuOpt_BackHome{}); });

    Label& period = text("Text_time");
    if (const pb::FuncSwitchData* record = drawRecord(ActivityType::TYPE_BIG_WHEEL))
        period.setString(periodText(record, period.getString()));
    for (int tier = 1; tier <= kTiers; ++tier) node(fmt::format("img_red{}", tier)).setVisible(false);
    for (int k = 1; k <= kCells; ++k) {
        Node& slot = node(fmt::format("item_{}", k));
        cells_.push_back(&itemIcon(slot));
        slot.setVisible(false);
    }
    // The time left shows from the start; the tick keeps it and closes the screen once the activity is over.
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_BIG_WHEEL);
    // A negative value means the activity is over: the label stays blank and the first tick closes
    // the screen.
    text("Text_leftTime1").setString(left < 0 ? std::string() : timeLeftText(left));
    tick_ = every(1, [this] { showTimeLeft(); });
    tier_ = 1;
    for (int tier = 1; tier <= kTiers; ++tier) node<CheckBox>(fmt::format("CheckBox_{}", tier)).setSelected(tier == 1);
    for (int tier = 1; tier <= kTiers; ++tier) {
        if (const LuckyWheelRewardTemplate* row = tierRow(tier))
            prizes_[static_cast<std::size_t>(tier - 1)] = dropRewards(row->dropid);
    }
    lamps_ = make<EffectLuckyWheelViewLogic>(*this);
    // A state that came before the screen opened is the one to show.
    if (LuckActivities::get()._luckyWheelData.ByteSizeLong() > 0) {
        // A protobuf message with nothing set serialises to 0 bytes, so a size above 0 shows that
        // a state has been received.
        stateArrived_ = true;
        refreshPanel();
        refreshDots();
    }
}

void LA_BigWheelViewLogic::onClose() {
    unschedule(tick_);
    unschedule(segmentFlash_);
    if (lamps_) lamps_->removeFlashEffect();
    // Ends the movement along with its final call to `stopped`.
    node("Sprite_arrow").stopAllActions();
}

// Open means the recharge count has reached the row's threshold; a tier without a row stays
// closed.
bool LA_BigWheelViewLogic::tierOpen(int tier) const {
    const LuckyWheelRewardTemplate* row = tierRow(tier);
    return row && LuckActivities::get()._luckyWheelData.rechargecount() >= row->rechargeCount;
}

bool LA_BigWheelViewLogic::drawable(int tier) const {
    return tierOpen(tier) && !LuckActivities::get().isWheelTierDrawn(tier);
}

void LA_BigWheelViewLogic::selectTier(int tier) {
    tier_ = tier;
    for (int other = 1; other <= kTiers; ++other)
        node<CheckBox>(fmt::format("CheckBox_{}", other)).setSelected(other == tier);
    refreshPanel();
    lamps_->createFlashEffect();
}

void LA_BigWheelViewLogic::refreshPanel() {
    const std::vector<Reward>& prizes = prizes_[static_cast<std::size_t>(tier_ - 1)];
    for (int k = 1; k <= kCells; ++k) {
        Comp_ItemIconNode& cell = *cells_[static_cast<std::size_t>(k - 1)];
        const bool present = k <= static_cast<int>(prizes.size());
        node(fmt::format("item_{}", k)).setVisible(present);
        if (!present) continue;
        const Reward& prize = prizes[static_cast<std::size_t>(k - 1)];
        cell.UpdateInfo(prize);
        cell.setAroundEffect(PropertyKey::isShowFxDrop(prize));
    }
    // A state that comes while the arrow turns would stop it off the prize.
    if (!spinning_) node("Sprite_arrow").setRotation(0);

    const LuckyWheelRewardTemplate* row = tierRow(tier_);
    Label& description = text("Text_2");
    // Saved once, since the label is overwritten below and a second reading would find no
    // placeholders.
    if (descriptionFormat_.empty()) descriptionFormat_ = description.getString();
    description.setString(
        BroadcastManager::concatStr(descriptionFormat_, {std::to_string(row ? row->recharge : 0), tierName(tier_)}));

    Label& condition = text("Text_Condition");
    // Three cases: open and not yet drawn shows one draw left in white, open but drawn shows none
    // in red, and a closed tier asks for a recharge in red.
    if (drawable(tier_)) {
        condition.setString(tierName(tier_) + getLang("探宝剩余次数：1"));
        condition.setColor(kWhite);
    } else if (tierOpen(tier_)) {
        condition.setString(tierName(tier_) + getLang("探宝剩余次数：0"));
        condition.setColor(kRed);
    } else {
        condition.setString(getLang("未满足条件，赶紧充值吧！"));
        condition.setColor(kRed);
    }
}

void LA_BigWheelViewLogic::refreshDots() {
    for (int tier = 1; tier <= kTiers; ++tier) node(fmt::format("img_red{}", tier)).setVisible(drawable(tier));
}

void LA_BigWheelViewLogic::start() {
    if (!stateArrived_) return;
    // `drawable` is false for a closed tier too, so the recharge check has to come first to give
    // the fitting message.
    if (!tierOpen(tier_)) return showTips(getLang("充值数量不足"));
    if (!drawable(tier_)) return showTips(getLang("今日已经抽过该档"));
    if (!mayStart_) return;
    lamps_->removeFlashEffect();
    pb::DceLuckyWheel request;
    request.set_type(tier_);
    sendRequest(request);
    mayStart_ = false;
}

void LA_BigWheelViewLogic::refused() {
    // A refusal during a spin changes nothing, as `stopped` will free the button itself.
    if (spinning_) return;
    mayStart_ = true;
    lamps_->createFlashEffect();
}

void LA_BigWheelViewLogic::spin(const pb::DseLuckyWheel& reply) {
    // A reply without a drop has no prize to stop on; the button is freed and the arrow stays put.
    if (reply.droplist().droplist_size() == 0) {
        mayStart_ = true;
        return;
    }
    const Reward prize = toReward(reply.droplist().droplist(0));
    const int cell = prizeCell(prizes_[static_cast<std::size_t>(tier_ - 1)], prize);
    // Each cell is 36 degrees: cell 4 stops the arrow at 144, and cell 10 at 360, a full turn.
    const float target = static_cast<float>(cell) * kSegment;

    Node& arrow = node("Sprite_arrow");
    arrow.stopAllActions();
    // Brings the angle into the range from 0 up to 360, for negative ones too: -30 becomes 330.
    const float current = std::fmod(std::fmod(arrow.getRotation(), kTurn) + kTurn, kTurn);
    arrow.setRotation(current);
    spinning_ = true;
    const auto& lampList = lamps_->flashList();
    segmentFlash_ = every(kFlashInterval, [&arrow, lampList] {
        const float angle = std::fmod(std::fmod(arrow.getRotation(), kTurn) + kTurn, kTurn);
        // A rotation of 1500 is 60 within the turn, and 60 / 36 gives lamp index 1. The remainder
        // keeps the index below ten if the division rounds up.
        const auto lamp = static_cast<std::size_t>(static_cast<int>(angle / kSegment) % kCells);
        Sprite& light = *lampList[lamp];
        light.stopAllActions();
        light.setVisible(true);
        light.setOpacity(255);
        light.runAction(act::sequence(act::fadeOut(kFlashFade), act::hide()));
    });
    // Taking `current` off the first leg makes the sum come out: from 330 the arrow turns 750,
    // then 2520, then 1080 plus the target, and ends on 4680 + target, which is 13 whole turns
    // plus the prize's angle.
    arrow.runAction(act::sequence(act::ease(Ease::SineIn, act::rotateBy(kSpeedUpSeconds, kSpeedUpTo - current)),
                                  act::rotateBy(kRunSeconds, kRunThrough),
                                  act::ease(Ease::SineOut, act::rotateBy(kSlowDownSeconds, kSpeedUpTo + target)),
                                  act::call(guard([this, cell, prize] { stopped(cell, prize); }))));
}

void LA_BigWheelViewLogic::stopped(int cell, const Reward& prize) {
    unschedule(segmentFlash_);
    const auto& lampList = lamps_->flashList();
    for (const Ref<Sprite>& lamp : lampList) {
        lamp->stopAllActions();
        lamp->setVisible(false);
    }
    // Cell 0 means that the drop matched no prize, so no lamp is lit.
    if (cell >= 1 && cell <= kCells) {
        after(kLightPrizeAfter, [lamp = lampList[static_cast<std::size_t>(cell - 1)]] {
            lamp->setOpacity(255);
            lamp->setVisible(true);
        });
    }
    // Reset before the search below, which returns at the first match.
    mayStart_ = true;
    spinning_ = false;

    const std::vector<Reward>& prizes = prizes_[static_cast<std::size_t>(tier_ - 1)];
    for (std::size_t k = 0; k < prizes.size() && k < cells_.size(); ++k) {
        // Stops at the first prize with the same id and count, so one tip shows even if two cells
        // are alike. Gold and diamond tips give the name alone; others add the count.
        if (prizes[k].id != prize.id || prizes[k].count != prize.count) continue;
        const std::string name = cells_[k]->nameLabel().getString();
        if (prize.type == RewardKind::Gold || prize.type == RewardKind::Diamond)
            showTips(BroadcastManager::concatStr(getLang("恭喜您获得%s"), {name}));
        else
            showTips(BroadcastManager::concatStr(getLang("恭喜您获得%sx%s"), {name, std::to_string(prizes[k].count)}));
        return;
    }
}

void LA_BigWheelViewLogic::showTimeLeft() {
    const std::int64_t left = LimitActivityManager::get().GetLaCDByID(ActivityType::TYPE_BIG_WHEEL);
    // 0 still counts as running. The tick is cancelled before closing, so it can't ask to close
    // twice.
    if (left < 0) {
        unschedule(tick_);
        return closeView();
    }
    text("Text_leftTime1").setString(timeLeftText(left));
}

}  // namespace zorvy
