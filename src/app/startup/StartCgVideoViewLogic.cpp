/*
 * Plays a video in a panel and closes the screen from the video's end callback, which then runs
 * the continuation. The click handlers only stop the video; they do not close the screen
 * themselves.
 */
#include "app/startup/StartCgVideoViewLogic.h"

#include "host/HostInfo.h"
#include "ui/toolkit/VideoNode.h"

namespace zorvy {

namespace {
constexpr double kCloseDelay = 0.01;
}

StartCgVideoViewLogic::StartCgVideoViewLogic(std::function<void()> continuation)
    : ViewBaseLogic("notice/OpeningVideoView", DIALOG_LYAER), continuation_(std::move(continuation)) {}

void StartCgVideoViewLogic::onOpen() {
    Node& area = node("Panel_video");
    VideoNode& video = area.add<VideoNode>();
    video.setContentSize(area.getContentSize());
    video.setPosition(area.getContentSize().center());
    video.play(HostInfo::get().isIos() ? "video/cg2.mp4" : "video/cg1.mp4",
               [this] { after(kCloseDelay, [this] { closeView(); }); });
    for (const char* name : {"Panel_video", "Button_1"}) onClick(name, [&video] { video.stop(); });
}

void StartCgVideoViewLogic::closeView(CloseRequest request) {
    ViewBaseLogic::closeView(std::move(request));
    // The member is emptied before the call, so a second close finds nothing to run.
    if (const auto continuation = std::exchange(continuation_, nullptr)) continuation();
}

}  // namespace zorvy
