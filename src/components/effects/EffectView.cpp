#include "components/effects/EffectView.h"

#include "engine/timeline/Timeline.h"

namespace zorvy {

EffectView::EffectView(std::string layout, Playback playback, LAYER_TYPE layer)
    : ViewBaseLogic(std::move(layout), layer), playback_(playback) {}

void EffectView::onOpen() {
    setFrameEventCallFunc([this](const std::string& event) { onFrameEvent(event); });
    timeline().setTimeSpeed(playback_.speed);
    if (playback_.mode == Playback::Mode::Waits) return;
    if (playback_.delay > 0) {
        after(playback_.delay, [this] { replay(); });
    } else {
        replay();
    }
    if (playback_.replayEvery > 0) every(playback_.replayEvery, [this] { replay(); });
}

void EffectView::replay() {
    playByName(playback_.range.value_or(FrameRange{0, timeline().getDuration()}),
               playback_.mode == Playback::Mode::Loops);
}

}  // namespace zorvy
