#pragma once

#include "host/VideoPlayer.h"

namespace zorvy {

/// Decodes video files with FFmpeg, which is loaded when the first one plays.
class FfmpegVideoPlayer final : public VideoPlayer {
public:
    /// `audible`: SDL's sound is set up, and the videos' sound tracks are played.
    explicit FfmpegVideoPlayer(bool audible) : audible_(audible) {}

    std::unique_ptr<Video> open(const std::filesystem::path& file) override;

private:
    bool audible_;
};

}  // namespace zorvy
