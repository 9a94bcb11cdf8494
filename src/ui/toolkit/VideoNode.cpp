/*
 * Feeds the frames of an opened video into the sprite's picture, one update at a time, from play()
 * until the video ends or stop() is called.
 */
#include "ui/toolkit/VideoNode.h"

#include "base/Resources.h"

namespace zorvy {

void VideoNode::play(std::string_view file, std::function<void()> onEnded) {
    video_ = VideoPlayer::get().open(Resources::get().find(file).value_or(""));
    onEnded_ = std::move(onEnded);
    setUpdating(true);
}

void VideoNode::stop() {
    video_.reset();
    setUpdating(false);
    // The callback is taken out of the member before it runs, so it runs once, and a play() made
    // inside it keeps its new callback.
    if (const auto onEnded = std::exchange(onEnded_, nullptr)) onEnded();
}

void VideoNode::update(float dt) {
    if (!video_) return;
    if (video_->advance(dt)) {
        const VideoFrame& frame = video_->frame();
        setImage({frame.width, frame.height, frame.rgba});
    }
    if (video_->hasEnded()) stop();
}

}  // namespace zorvy
