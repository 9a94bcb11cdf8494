/*
 * Plays a layout's timeline together with the particle systems found anywhere in its node tree.
 * Each way of playing goes through start(), which replaces the handler and the last-frame callback
 * of the run before. Timeline events pass through report(), to the particles first and then to the
 * handler. Stopping hides the layout and drops the handler.
 */
#include "screens/battle/EffectLayout.h"

#include "engine/layout/Layout.h"
#include "engine/particles/ParticleSystem.h"

namespace zorvy {

namespace {

void collectParticles(Node& node, std::vector<ParticleSystem*>& found) {
    if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) found.push_back(particles);
    for (const Ref<Node>& child : node.getChildren()) collectParticles(*child, found);
}

}  // namespace

EffectLayout::EffectLayout(std::string_view name) {
    const Layout layout = loadLayout(fmt::format("battle/{}", name));
    addChild(layout.root);
    timeline_ = layout.timeline;
    timeline_->setFrameEventCallFunc([this](const std::string& event) { report(event); });
    collectParticles(*layout.root, particles_);
    stop();
}

void EffectLayout::play(EventHandler onEvent) {
    play({0, timeline_->getDuration()}, std::move(onEvent));
}

void EffectLayout::play(FrameRange range, EventHandler onEvent) {
    start(range, false, std::move(onEvent));
    timeline_->setLastFrameCallFunc([this] {
        // stop() clears the handler, so it is copied first; calling it last lets it start the
        // effect again.
        const EventHandler handler = onEvent_;
        stop();
        if (handler) handler(std::string(kOver));
    });
}

void EffectLayout::loop() {
    start({0, timeline_->getDuration()}, true, {});
    // A layout without frames stays in view with its timeline paused.
    if (timeline_->getDuration() == 0) timeline_->pause();
}

void EffectLayout::playAndStay(FrameRange range) {
    start(range, false, {});
}

void EffectLayout::stop() {
    setVisible(false);
    onEvent_ = nullptr;
    timeline_->pause();
    for (ParticleSystem* particles : particles_) particles->stopSystem();
}

void EffectLayout::start(FrameRange range, bool loop, EventHandler onEvent) {
    onEvent_ = std::move(onEvent);
    setVisible(true);
    timeline_->setLastFrameCallFunc(nullptr);
    timeline_->play(range, loop);
    for (ParticleSystem* particles : particles_) {
        particles->resetSystem();
        // A system named after an event is held back until report() restarts it.
        if (timeline_->hasEvent(particles->getName())) particles->stopSystem();
    }
}

void EffectLayout::report(const std::string& event) {
    for (ParticleSystem* particles : particles_) {
        if (particles->getName() == event) particles->resetSystem();
    }
    // The copy keeps the handler alive if it plays or stops this effect while running.
    if (const EventHandler handler = onEvent_) handler(event);
}

}  // namespace zorvy
