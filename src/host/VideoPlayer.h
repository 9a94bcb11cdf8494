#pragma once

// The device's decoder of video files.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/Run.h"

namespace zorvy {

struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // Rows from the top, without padding.
};

/// One playing of a file. Its owner moves it on each frame and draws the picture; destroying it stops it.
class Video {
public:
    virtual ~Video() = default;

    /// Plays `seconds` further. True when frame() has changed.
    virtual bool advance(double seconds) = 0;
    virtual const VideoFrame& frame() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual bool hasEnded() const = 0;
};

class VideoPlayer : public Service<VideoPlayer> {
public:
    virtual ~VideoPlayer() = default;

    /// Never null: a file that is missing or cannot be decoded gives a video that has already ended.
    virtual std::unique_ptr<Video> open(const std::filesystem::path& file);
};

}  // namespace zorvy
