#include "engine/art/PictureStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "base/Log.h"

namespace zorvy {

namespace fs = std::filesystem;

namespace {

constexpr std::array<char, 4> kMagic{'Z', 'P', 'X', '1'};
// An icon of 96 by 96 pixels takes one to five milliseconds to draw, and a few hundredths of one to read back: a
// screen's first frame that draws sixty of them keeps every core busy for tens of milliseconds. Below 32 by 32 the
// many glints and dividers are left to be drawn.
constexpr int kSmallestKept = 32 * 32;
constexpr int kSmallestLarge = 128 * 128;
/// From this size a buffer comes fresh from the system rather than from the C library's heap (`Client` sets it).
constexpr std::size_t kFreshBytes = 256 * 1024;

struct Header {
    std::array<char, 4> magic = kMagic;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t unused = 0;
    /// Tells a file that a crash cut short or the disk damaged from a whole one.
    std::uint64_t checksum = 0;
};
static_assert(sizeof(Header) == 24);

constexpr std::uint64_t kPrime = 0x100000001b3;

std::uint64_t checksumOf(const std::vector<std::uint8_t>& pixels) {
    // Four sums side by side, each of every fourth word, so that a backdrop's takes a fraction of a millisecond.
    constexpr std::size_t kLanes = 4;
    std::array<std::uint64_t, kLanes> sums;
    for (std::size_t lane = 0; lane < kLanes; ++lane) sums[lane] = PictureStore::kFirstHash + lane;
    std::size_t at = 0;
    for (; at + 8 * kLanes <= pixels.size(); at += 8 * kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            std::uint64_t word = 0;
            std::memcpy(&word, pixels.data() + at + 8 * lane, 8);
            sums[lane] = (sums[lane] ^ word) * kPrime;
        }
    }
    std::uint64_t sum = PictureStore::kFirstHash;
    for (const std::uint64_t lane : sums) sum = (sum ^ lane) * kPrime;
    for (; at < pixels.size(); ++at) sum = (sum ^ pixels[at]) * kPrime;
    return sum;
}

/// Room for `bytes` of pixels. Memory for a backdrop comes fresh from the system, and asking for all its pages at once,
/// in pages of 2 MB where the system allows, costs half as much as taking them one by one as they are written. An
/// icon's few kilobytes come from the C library's heap, which is left as it is.
std::vector<std::uint8_t> roomFor(std::size_t bytes) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(bytes);
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t kPage = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(pixels.data());
    const std::uintptr_t from = (start + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t to = (start + bytes) & ~(kPage - 1);
    if (bytes >= kFreshBytes && to > from) {
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
#endif
    pixels.resize(bytes);
    return pixels;
}

bool writeAll(int file, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(file, bytes, size);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes += written, size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool readAll(int file, void* data, std::size_t size) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t got = ::read(file, bytes, size);
        if (got == 0 || (got < 0 && errno != EINTR)) return false;
        if (got > 0) bytes += got, size -= static_cast<std::size_t>(got);
    }
    return true;
}

constexpr std::string_view kExtension = ".px";

/// Removes what a cut-off write left behind, then the oldest pictures until the rest fill at most `mostBytes`, and
/// gives the size of what is left.
std::uintmax_t trim(const fs::path& folder, std::uintmax_t mostBytes) {
    struct Kept {
        fs::path path;
        fs::file_time_type time;
        std::uintmax_t size;
    };
    std::vector<Kept> kept;
    std::uintmax_t size = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != kExtension) {
            fs::remove_all(entry.path(), error);
        } else {
            kept.push_back({entry.path(), entry.last_write_time(error), entry.file_size(error)});
            size += kept.back().size;
        }
    }
    std::ranges::sort(kept, {}, &Kept::time);
    for (auto oldest = kept.begin(); size > mostBytes && oldest != kept.end(); ++oldest) {
        if (fs::remove(oldest->path, error)) size -= oldest->size;
    }
    return size;
}

}  // namespace

PictureStore::PictureStore(const fs::path& folder, std::uint64_t edition, std::uintmax_t mostBytes)
    : folder_(folder / fmt::format("{:016x}", edition)), mostBytes_(mostBytes) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path() != folder_) fs::remove_all(entry.path(), error);
    }
    // Room for a run's new pictures, which are refused once the folder is full.
    bytes_ = trim(folder_, mostBytes / 4 * 3);
    fs::create_directories(folder_, error);
    if (error) logWarning("{}: {}", folder_.string(), error.message());
}

std::uint64_t PictureStore::hash(std::string_view text, std::uint64_t seed) {
    for (const char c : text) seed = (seed ^ static_cast<unsigned char>(c)) * kPrime;
    return seed;
}

bool PictureStore::isWorthKeeping(int width, int height) {
    return static_cast<long long>(width) * height >= kSmallestKept;
}

bool PictureStore::isIcon(int width, int height) {
    return isWorthKeeping(width, height) && static_cast<long long>(width) * height < kSmallestLarge;
}

fs::path PictureStore::fileFor(std::string_view name, int width, int height) const {
    // Names come from tables and the server, so they never become a path of their own.
    return folder_ / fmt::format("{:016x}_{}x{}{}", hash(name), width, height, kExtension);
}

bool PictureStore::holds(std::string_view name, int width, int height) const {
    std::error_code error;
    return fs::is_regular_file(fileFor(name, width, height), error);
}

bool PictureStore::hasRoomAhead(int width, int height) const {
    return bytes_ + sizeof(Header) + static_cast<std::uintmax_t>(width) * height * 4 <= mostBytes_ / 4 * 3;
}

std::optional<Image> PictureStore::read(std::string_view name, int width, int height) const {
    const int file = ::open(fileFor(name, width, height).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) return std::nullopt;
    Header header;
    Image image{width, height, roomFor(static_cast<std::size_t>(width) * height * 4)};
    const bool whole =
        readAll(file, &header, sizeof header) && header.magic == kMagic &&
        header.width == static_cast<std::uint32_t>(width) && header.height == static_cast<std::uint32_t>(height) &&
        readAll(file, image.pixels.data(), image.pixels.size()) && header.checksum == checksumOf(image.pixels);
    ::close(file);
    if (!whole) return std::nullopt;
    return image;
}

void PictureStore::write(std::string_view name, const Image& image) const {
    const std::uintmax_t size = sizeof(Header) + image.pixels.size();
    if (bytes_ += size; bytes_ > mostBytes_) {
        bytes_ -= size;
        return;
    }
    static std::atomic<unsigned> writings = 0;
    const fs::path path = fileFor(name, image.width, image.height);
    // Two threads may keep the same picture at once: each writes a file of its own, and the last rename wins.
    int file = -1;
    std::string temporary;
    for (int attempt = 0; file < 0 && attempt < 3; ++attempt) {
        temporary = fmt::format("{}.{}.{}", path.string(), ::getpid(), writings++);
        file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
    if (file < 0) return;
    const Header header{.width = static_cast<std::uint32_t>(image.width),
                        .height = static_cast<std::uint32_t>(image.height),
                        .checksum = checksumOf(image.pixels)};
    // No flush: a file that a crash cuts short fails its checksum, and is drawn again.
    const bool written =
        writeAll(file, &header, sizeof header) && writeAll(file, image.pixels.data(), image.pixels.size());
    if (::close(file) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return;
    std::error_code error;
    fs::remove(temporary, error);
}

}  // namespace zorvy
