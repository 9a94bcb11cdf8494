/*
 * Advances a duel by the frame events of its own timeline: "init2" starts the sound and the ships'
 * attack, "ready" the first volley, and "s1" either repeats the volley or hands over to
 * onLastVolley().
 */
#include "components/effects/DuelEffect.h"

#include "core/AudioManager.h"
#include "core/ResConfig.h"
#include "engine/armature/Armature.h"
#include "engine/timeline/Timeline.h"

namespace zorvy {

DuelEffect::DuelEffect(std::string layout, FrameRange fire, int loopCount, bool autoClose)
    : EffectView(std::move(layout), {}, BATTLE_EFFECT_LYAER), fire_(fire), loopMax_(loopCount), autoClose_(autoClose) {}

void DuelEffect::setVisible(bool visible) {
    getView().setVisible(visible);
    // Showing it again does not resume the timeline; start() does that by playing a range.
    if (!visible) timeline().pause();
}

void DuelEffect::start(FrameRange opening) {
    loopCnt_ = 0;
    setVisible(true);
    playByName(opening);
}

void DuelEffect::finish() {
    if (autoClose_) {
        closeView();
    } else {
        setVisible(false);
    }
}

void DuelEffect::onFrameEvent(const std::string& event) {
    if (event == "init2") {
        AudioManager::get().play(ResConfig::AUDIO_TOURNAMENT_FIRE);
        for (const char* ship : {"ship_up", "ship_down"}) node<Armature>(ship).animation().play("attack");
    } else if (event == "ready") {
        playByName(fire_);
    } else if (event == "s1") {
        // With a loopMax_ of 2, the first two events replay the volley and the third ends it,
        // making three volleys. An undecided fight keeps firing beyond that.
        if (++loopCnt_ <= loopMax_ || isUndecided()) return playByName(fire_);
        onLastVolley();
    }
}

}  // namespace zorvy
