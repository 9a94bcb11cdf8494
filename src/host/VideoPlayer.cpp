/*
 * Provides the default player, which decodes nothing: whatever the path, the video has ended from
 * the start and its frame stays 0 by 0.
 */
#include "host/VideoPlayer.h"

namespace zorvy {
namespace {

class EndedVideo final : public Video {
public:
    bool advance(double) override { return false; }
    const VideoFrame& frame() const override { return frame_; }
    void setPaused(bool) override {}
    bool hasEnded() const override { return true; }

private:
    VideoFrame frame_;
};

}  // namespace

std::unique_ptr<Video> VideoPlayer::open(const std::filesystem::path&) {
    return std::make_unique<EndedVideo>();
}

}  // namespace zorvy
