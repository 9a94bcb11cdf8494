#pragma once

#include "ui/screen/AnimatedViewLogic.h"

namespace zorvy {

class Panel;

/// The frame around a popup or a page: its entrance and exit, and for a popup the dimmed background that closes it.
/// Only ViewBaseLogic makes frames, one for each opening.
class LevelXViewLogic : public AnimatedViewLogic {
public:
    /// Whether views of that layer open in a frame.
    static bool wraps(LAYER_TYPE layer);
    static Ref<LevelXViewLogic> around(ViewBaseLogic& view);

    Node& getActionNode() { return node("action_panel"); }
    /// Replaces what a tap on the background does, which is to close.
    void setOnBGClick(std::function<void()> handler);
    /// Only the top frame dims what lies behind it.
    void setBackGray(bool enabled);

    void closeView(CloseRequest request = {}) override;
    void onESCClicked() override { subViewLogic_->onESCClicked(); }
    BaseLogic& getFramedLogic() override { return *subViewLogic_; }

protected:
    LevelXViewLogic(ViewBaseLogic& subView, std::string layout, LAYER_TYPE layer, FrameRange open, FrameRange close);

    void onOpen() override;
    void customFrameEvent(const std::string& event) override;
    void completeExit(const std::function<void()>& callback) override;
    /// The view inside has closed, and the frame is about to.
    virtual void onSubViewClosed() {}

private:
    Panel* background();
    /// The dim this frame lays behind its view while on top.
    int backGray() const;
    /// An exit has started: the dim of the popup beneath takes over as this one's lifts, or where there is none, the
    /// dim is held for what may come next.
    void handDimDown();
    /// This frame opens over another: its dim takes over from that one's as it comes up.
    void takeDimOver(LevelXViewLogic& lower);

    Ref<ViewBaseLogic> subViewLogic_;
    bool completing_ = false;
    bool entered_ = false;
    TimerId takingDimOver_{};
};

}  // namespace zorvy
