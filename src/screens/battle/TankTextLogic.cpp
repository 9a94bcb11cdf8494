/*
 * Pops up the signs over a ship and calls back when each is done. Damage, critical hits and misses
 * are nodes scaled by a chain of actions, while a buff's word is a range of frames on the layout's
 * timeline. Both ways of playing have to be silenced in `stopAll`.
 */
#include "screens/battle/TankTextLogic.h"

#include "engine/action/Actions.h"
#include "engine/timeline/Timeline.h"
#include "model/battle/BattleTimer.h"

namespace zorvy {

namespace {

constexpr float kPopTime = .16f;
constexpr float kSettleTime = .07f;
constexpr float kHoldTime = .5f;
constexpr double kWaitAfterMiss = .3;
/// By BuffStatus, from 1.
constexpr std::array<FrameRange, 5> TL_TankBuffText{{{225, 271}, {290, 336}, {360, 406}, {425, 471}, {490, 536}}};

}  // namespace

TankTextLogic::TankTextLogic() : ViewBaseLogic("battle/ShipNodeText") {}

void TankTextLogic::playHit(int damage, std::function<void()> done) {
    popNumber("hurt_anim", damage, .8f, std::move(done));
}

void TankTextLogic::playCrit(int damage, std::function<void()> done) {
    popNumber("crit_anim", damage, 1, std::move(done));
}

void TankTextLogic::playMiss(std::function<void()> done) {
    // The sign takes .16 + .07 + .5 = .73 seconds, and the caller hears .3 seconds of battle time
    // after that.
    popUp("miss_anim", 1.2f, 2, [done = std::move(done)] { afterBattleDelay(kWaitAfterMiss, done); });
}

void TankTextLogic::playBuff(BuffStatus kind, std::function<void()> done) {
    // The kind must be from 1 to 5, as nothing checks the index: kind 2 reads entry 1 and plays
    // frames 290 to 336.
    playByName(TL_TankBuffText[static_cast<int>(kind) - 1]);
    setLastFrameCallFunc(std::move(done));
}

void TankTextLogic::stopAll() {
    for (const char* name : {"hurt_anim", "crit_anim", "miss_anim"}) {
        // The callback is the last action of the chain, so stopping the chain drops it too.
        node(name).stopAllActions();
        node(name).setVisible(false);
    }
    setLastFrameCallFunc(nullptr);
    gotoFrameAndPause(0);
}

void TankTextLogic::popNumber(std::string_view name, int damage, float restingScale, std::function<void()> done) {
    // Damage below zero is shown as "-0".
    text(name).setString(fmt::format("-{}", std::max(damage, 0)));
    popUp(name, restingScale, 2 * restingScale, std::move(done));
}

void TankTextLogic::popUp(std::string_view name, float restingScale, float peakScale, std::function<void()> done) {
    Node& sign = node(name);
    sign.setVisible(true);
    sign.setScale(restingScale);
    // The sign swells to its peak, settles and holds: a plain hit goes from .8 to 1.6 and back. It
    // is hidden before the callback runs, so the caller finds it gone.
    sign.runAction(act::sequence(act::scaleTo(kPopTime, peakScale), act::scaleTo(kSettleTime, restingScale),
                                 act::delay(kHoldTime), act::hide(), act::call(std::move(done))));
}

}  // namespace zorvy
