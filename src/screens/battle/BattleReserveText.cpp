/*
 * Runs the reserves' banner through its show range, a hold and its hide range, each step started
 * by the end of the one before. The end of the battle stops and hides it at any point.
 */
#include "screens/battle/BattleReserveText.h"

#include "engine/scene/Director.h"
#include "engine/timeline/Timeline.h"
#include "model/battle/BattleTimer.h"

namespace zorvy {

namespace {

constexpr FrameRange BattleReserveText_Show{0, 43};
constexpr FrameRange BattleReserveText_Hide{63, 98};
constexpr double kHoldTime = 1.2;

}  // namespace

BattleReserveText::BattleReserveText() : ViewBaseLogic("battle/Fighting_reserve_text") {}

void BattleReserveText::initEventListener() {
    registerEventListener<event::Battle_Speed_Set>([this] { keepRealTime(); });
    registerEventListener<event::Battle_End>([this] {
        timeline().pause();
        setVisible(false);
    });
}

void BattleReserveText::keepRealTime() {
    // At a time scale of 2 the timeline runs at 1/2, so the two cancel out.
    timeline().setTimeSpeed(1 / Director::get().getTimeScale());
}

void BattleReserveText::playShowAnim() {
    setVisible(true);
    playByName(BattleReserveText_Show);
    setLastFrameCallFunc([this] { afterBattleDelay(kHoldTime, guard([this] { playHideAnim(); })); });
}

void BattleReserveText::playHideAnim() {
    playByName(BattleReserveText_Hide);
    // Takes the place of the callback from playShowAnim, which would start the hold and the hiding
    // again.
    setLastFrameCallFunc([this] { setVisible(false); });
}

}  // namespace zorvy
