#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace zorvy {

class Video;

/// Plays a video stretched over its box, in real time whatever the game's speed.
class VideoSprite : public Sprite {
public:
    explicit VideoSprite(Size size = {});
    ~VideoSprite() override;

    /// A file of the resources, such as "video/cg.mp4". A missing one ends in the next frame.
    void play(std::string_view file);
    void setPaused(bool paused);
    /// Ends it as if it had run out.
    void stop();

    std::function<void()> onEnded;

protected:
    void update(float dt) override;
    bool takesSizeOfPicture() const override { return false; }

private:
    std::unique_ptr<Video> video_;
};

}  // namespace zorvy
