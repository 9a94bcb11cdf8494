/*
 * Delays a screen's entrance by a moment and holds back its closing until the exit animation
 * reports its end through a frame event, or a request asks to close at once.
 */
#include "ui/screen/AnimatedViewLogic.h"

#include "engine/timeline/Timeline.h"

namespace zorvy {

namespace {
constexpr double kEntranceDelay = 0.01;
}

AnimatedViewLogic::AnimatedViewLogic(std::string layout, LAYER_TYPE layer, FrameRange open, FrameRange close)
    : ViewBaseLogic(std::move(layout), layer), openAction(open), closeAction(close) {}

void AnimatedViewLogic::prepareEntrance(Node& hiddenUntilThen) {
    setFrameEventCallFunc([this](const std::string& event) {
        customFrameEvent(event);
        if (event == "close_end") finishExit();
    });
    hiddenUntilThen.setVisible(false);
    awaitingEntrance_ = true;
    entrance_ = after(kEntranceDelay, [this, hidden = Ref<Node>(hiddenUntilThen)] {
        awaitingEntrance_ = false;
        hidden->setVisible(true);
        playByName(openAction);
        onEntranceStarted();
    });
}

void AnimatedViewLogic::closeView(CloseRequest request) {
    if (!isOpen() || isClosing()) return;
    // Otherwise an entrance still pending would show the node and start the opening animation over
    // the exit.
    unschedule(entrance_);
    awaitingEntrance_ = false;
    exiting_ = true;
    // A plain second request without a callback keeps the earlier one, while one at once drops it.
    if (request.callback || request.atOnce) closeCallback_ = std::move(request.callback);
    if (request.atOnce) {
        finishExit();
    } else {
        timeline().play(closeAction);
    }
}

void AnimatedViewLogic::finishExit() {
    // Clearing the flag first lets the exit complete only once, and ignores a "close_end" that
    // comes while nothing is closing.
    if (std::exchange(exiting_, false)) completeExit(std::exchange(closeCallback_, nullptr));
}

}  // namespace zorvy
