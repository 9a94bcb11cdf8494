#pragma once

// The look test's eyes: a shot of the screen held against a picture kept in the tree, and against the same moment of
// an earlier launch (tests/looks/, docs/testing.md).

#include <cstdint>
#include <filesystem>
#include <optional>

#include "base/Result.h"
#include "engine/render/Image.h"

namespace zorvy::drive {

struct LookOptions {
    /// The reference pictures, one a look by its name.
    std::filesystem::path references;
    /// Where each look leaves its shot, and on a failure the reference and the picture of their difference.
    std::filesystem::path out;
    /// The shots of an earlier launch of the same script, which this launch's must equal pixel for pixel.
    std::filesystem::path earlier;
    /// The references are being made again: each look is only shot, and held against the earlier launch.
    bool renew = false;
};

/// A pixel counts as changed where a channel differs by more than this, out of 255.
constexpr int kLookChannelTolerance = 32;
/// A look holds while no more pixels than this have changed: a 50 by 8 sliver (400 pixels) fails even where most of
/// it lies on a colour close to its own.
constexpr long kLookMostChanged = 64;

/// Pixels from the top left of the picture.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct LookDifference {
    /// Pixels in which some channel differs at all.
    long differing = 0;
    /// Of those, the ones that differ by more than the tolerance.
    long changed = 0;
    /// The largest difference of a channel.
    int most = 0;
    /// Around the changed pixels, or, if none changed, around the differing ones.
    PixelBox box;
    /// Around the changed pixels of the 96 by 96 that hold the most of them, as a block drawn amiss; empty when none
    /// changed.
    PixelBox densest;
    /// The reference dimmed to grey, with the changed pixels in red and the others that differ in yellow.
    Image picture;

    bool holds() const { return changed <= kLookMostChanged; }
};

/// Nothing when the two are of different sizes.
std::optional<LookDifference> compareLooks(const Image& shot, const Image& reference);

/// Straight RGBA, as a PNG file holds it.
Result<Image> readLook(const std::filesystem::path& file);
std::optional<Error> writeLook(const Image& image, const std::filesystem::path& file);

void setLookOptions(LookOptions options);
/// Whether a look of the script has failed; each says why as it fails, and the script goes on.
bool anyLookFailed();

}  // namespace zorvy::drive
