/*
 * Covers the screen with one armature, built on the first `show` and reused, that plays a shutting
 * and an opening movement. `show` and `hide` only store a callback and start a movement;
 * `onMovementEnded` runs that callback later. A `hide` that has to wait for pictures returns early
 * with its callback kept, and `asyncDone` calls it again.
 */
#include "ui/prompts/LoadingViewLogic.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/Config.h"
#include "engine/action/Actions.h"
#include "engine/input/TouchListener.h"

namespace zorvy {

namespace {

constexpr std::string_view kShut = "glass1";
constexpr std::string_view kOpen = "glass2";
constexpr float kDoorsWidth = 1400;

}  // namespace

void LoadingViewLogic::create() {
    doors_ = make<ArmatureBaseLogic>("loading/effect_glass", "effect_glass");
    doors_->viewLevel = LOADING_LYAER;
    doors_->setAnimationEvent([this](MovementEvent kind, const std::string& movement) {
        if (kind == MovementEvent::Complete) onMovementEnded(movement);
    });
    TouchListener::addTo(doors_->openView()).area = TouchListener::everywhere;
}

void LoadingViewLogic::show(std::function<void()> onShut) {
    if (!doors_) create();
    Node& view = doors_->getView();
    // Drops what an earlier run left pending on the view: the delayed shut callback and the
    // delayed door sound.
    view.stopAllActions();
    view.setVisible(true);
    view.setPosition(winCenter());
    // Only ever enlarges: a window 1750 wide gives 1.25, one 1000 wide stays at 1.
    view.setScale(std::max(1.f, winSize().width / kDoorsWidth));
    showCB_ = std::move(onShut);
    hideCB_ = nullptr;
    shown_ = true;
    shut_ = false;
    doors_->play(kShut, 0, 0);
    AudioManager::get().play(ResConfig::AUDIO_DOOR_OPEN);
}

void LoadingViewLogic::hide(std::function<void()> onOpen) {
    // Doors that stand open have nothing to open: what waits for them goes on at once, not after pictures that no
    // cover is loading, and a cover shut afterwards does not swallow it.
    if (!doors_ || !shown_) {
        if (onOpen) onOpen();
        return;
    }
    hideCB_ = std::move(onOpen);
    if (hideCB_ && Config::get().AsnycLoadRes && !picturesReady_) return;
    // Cleared before the waiting callbacks run, so a `whenShut` called from one of them runs at
    // once instead of queueing.
    shown_ = picturesReady_ = shut_ = false;
    showCB_ = nullptr;
    runWaitingForShut();
    doors_->play(kOpen, 0, 0);
    if (!hideCB_) return;
    doors_->getView().runAction(act::after(.5f, [] { AudioManager::get().play(ResConfig::AUDIO_DOOR_CLOSE); }));
}

void LoadingViewLogic::asyncDone() {
    picturesReady_ = true;
    if (shown_ && hideCB_) hide(hideCB_);
}

void LoadingViewLogic::onMovementEnded(const std::string& movement) {
    if (movement == kShut) {
        shut_ = true;
        runWaitingForShut();
        doors_->getView().runAction(act::after(.1f, [this] {
            // Emptied before the call, so a callback that calls `show` again does not have its new
            // callback wiped.
            if (const auto callback = std::exchange(showCB_, nullptr)) callback();
        }));
        return;
    }
    doors_->setVisible(false);
    if (const auto callback = std::exchange(hideCB_, nullptr)) callback();
}

void LoadingViewLogic::whenShut(std::function<void()> then) {
    if (!then) return;
    if (!shown_ || shut_) return then();
    waitingForShut_.push_back(std::move(then));
}

void LoadingViewLogic::runWaitingForShut() {
    // The list is swapped out first, since a callback may add to it during the loop.
    for (const std::function<void()>& then : std::exchange(waitingForShut_, {})) then();
}

}  // namespace zorvy
