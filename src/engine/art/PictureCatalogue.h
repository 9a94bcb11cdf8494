#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"
#include "engine/art/Picture.h"

namespace zorvy {

class ArtLibrary;
class GlyphOutlines;
class PictureStore;
class Resources;

/// Gives the picture for a name: a real file of that name in a `res` folder, or else the drawing that the files of
/// res/art map the name to (docs/content.md, "Pictures"). Get it on the main thread; its functions work on any thread.
class PictureCatalogue : public Service<PictureCatalogue> {
public:
    /// Reads the art files. A malformed one is a programming error that names the file and the position.
    PictureCatalogue();
    ~PictureCatalogue();

    bool exists(std::string_view name) const { return hasDrawing(name) || hasFile(name); }
    /// Whether the art files draw the name, which stays so while the game runs.
    bool hasDrawing(std::string_view name) const;
    /// Whether a real file of that name is there.
    bool hasFile(std::string_view name) const { return findFile(name).has_value(); }
    /// Whether the drawing writes words of its own, as a badge that reads "8强" does.
    bool carriesText(std::string_view name) const;

    /// The size and the slice insets. For a drawing this costs no rasterising.
    Result<PictureMetrics> measure(std::string_view name) const;

    /// A drawing gets `scale` pixels to the design unit. A real file keeps its own pixels, one to the unit.
    Result<Picture> rasterise(std::string_view name, float scale) const;

    /// Names that between them reach every picture of the art files whose name contains `file`.
    std::vector<std::string> exampleNames(std::string_view file = {}) const;

    /// From now on large drawings, once rasterised, are kept in `folder` for later runs.
    void keepLargePicturesIn(const std::filesystem::path& folder);
    /// Rasterises the large drawings of the art files whose names contain one of `files` that are not kept yet, on a
    /// thread of low priority, one after the other, and keeps them: the common backdrops are then ready before a
    /// screen first wants them. It stops where they would take more than three quarters of the folder's room. Not
    /// under a clock that does not keep pace, such as the tests', which never race a thread.
    void prepareAhead(std::vector<std::string> files, float scale);
    /// Then the same for these pictures, in place of those that an earlier call named and that are not drawn yet: the
    /// pictures of the screens that the player can reach next. Tier by tier, and in each the largest first. The first
    /// tier comes before the common art, and the others take turns with it, a picture each. Icons come only once no
    /// larger picture is left, tier by tier in the order given: a backdrop that a frame draws itself costs it far
    /// more than its icons.
    void drawAhead(std::vector<std::vector<std::string>> tiers, float scale);
    /// Pictures that the player may see next whichever screen is on top, and that no layout can name, such as the
    /// ships of the fleet that the line-up shows: drawn ahead at `scale` before all others, in place of those that
    /// `owner` named before, once drawing ahead has begun.
    void drawFirst(std::string_view owner, std::vector<std::string> pictures, float scale);
    /// Whether the thread of low priority has pictures left to draw.
    bool isDrawingAhead() const;
    /// Held while a frame is at work, and while it rasterises the pictures that it shows for the first time:
    /// meanwhile the thread of low priority begins no other picture, which would take cores and heaps from what the
    /// player waits for, and might be the very picture that the frame draws. A list handed over meanwhile wakes the
    /// thread only once the frame is done: woken within the frame, it may take the frame's core for a whole slice of
    /// the system's, 3 to 6 ms, however low its priority.
    class FrameDrawing {
    public:
        explicit FrameDrawing(PictureCatalogue& catalogue);
        ~FrameDrawing();
        FrameDrawing(const FrameDrawing&) = delete;
        FrameDrawing& operator=(const FrameDrawing&) = delete;

    private:
        PictureCatalogue& catalogue_;
    };
    /// The same on this thread, at once.
    void prepare(const std::vector<std::string>& files, float scale) const { prepare({}, files, scale); }

private:
    std::optional<std::string> findFile(std::string_view name) const;
    Result<Picture> loadFile(const std::string& file) const;
    Result<PictureMetrics> measureDrawing(std::string_view name) const;
    Result<Picture> rasteriseDrawing(std::string_view name, float scale) const;
    std::shared_ptr<const PictureStore> store() const;
    void prepare(const std::stop_token& stop, const std::vector<std::string>& files, float scale) const;
    void startDrawingAhead(std::vector<std::string> files, float scale);
    /// Wakes the thread of low priority for a new list, or leaves that to the frame at work.
    void wakeUnlessFrameAtWork();
    void drawAheadUntilStopped(const std::stop_token& stop);
    /// False once what is drawn ahead would take the room that screens want.
    bool drawOneAhead(const std::string& name, float scale) const;
    /// Each tier's pictures that are worth keeping: those larger than icons, the largest first, and its icons.
    std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> largestFirst(
        const std::vector<std::vector<std::string>>& tiers, float scale) const;
    /// Whether the picture is worth keeping at that scale but no larger than an icon.
    bool isIcon(const std::string& name, float scale) const;

    const Resources& resources_;
    std::uint64_t edition_ = 0;
    std::unique_ptr<const ArtLibrary> library_;
    std::unique_ptr<const GlyphOutlines> glyphs_;
    mutable std::mutex storeLock_;
    std::shared_ptr<const PictureStore> store_;
    /// The pictures that the thread of low priority draws next: those that models name, then those that follow the
    /// player, with the common art between the later tiers.
    struct Ahead {
        /// The next to draw and its scale, if any is left.
        std::optional<std::pair<std::string, float>> take();
        bool hasWork() const;
        void stop();

        mutable std::mutex lock;
        std::condition_variable_any wake;
        struct Named {
            std::string owner;
            std::vector<std::string> pictures;
            float scale;
        };
        std::vector<Named> named;
        /// Each with its scale.
        std::vector<std::pair<std::string, float>> first;
        std::size_t firstNext = 0;
        /// Until the thread has put them in order.
        std::vector<std::vector<std::string>> tiers;
        /// The pictures of the tiers, and those of the common art, that are larger than icons; then their icons.
        struct Order {
            std::vector<std::string> names;
            /// Where the first tier ends in `names`.
            std::size_t nearest = 0;
            std::size_t next = 0;
            std::vector<std::string> common;
            std::size_t commonNext = 0;
            bool commonTurn = false;

            std::optional<std::string> take();
            bool hasWork() const { return next < names.size() || commonNext < common.size(); }
        };
        Order large;
        Order icons;
        float scale = 1;
        bool working = false;
        /// Frames at work or rasterising now, each holding a FrameDrawing.
        int framesDrawing = 0;
    };
    Ahead ahead_;
    /// Last, so that it stops before anything that it uses goes.
    std::jthread preparing_;
};

}  // namespace zorvy
