#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "host/VideoPlayer.h"

namespace zorvy {

/// Plays a video of the resources, stretched over the node's size.
class VideoNode : public Sprite {
public:
    /// `onEnded` runs once, in a later frame. A missing or unreadable file ends at once.
    void play(std::string_view file, std::function<void()> onEnded);
    /// Ends it as if it had played through.
    void stop();
    void setPaused(bool paused) {
        if (video_) video_->setPaused(paused);
    }

protected:
    void update(float dt) override;
    bool takesSizeOfPicture() const override { return false; }

private:
    std::unique_ptr<Video> video_;
    std::function<void()> onEnded_;
};

}  // namespace zorvy
