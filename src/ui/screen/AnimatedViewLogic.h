#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A screen that plays an entrance, and closes only when its exit reaches the event "close_end". Frames and dialogs
/// derive from it.
class AnimatedViewLogic : public ViewBaseLogic {
public:
    AnimatedViewLogic(std::string layout, LAYER_TYPE layer, FrameRange open, FrameRange close);

    /// Read when the animation starts, so they may be replaced while opening.
    FrameRange openAction;
    FrameRange closeAction;

    /// A second request starts the exit again, and its callback, if it has one, replaces the first.
    void closeView(CloseRequest request = {}) override;
    void finishExit() override;
    bool isExiting() const override { return exiting_; }
    /// Whether it is hidden still, for the moment before its entrance starts.
    bool awaitsEntrance() const { return awaitingEntrance_; }

protected:
    /// Call from `onOpen`. The node is hidden until the entrance starts a moment later.
    void prepareEntrance(Node& hiddenUntilThen);
    virtual void onEntranceStarted() {}
    virtual void customFrameEvent(const std::string& /*event*/) {}
    /// The last step of closing.
    virtual void completeExit(const std::function<void()>& callback) { realCloseView(callback); }
    void forceClose() override { AnimatedViewLogic::closeView(kAtOnce); }

private:
    TimerId entrance_{};
    bool exiting_ = false;
    bool awaitingEntrance_ = false;
    std::function<void()> closeCallback_;
};

}  // namespace zorvy
