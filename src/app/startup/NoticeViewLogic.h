#pragma once

#include "app/SoleScreen.h"
#include "ui/screen/AnimatedViewLogic.h"

namespace zorvy {

/// The operator's notice, with one button that goes on.
class NoticeViewLogic : public AnimatedViewLogic, public SoleScreen<NoticeViewLogic> {
public:
    static constexpr bool kStacked = true;

    NoticeViewLogic();

    /// Runs once, when the notice has closed.
    void setContinuation(std::function<void()> continuation) { continuation_ = std::move(continuation); }
    void hideVersion() { node("txt_version").setVisible(false); }

private:
    void onOpen() override;
    void completeExit(const std::function<void()>& callback) override;
    void customFrameEvent(const std::string& event) override;
    void showPage();
    void openAfterSevenTaps(std::string_view label, std::function<void()> openPanel);

    std::function<void()> continuation_;
    /// The page may stand: from the opening until the player confirms.
    bool pageWanted_ = false;
};

}  // namespace zorvy
