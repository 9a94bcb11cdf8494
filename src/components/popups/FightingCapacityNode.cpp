#include "components/popups/FightingCapacityNode.h"

#include <cmath>

#include "core/BattleStatus.h"
#include "core/events/ActivityEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "engine/action/Actions.h"
#include "model/fleet/CollectionBonus.h"
#include "model/player/PlayerData.h"
#include "protocol/player.pb.h"
#include "ui/screen/ClearPlace.h"

namespace zorvy {

namespace {
constexpr double kStepTime = .05;
constexpr int kShortCount = 10;
constexpr int kLongCount = 30;
constexpr float kPopScale = .7f;
constexpr float kPopTime = .3f;
/// How long the new power stands once the count has reached it, so that it is read before the panel goes.
constexpr double kFinalFigureTime = .3;
/// Where its middle stands on a screen with room for it: over the top bar, whose figures it reports on.
constexpr float kMiddleBelowTop = 70;
}  // namespace

FightingCapacityNode::FightingCapacityNode() : ViewBaseLogic("common/FightingCapacityNode", TIPS_LYAER_II) {}

void FightingCapacityNode::initNetListener() {
    registerNetListener(&FightingCapacityNode::onDseUserData);
}

void FightingCapacityNode::initEventListener() {
    registerEventListener<event::Battle_End>([this] { onBattleEnd(); });
    registerEventListener<event::TankidToBuffTips>([this](const auto& added) { tankId_ = added.tankId; });
}

void FightingCapacityNode::keepClear() {
    Node& panel = node("Image_1");
    if (!isVisible()) return;
    // What comes under it moves it. A toast that comes after it does not: that one is to keep off the panel, which
    // would otherwise be pushed onto the controls where the two find no room side by side.
    const Rect box = panel.getWorldBox();
    ClearPlaceWish wish{.narrowest = panel.getContentSize().width, .layer = TIPS_LYAER_II, .sparesTexts = true};
    const auto away = placeToMoveTo(box, wish);
    if (!away) return;
    wish.alsoAvoid = OverlayRoom::get().takenBesides(claim_);
    const auto clearOfOthers = placeToMoveTo(box, wish);
    const ClearPlace& place = clearOfOthers && clearOfOthers->clear ? *clearOfOthers : *away;
    panel.setPosition(panel.getParent()->convertToNodeSpace(place.centre));
}

std::vector<Rect> FightingCapacityNode::room() {
    if (!isVisible()) return {};
    // It pops back from a smaller size: the room is that of its full size.
    Node& panel = node("Image_1");
    const Size size = panel.getContentSize();
    const Vec2 centre = panel.getParent()->convertToWorldSpace(panel.getPosition());
    return {{centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height}};
}

void FightingCapacityNode::onOpen() {
    // The login record has usually come before the main scene exists.
    power_ = PlayerData::get().power;
    waiting_.reset();
    tankId_ = 0;
    setVisible(false);
    claim_ = OverlayRoom::get().claim([this] { return room(); });
    // The reply that changes the power often closes the page or popup that asked for it, and the screen beneath, which
    // that one hid, counts from the frame in which it shows again: while the panel stands it looks in every frame.
    every(0, [this] { keepClear(); });
}

void FightingCapacityNode::onClose() {
    OverlayRoom::get().release(std::exchange(claim_, 0));
}

void FightingCapacityNode::onDseUserData(const pb::DseUserData& record) {
    if (!record.has_power()) return;
    const Change change{std::exchange(power_, record.power()), record.power()};
    if (change.oldNum == 0 || change.newNum == 0 || change.oldNum == change.newNum) return;
    if (BattleStatus::get().isBattle) {
        waiting_ = change;
    } else {
        show(change);
    }
}

void FightingCapacityNode::onBattleEnd() {
    if (!waiting_) return;
    if (tankId_ != 0) CollectionBonus::showNewTankBuffTips(std::exchange(tankId_, 0), true);
    show(*std::exchange(waiting_, std::nullopt));
}

void FightingCapacityNode::show(Change change) {
    const std::int64_t difference = change.newNum - change.oldNum;
    text("Text_FC").setString(std::to_string(change.oldNum));
    text("Text_FC_UP").setString(std::to_string(difference));
    text("Text_FC_UP").setColor(difference > 0 ? palette::good : palette::bad);
    node("com_arrowup").setVisible(difference > 0);
    node("com_arrowdown").setVisible(difference < 0);
    Node& panel = node("Image_1");
    if (!isVisible()) {
        // It stays a second or two, so it takes a place that hides no control, no heading and no toast, and, where it
        // can, none of what the moment is about: a popup's before and after, a tab's labels, the figures that rise.
        const Size size = panel.getContentSize();
        const ClearPlace place = findClearPlace({.size = size,
                                                 .narrowest = size.width,
                                                 .wanted = {winCenter().x, winSize().height - kMiddleBelowTop},
                                                 .alsoAvoid = OverlayRoom::get().takenBesides(claim_),
                                                 .layer = TIPS_LYAER_II,
                                                 .sparesTexts = true});
        panel.setPosition(panel.getParent()->convertToNodeSpace(place.centre));
    } else {
        panel.stopAllActions();
        panel.setScale(kPopScale);
        panel.runAction(act::scaleTo(kPopTime, 1));
    }
    setVisible(true);

    const int times = std::abs(difference) <= kShortCount ? kShortCount : kLongCount;
    unschedule(count_);
    count_ = every(kStepTime, [this, change, difference, times, step = 0]() mutable {
        const double gained = std::floor(static_cast<double>(difference * ++step) / times);
        text("Text_FC").setString(std::to_string(change.oldNum + static_cast<std::int64_t>(gained)));
        if (step < times) return;
        unschedule(count_);
        count_ = after(kFinalFigureTime, [this] { setVisible(false); });
    });
    postEvent(event::Fight_Panel_Update{});
}

}  // namespace zorvy
