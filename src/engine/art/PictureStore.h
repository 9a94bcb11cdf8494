#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace zorvy {

/// Large drawings as rasterised, kept on disk between runs: reading a backdrop back takes a millisecond or two, where
/// drawing it takes a tenth of a second. Each edition of the art has a folder of its own, so that nothing drawn from
/// art that an update has changed is ever shown again. Its functions work on any thread.
class PictureStore {
public:
    /// The most that the folder holds, rather than fill the disk with pictures of every size the window has had.
    static constexpr std::uintmax_t kMostBytes = 256u << 20;

    /// Removes the folders of other editions, and the oldest pictures of this one beyond three quarters of
    /// `mostBytes`. Pictures that would take it past `mostBytes` are not kept.
    PictureStore(const std::filesystem::path& folder, std::uint64_t edition, std::uintmax_t mostBytes = kMostBytes);

    /// Pictures smaller than an icon of 32 by 32 pixels are not kept: there are many, and each is quick to draw.
    static bool isWorthKeeping(int width, int height);
    /// Kept, but smaller than 128 by 128 pixels: a millisecond or two to draw, a few hundredths of one to read back.
    static bool isIcon(int width, int height);
    /// A quick hash of text, going on from `seed`, such as the hash of the text before it.
    static std::uint64_t hash(std::string_view text, std::uint64_t seed = kFirstHash);
    static constexpr std::uint64_t kFirstHash = 0xcbf29ce484222325;

    /// Nothing when it was never kept, or when the file is damaged.
    std::optional<Image> read(std::string_view name, int width, int height) const;
    bool holds(std::string_view name, int width, int height) const;
    /// Whether a picture of that size, drawn ahead of need, would leave the room that a run's own pictures want.
    bool hasRoomAhead(int width, int height) const;
    void write(std::string_view name, const Image& image) const;

private:
    std::filesystem::path fileFor(std::string_view name, int width, int height) const;

    std::filesystem::path folder_;
    std::uintmax_t mostBytes_;
    /// What the folder holds, or will once the writes under way are done.
    mutable std::atomic<std::uintmax_t> bytes_ = 0;
};

}  // namespace zorvy
