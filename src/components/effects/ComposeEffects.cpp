/*
 * Runs three effects that know each other only through posted PartsComp_Effect steps. A frame
 * event of the flash posts pieceFxPre, which releases the particles and, after a short delay, the
 * burst. Several pieces may flash in one composition, so both receivers act on the first such step
 * alone.
 */
#include "components/effects/ComposeEffects.h"

#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"

namespace zorvy {
namespace {

using event::PartsComp_Effect;
using enum PartsComp_Effect::Kind;

constexpr int kPieceParticles = 80;
constexpr float kEmitTime = .4f;
constexpr float kFlightTime = .3f;
constexpr double kComposeDelay = .2;

}  // namespace

EffectPartsPieceUsedViewLogic::EffectPartsPieceUsedViewLogic()
    : EffectView("effect/frame_EffectPartsPieceUsed", {Playback::Mode::Once}) {}

void EffectPartsPieceUsedViewLogic::onFrameEvent(const std::string& event) {
    if (event == "hot") postEvent(PartsComp_Effect{pieceFxPre});
}

EffectPartsPieceMove::EffectPartsPieceMove(Vec2 src, Vec2 tag) : src_(src), tag_(tag) {}

// onExit() drops the subscription, but done_ stays set, so a node that enters the scene again does
// not fly twice.
void EffectPartsPieceMove::onEnter() {
    waiting_ = EventSystem::get().registerEventListener<PartsComp_Effect>([this](const PartsComp_Effect& step) {
        if (step.kind == pieceFxPre && !std::exchange(done_, true)) fly();
    });
}

void EffectPartsPieceMove::fly() {
    ParticleSystem& particles = add<ParticleSystem>("particle/duobaoqibing/duobaoqibing2.plist");
    particles.setTotalParticles(kPieceParticles);
    // Emission lasts .4 seconds and the flight .3, so the emitter, which removes itself when
    // finished, is still there to post pieceFxMoveEnd. Keep this order when changing either time.
    particles.setDuration(kEmitTime);
    particles.setAutoRemoveOnFinish(true);
    particles.setPosition(src_);
    particles.runAction(
        act::sequence(act::moveTo(kFlightTime, tag_), act::call([] { postEvent(PartsComp_Effect{pieceFxMoveEnd}); })));
}

EffectPartsCompViewLogic::EffectPartsCompViewLogic() : EffectView("effect/frame_EffectPartsComp") {}

void EffectPartsCompViewLogic::initEventListener() {
    // Cleared whenever the listeners are set up, so that the burst can answer a new pieceFxPre.
    started_ = false;
    registerEventListener<PartsComp_Effect>([this](const PartsComp_Effect& step) {
        if (step.kind == clear) closeView();
        if (step.kind == pieceFxPre && !std::exchange(started_, true)) after(kComposeDelay, [this] { replay(); });
    });
}

void EffectPartsCompViewLogic::onFrameEvent(const std::string& event) {
    if (event == "end") postEvent(PartsComp_Effect{partsCompFxEnd});
}

}  // namespace zorvy
