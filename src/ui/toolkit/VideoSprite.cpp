/*
 * Shows a video's frames as the sprite's picture, updating from play() until the video ends or
 * stop() is called.
 */
#include "ui/toolkit/VideoSprite.h"

#include "base/Resources.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "host/VideoPlayer.h"

namespace zorvy {

VideoSprite::VideoSprite(Size size) {
    setContentSize(size);
}

VideoSprite::~VideoSprite() = default;

void VideoSprite::play(std::string_view file) {
    video_ = VideoPlayer::get().open(Resources::get().find(file).value_or(std::filesystem::path{}));
    setUpdating(true);
}

void VideoSprite::setPaused(bool paused) {
    if (video_) video_->setPaused(paused);
}

void VideoSprite::stop() {
    video_.reset();
    setUpdating(false);
    // Calls a copy, so the callback may replace or clear onEnded while it runs. The member stays
    // set for the next play().
    if (const auto callback = onEnded) callback();
}

void VideoSprite::update(float dt) {
    // Takes the game's speed out of dt again: at double speed a dt of 0.2 advances the video by
    // 0.1.
    if (video_->advance(dt / Director::get().getTimeScale())) {
        const VideoFrame& frame = video_->frame();
        setImage({frame.width, frame.height, frame.rgba});
    }
    if (video_->hasEnded()) stop();
}

}  // namespace zorvy
