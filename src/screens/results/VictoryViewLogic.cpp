/*
 * Plays the victory intro. Opening holds the layout at frame 0; a short delay later the timeline,
 * the fanfare and the fireworks start together. Steps tied to the intro's events wait in one map
 * and leave it before they run, so that an event and a skipping tap cannot both run the same step.
 */
#include "screens/results/VictoryViewLogic.h"

#include "core/AudioManager.h"
#include "engine/input/Clickable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/Timeline.h"

namespace zorvy {
namespace {

constexpr double kIntroDelay = 0.05;
constexpr int kIntroEnd = 150;

struct Firework {
    double delay;
    Vec2 position;
};
constexpr Firework kFireworks[] = {{0.45, {-330, 10}}, {0.75, {340, 30}}, {1.1, {-220, 70}}, {1.4, {250, -20}}};

}  // namespace

void VictoryViewLogic::onOpen() {
    ResultViewLogic::onOpen();
    gotoFrameAndPause(0);
    setFrameEventCallFunc([this](const std::string& event) { runStep(event); });
    setClickSound(onClick("Panel_last", [this] { skipIntro(); }), "");
    after(kIntroDelay, [this] { delayPlay(); });
}

void VictoryViewLogic::delayPlay() {
    play();
    AudioManager::get().play(ResConfig::AUDIO_BATTLE_WIN);
    launchFireworks();
}

void VictoryViewLogic::restartAmbience() {
    for (const std::string_view name : {"confetti", "crest_sparkle"}) node<ParticleSystem>(name).resetSystem();
}

void VictoryViewLogic::atIntroEvent(std::string name, std::function<void()> step) {
    pendingSteps_.emplace(std::move(name), std::move(step));
}

void VictoryViewLogic::runStep(const std::string& event) {
    while (auto step = pendingSteps_.extract(event)) step.mapped()();
}

void VictoryViewLogic::skipIntro() {
    // While the timeline stands still, as before the delayed start or after a first skip, a tap
    // changes nothing.
    if (!timeline().isPlaying()) return;
    gotoFrameAndPause(kIntroEnd);
    // Steps run here in the order of their event names, not of the timeline, so none may rely on
    // another.
    for (const auto& [event, step] : std::exchange(pendingSteps_, {})) step();
}

void VictoryViewLogic::launchFireworks() {
    for (const Firework& firework : kFireworks) {
        after(firework.delay,
              [this, &firework] { node("fireworks").add<ParticleSystem>("firework").setPosition(firework.position); });
    }
}

}  // namespace zorvy
