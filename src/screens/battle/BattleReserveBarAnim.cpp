/*
 * Shows and animates the bar of one reserve ship. A side factor of 1 or -1 goes into the bar's
 * horizontal scale, and timeFactor_ stretches the timeline, the breathing edge and the upward move
 * alike. playUpAnim brings the bar to the upper place at full size, and restoreSmall takes it
 * back.
 */
#include "screens/battle/BattleReserveBarAnim.h"

#include "core/events/BattlePlaybackEvents.h"
#include "engine/action/Actions.h"
#include "engine/timeline/Timeline.h"
#include "model/player/IconInfo.h"
#include "screens/battle/ReserveBadges.h"
#include "tables/ShipDesign.h"

namespace zorvy {

namespace {

/// Of its timeline, at the lowest battle speed.
constexpr float kPace = .7f;
constexpr float kSmallScale = .8f;
constexpr int kDimmestBreath = 59;

}  // namespace

BattleReserveBarAnim::BattleReserveBarAnim(bool mirrored)
    : ViewBaseLogic("battle/Fighting_reserve_bar_anim"), side_(mirrored ? -1 : 1) {}

void BattleReserveBarAnim::initEventListener() {
    registerEventListener<event::Battle_Speed_Set>([this](const event::Battle_Speed_Set& speed) {
        const auto slowdown = reserveSlowdownAt(speed.level);
        if (!slowdown) return;
        // A slowdown of .7 gives a factor of 1. One of 1.4 gives 2, so the timeline runs at half
        // speed and the actions take twice as long.
        timeFactor_ = *slowdown / kPace;
        timeline().setTimeSpeed(1 / timeFactor_);
        // A running action keeps the durations it was built with, so the breath has to start
        // afresh.
        playBreath();
    });
}

void BattleReserveBarAnim::onOpen() {
    setSize(1);
    // Mirrored twice, -1 by -1 gives 1, so the text still reads the right way round.
    node("reserve_text").setScaleX(side_);
    playBreath();
}

void BattleReserveBarAnim::setSize(float scale) {
    getView().setScaleX(side_ * scale);
    getView().setScaleY(scale);
}

void BattleReserveBarAnim::update(int templateId) {
    if (const auto design = findShipDesign(templateId)) {
        image("image_tank").setPicture(IconInfo::getBattleModuleById(design->modelId));
    }
}

void BattleReserveBarAnim::playShowAnim() {
    setVisible(true);
    playByName(BattleReserveBar_Show);
}

void BattleReserveBarAnim::playHideAnim() {
    playByName(BattleReserveBar_Hide);
}

void BattleReserveBarAnim::playBreath() {
    const float half = 35.f / Timeline::kFramesPerSecond * timeFactor_;
    Node& edge = node("reserve_bartop");
    edge.stopAllActions();
    edge.runAction(act::repeatForever(act::sequence(act::fadeTo(half, kDimmestBreath), act::fadeIn(half))));
}

void BattleReserveBarAnim::playUpAnim(float upperY) {
    // One frame, stretched. The bar waits 8, rises for 16 to 4 above its goal and settles in 4.
    // That makes 28, the same as the caption's 8 and 20.
    const float frame = timeFactor_ / Timeline::kFramesPerSecond;
    getView().runAction(act::sequence(
        act::delay(8 * frame), act::spawn(act::moveTo(16 * frame, {0, upperY + 4}), act::scaleTo(16 * frame, side_, 1)),
        act::moveTo(4 * frame, {0, upperY})));
    Node& caption = node("reserve_text");
    caption.setVisible(true);
    caption.setOpacity(0);
    caption.runAction(act::sequence(act::delay(8 * frame), act::fadeIn(20 * frame)));
}

void BattleReserveBarAnim::restoreSmall(float lowerY) {
    // An unfinished playUpAnim would go on moving and scaling the bar after it was put back.
    getView().stopAllActions();
    node("reserve_text").setVisible(false);
    setSize(kSmallScale);
    setPosition({0, lowerY});
}

}  // namespace zorvy
