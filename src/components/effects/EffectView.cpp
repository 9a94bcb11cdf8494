/*
 * Plays one timeline as its Playback says: onOpen hooks up the frame events and the speed, then
 * starts at once, after a delay or repeatedly. replay restarts the particle bursts and the
 * timeline together, so that they stay in step.
 */
#include "components/effects/EffectView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/Timeline.h"

namespace zorvy {

namespace {

/// Emitters without an end run on by themselves.
void restartBursts(Node& node) {
    auto* emitter = dynamic_cast<ParticleSystem*>(&node);
    if (emitter && emitter->settings().duration >= 0) emitter->resetSystem();
    for (const Ref<Node>& child : node.getChildren()) restartBursts(*child);
}

}  // namespace

EffectView::EffectView(std::string layout, Playback playback, LAYER_TYPE layer)
    : ViewBaseLogic(std::move(layout), layer), playback_(playback) {}

void EffectView::onOpen() {
    setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    timeline().setTimeSpeed(playback_.speed);
    // Delay and replays are passed over in this mode; the play begins when somebody calls replay.
    if (playback_.mode == Playback::Mode::Waits) return;
    if (playback_.delay > 0) {
        after(playback_.delay, [this] { replay(); });
    } else {
        replay();
    }
    // Counted from opening and not from the first play: a delay of .3 with 25 between replays
    // gives plays at .3, 25 and 50 s.
    if (playback_.replayEvery > 0) every(playback_.replayEvery, [this] { replay(); });
}

void EffectView::replay() {
    restartBursts(getView());
    playByName(playback_.range.value_or(FrameRange{0, timeline().getDuration()}),
               playback_.mode == Playback::Mode::Loops);
}

}  // namespace zorvy
