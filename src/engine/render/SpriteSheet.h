#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Result.h"
#include "engine/render/Image.h"

namespace zorvy {

/// Named frames packed into one image, as a ".plist" file describes them.
class SpriteSheet {
public:
    /// Where a frame lies in the image, in pixels from the top left.
    struct Frame {
        int x = 0;
        int y = 0;
        /// Of the frame standing upright, after its clear margins were trimmed.
        int width = 0;
        int height = 0;
        /// It lies in the image turned clockwise by a quarter.
        bool rotated = false;
        /// Before trimming, and where the trimmed part lay in that.
        int fullWidth = 0;
        int fullHeight = 0;
        int left = 0;
        int top = 0;
    };

    /// Reads the description and its image from the resources.
    static Result<SpriteSheet> load(std::string_view file);

    /// Nothing when the sheet has no such frame.
    std::optional<Size> measure(std::string_view name) const;
    /// The frame upright and untrimmed; empty when the sheet has no such frame.
    Image cut(std::string_view name) const;

private:
    Image image_;
    std::map<std::string, Frame, std::less<>> frames_;
};

}  // namespace zorvy
