#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Run.h"
#include "base/Signal.h"
#include "engine/art/Picture.h"
#include "engine/render/Atlas.h"

namespace zorvy {

class SpriteFrame;
class SpriteSheet;

/// Every picture by its name. A picture is rasterised once at the window's scale, when it is first drawn, and again
/// when that scale changes.
class TextureCache : public Service<TextureCache> {
public:
    TextureCache();
    ~TextureCache();

    bool exists(std::string_view name) const;
    /// A frame of a loaded sheet, or else the catalogue's picture. A missing or malformed one is a programming error,
    /// and null.
    std::shared_ptr<SpriteFrame> getFrame(std::string_view name);

    /// Rasterises on another thread. `done` runs at the start of a later frame, with null when the picture is missing
    /// or malformed. Under a ManualClock it runs in the next frame and rasterising is left to the first draw, so that
    /// tests and the driver never race a thread.
    void loadInBackground(std::string_view name, std::function<void(std::shared_ptr<SpriteFrame>)> done);

    /// Makes the frames of a sprite sheet (a ".plist" file beside its image) known by their names. A sheet that no
    /// file describes needs no loading: its frames are pictures of the catalogue.
    void addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    bool hasSheet(std::string_view file) const;

    /// Drops the pictures that nothing holds, where that frees memory, and repacks the rest at once on new pages, where
    /// the pictures loaded next go with them. The glyphs and the sizes made from a picture are made anew. A large
    /// picture of its own that the last frame did not draw lets go of its pixels at once.
    void purge();

    /// The processor time that frames have spent rasterising pictures for their first draw, in seconds, which tells a
    /// frame's own work from what it costs only once.
    double getRasterisingTime() const { return rasterisingTime_; }

    /// Follows a change of the window's scale and keeps the atlas small. Called before a frame is recorded. A large
    /// picture with a texture of its own that none of the last 120 frames has drawn, such as the harbour's backdrop
    /// under a battle, lets go of its pixels, and is read back from the kept pictures when it shows again.
    void prepareToDraw();

    /// While a scene is recorded, a picture that has no pixels yet is only noted, and draws nothing. Ending the
    /// gathering rasterises all that were noted side by side, on every core, and says whether there were any: then
    /// the scene is recorded again. A screen's first frame thus costs its largest picture rather than all of them.
    void beginGathering() { gathering_ = true; }
    bool endGathering();
    bool isGathering() const { return gathering_; }
    Atlas& getAtlas() { return atlas_; }
    /// Changes whenever the atlas starts again, which tells those who keep regions of it to add them anew, and
    /// whenever a page has left it.
    std::uint32_t getAtlasGeneration() const { return atlasGeneration_; }
    /// Once the pages pile up, the atlas is repacked a page a frame: the pictures on a page are copied to new pages,
    /// and then this tells whoever keeps other regions of it, with the generation changed already, to copy those
    /// that it still needs (`getAtlas().addCopy`) before the page goes.
    Signal<const Texture&> pageLeaving;

    /// Threads that helped a frame rasterise, until they are done.
    struct Helpers;

private:
    friend class SpriteFrame;
    struct BackgroundLoad;

    const SpriteSheet* findSheetOf(std::string_view frameName) const;
    Result<std::shared_ptr<SpriteFrame>> findOrMakeFrame(std::string_view name);
    void load(SpriteFrame& frame);
    /// A copy made ahead of its first draw, such as the particles of a battle make, stays as long as the picture.
    TextureRegion loadDoubled(SpriteFrame& frame);
    /// The copy, or, where doubling gains nothing, the picture at its own size, which it loads if need be.
    TextureRegion doubledRegion(SpriteFrame& frame, Result<Picture> picture);
    void store(SpriteFrame& frame, Image pixels);
    void handOverAtOnce(const TextureRegion& region) const;
    void restartAtlas();
    /// Where pages pile up by themselves, the newest page is kept and filled first, so that the driver seldom holds a
    /// page more than before, and the others leave a page a frame, with every size and glyph on them copied along.
    void purge(bool keepNewestPage);
    /// Drops what nothing holds, and says whether a repack of the rest would free a page.
    bool dropUnheld();
    /// Lets go of the large textures of their own that none of that many recent frames has drawn.
    void unloadHidden(std::uint32_t undrawnFrames);
    /// Gives the room of a double-sized copy that a frame drew back to the atlas, once recent frames have not.
    void giveBackUnusedDouble(SpriteFrame& frame);
    /// Begins a repack that moves one old page a frame, so that no frame pays for all of them.
    void beginMovingAtlas(bool keepNewestPage);
    /// Copies the pictures of the next old page to the new ones, and lets that page go.
    void moveLeavingPage();
    bool repackingFreesAPage() const;
    void finishBackgroundLoads();
    /// True when the frame has been noted to be loaded with the others.
    bool gather(SpriteFrame& frame, bool doubled);
    /// True when the load is over.
    bool advance(BackgroundLoad& load, bool mayStartThread);

    std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>> frames_;
    std::map<std::string, std::unique_ptr<SpriteSheet>, std::less<>> sheets_;
    /// Whether the art files draw a name, for names that no frame holds, such as a button's pressed twin that its
    /// screen asks for every time it opens: the art does not change while the game runs, and the search goes through
    /// every pattern of it.
    mutable std::map<std::string, bool, std::less<>> drawings_;
    Atlas atlas_;
    std::uint32_t atlasGeneration_ = 1;
    std::size_t pageLimit_;
    float scale_;
    double rasterisingTime_ = 0;
    std::vector<std::unique_ptr<BackgroundLoad>> backgroundLoads_;
    bool gathering_ = false;
    /// The frames noted while gathering, and whether each wants its double-sized copy rather than its pixels.
    std::vector<std::pair<SpriteFrame*, bool>> gathered_;
    Subscription polling_;
    /// Last, so that they are joined before the rest goes.
    std::vector<std::unique_ptr<Helpers>> unfinishedHelpers_;
};

}  // namespace zorvy
