/*
 * Gives the base duel the frame ranges of the world boss clip and reports its end. startFx sets it
 * going, "tankEnd" finishes it, and other events go to the base class.
 */
#include "components/effects/EffectWorldBossBattle.h"

#include "core/events/ContestEvents.h"

namespace zorvy {
namespace {

struct {
    // Spans frames 27 to 139, and so takes in both of the ranges below.
    FrameRange Start{27, 139};
    FrameRange Fire{64, 118};
    FrameRange TankEnd{120, 137};
} constexpr TL_EffectWorldBoss;

}  // namespace

EffectWorldBossBattle::EffectWorldBossBattle(int loopCount, bool autoClose)
    : DuelEffect("effect/frame_EffectWorldBoss", TL_EffectWorldBoss.Fire, loopCount, autoClose) {}

void EffectWorldBossBattle::startFx() {
    start(TL_EffectWorldBoss.Start);
}

void EffectWorldBossBattle::onLastVolley() {
    playByName(TL_EffectWorldBoss.TankEnd);
}

void EffectWorldBossBattle::onFrameEvent(const std::string& event) {
    if (event != "tankEnd") return DuelEffect::onFrameEvent(event);
    finish();
    postEvent(event::WorldBossView{event::WorldBossView::Kind::BattleAnimEnd});
}

}  // namespace zorvy
