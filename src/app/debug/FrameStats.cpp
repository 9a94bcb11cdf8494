/*
 * Averages the frame rate over spans of at least half a second and writes it to a label in the
 * scene. The label exists only while the figures are shown, and its presence is what marks them as
 * shown.
 */
#include "app/debug/FrameStats.h"

#include "engine/scene/Director.h"
#include "host/desktop/DesktopWindow.h"

namespace zorvy {

namespace {
constexpr int kAboveTheConsole = 10000;
constexpr float kRefreshInterval = 0.5f;
}  // namespace

void FrameStats::setShown(bool shown) {
    if (shown == isShown()) return;
    if (!shown) {
        // The subscription goes first, because countFrame writes to the label.
        frames_.cancel();
        return std::exchange(label_, nullptr)->removeFromParent();
    }
    label_ = make<Label>("", 16.f, palette::white);
    label_->setName("frame_stats");
    label_->setOutline(palette::ground);
    label_->setAnchorPoint({0, 0});
    label_->setPosition({4, 2});
    Director::get().getScene().addChild(label_, kAboveTheConsole);
    frames_ = Director::get().frameStarted.connect([this](float seconds) { countFrame(seconds); });
}

void FrameStats::countFrame(float seconds) {
    ++frameCount_;
    seconds_ += seconds;
    if (seconds_ < kRefreshInterval) return;
    // At a steady 25 frames a second, the 13th frame brings the sum to 0.52 seconds, and 13 / 0.52
    // shows as 25.0 fps.
    std::string text = fmt::format("{:.1f} fps", static_cast<float>(frameCount_) / seconds_);
    // Only a desktop window gives a draw list; elsewhere the text ends after the rate.
    if (const auto* window = dynamic_cast<const DesktopWindow*>(&Window::get())) {
        const DrawList& drawn = window->getDrawList();
        text += fmt::format("  {} calls  {} quads", drawn.batches().size(), drawn.quadCount());
    }
    label_->setString(text);
    frameCount_ = 0;
    seconds_ = 0;
}

}  // namespace zorvy
