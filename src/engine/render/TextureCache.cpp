#include "engine/render/TextureCache.h"

#include <pthread.h>
#include <sched.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteSheet.h"
#include "engine/scene/Director.h"

namespace zorvy {
namespace {

/// The cores that this process may run on: a process kept to a few of the machine's cores would otherwise start a
/// helper for each of them, and the frame would wait behind its own helpers.
std::size_t usableCores() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

constexpr int kSmallPageSize = 2048;
constexpr int kLargePageSize = 4096;
constexpr float kLargePageScale = 1.4f;
/// How many pages may be added to those in use before the atlas is repacked. Each page costs 16 MB or more, and the
/// graphics driver keeps a copy of it; a repack moves a page a frame, at a few milliseconds each.
constexpr std::size_t kSparePages = 1;
constexpr std::size_t kMaxLoadingThreads = 2;
/// How many frames a large picture with a texture of its own may go undrawn before its pixels go. So long that
/// what a screen shows now and then, a picture while its screen changes, and the backdrops of a screen closed and
/// opened again within two seconds stay; a purge lets go of those that no frame is drawing at once.
constexpr std::uint32_t kHiddenFrames = 120;
/// How often the large pictures are looked at.
constexpr std::uint32_t kHiddenLookFrames = 30;
/// How many frames a double-sized copy that a frame drew may go undrawn before its room goes.
constexpr std::uint32_t kUnusedDoubleFrames = 10;

double threadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Adds the processor time of its lifetime to a total; one inside another, such as a large picture loaded while a
/// frame's pictures are gathered, adds nothing of its own, so that no time is counted twice.
class Stopwatch {
public:
    explicit Stopwatch(double& total) : total_(total), outermost_(depth++ == 0), start_(threadProcessorSeconds()) {}
    ~Stopwatch() {
        --depth;
        if (outermost_) total_ += threadProcessorSeconds() - start_;
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    static thread_local int depth;
    double& total_;
    bool outermost_;
    double start_;
};
thread_local int Stopwatch::depth = 0;

}  // namespace

struct TextureCache::BackgroundLoad {
    /// Null when the picture cannot be had.
    std::shared_ptr<SpriteFrame> frame;
    std::function<void(std::shared_ptr<SpriteFrame>)> done;
    float scale = 0;
    std::future<Result<Picture>> picture;
};

TextureCache::TextureCache() : pageLimit_(kSparePages), scale_(Director::get().getPixelScale()) {
    // Made first so that it is destroyed last: loading threads use it until this cache has waited for them.
    PictureCatalogue::get();
    restartAtlas();
    polling_ = Director::get().frameStarted.connect([this](float) { finishBackgroundLoads(); });
}

TextureCache::~TextureCache() = default;

bool TextureCache::exists(std::string_view name) const {
    if (frames_.contains(name) || findSheetOf(name)) return true;
    const PictureCatalogue& catalogue = PictureCatalogue::get();
    auto drawing = drawings_.find(name);
    if (drawing == drawings_.end()) drawing = drawings_.emplace(name, catalogue.hasDrawing(name)).first;
    // A file may come with an update while the game runs.
    return drawing->second || catalogue.hasFile(name);
}

std::shared_ptr<SpriteFrame> TextureCache::getFrame(std::string_view name) {
    Result<std::shared_ptr<SpriteFrame>> frame = findOrMakeFrame(name);
    if (frame) return std::move(*frame);
    programmingError("{}", frame.error().message);
    return nullptr;
}

Result<std::shared_ptr<SpriteFrame>> TextureCache::findOrMakeFrame(std::string_view name) {
    if (const auto known = frames_.find(name); known != frames_.end()) return known->second;

    const std::string key(name);
    if (const SpriteSheet* sheet = findSheetOf(name)) {
        return frames_[key] = std::make_shared<SpriteFrame>(key, *sheet->measure(name), std::nullopt);
    }
    const Result<PictureMetrics> metrics = PictureCatalogue::get().measure(name);
    if (!metrics) return metrics.error();
    return frames_[key] = std::make_shared<SpriteFrame>(key, Size{metrics->width, metrics->height}, metrics->slice);
}

void TextureCache::load(SpriteFrame& frame) {
    const Stopwatch stopwatch(rasterisingTime_);
    if (const SpriteSheet* sheet = findSheetOf(frame.getName())) return store(frame, sheet->cut(frame.getName()));
    Result<Picture> picture = PictureCatalogue::get().rasterise(frame.getName(), scale_);
    if (!picture) programmingError("{}", picture.error().message);
    store(frame, picture ? std::move(picture->image) : Image());
}

TextureRegion TextureCache::loadDoubled(SpriteFrame& frame) {
    const Stopwatch stopwatch(rasterisingTime_);
    frame.doubleAhead_ = true;
    if (findSheetOf(frame.getName())) {
        if (!frame.loaded_) load(frame);
        return frame.levels_[SpriteFrame::Full];
    }
    return doubledRegion(frame, PictureCatalogue::get().rasterise(frame.getName(), 2 * scale_));
}

TextureRegion TextureCache::doubledRegion(SpriteFrame& frame, Result<Picture> picture) {
    // Only a drawing gains pixels; a file has no more to give, and what it gave is the picture at its own size.
    if (picture && picture->image.width > picture->width) {
        TextureRegion region = atlas_.add(std::move(picture->image));
        handOverAtOnce(region);
        return region;
    }
    if (!frame.loaded_) {
        if (!picture) programmingError("{}", picture.error().message);
        store(frame, picture ? std::move(picture->image) : Image());
    }
    return frame.levels_[SpriteFrame::Full];
}

void TextureCache::store(SpriteFrame& frame, Image pixels) {
    // The smaller copies that outlived the pixels of a hidden picture were made from the same pixels, and stay.
    frame.levels_[SpriteFrame::Full] = atlas_.add(std::move(pixels));
    frame.loaded_ = true;
    // One loaded ahead of its first draw is not yet out of sight.
    frame.lastDrawn_ = SpriteFrame::currentFrame_;
    handOverAtOnce(frame.levels_[SpriteFrame::Full]);
}

void TextureCache::handOverAtOnce(const TextureRegion& region) const {
    // A picture with a texture of its own is large: the frame that makes several holds one at a time.
    if (TextureDevice* device = TextureDevice::current(); device && region.texture && !atlas_.holds(region)) {
        device->take(*region.texture);
    }
}

bool TextureCache::gather(SpriteFrame& frame, bool doubled) {
    if (!gathering_) return false;
    gathered_.emplace_back(&frame, doubled);
    return true;
}

namespace {

/// Pictures of at least this many pixels are drawn one at a time, each in bands on several cores, and go into the
/// atlas at once: side by side, a frame of new backdrops would hold all their pixels together.
constexpr float kLargePixels = 200'000;

using PictureAtScale = std::pair<std::string_view, float>;

/// The pictures of one frame, shared by the thread of the frame and its helpers: each is drawn by whoever takes it
/// first, and a helper still at work after the frame has gone on finds that its copy is no longer wanted.
struct SharedPictures {
    explicit SharedPictures(const std::vector<PictureAtScale>& wanted)
        : catalogue(PictureCatalogue::get()),
          results(wanted.size(), Error{}),
          done(wanted.size(), 0),
          drawers(wanted.size()) {
        for (const auto& [name, scale] : wanted) pictures.emplace_back(std::string(name), scale);
    }

    bool isDone(std::size_t at) {
        const std::lock_guard hold(lock);
        return done[at] != 0;
    }
    /// Draws a picture unless it is done; a helper says so, so that the frame can tell whether it is at work.
    void draw(std::size_t at, bool byHelper = false) {
        {
            const std::lock_guard hold(lock);
            if (done[at] != 0) return;
            if (byHelper && !drawers[at]) {
                clockid_t clock{};
                if (pthread_getcpuclockid(pthread_self(), &clock) == 0) drawers[at] = clock;
            }
        }
        Result<Picture> picture = catalogue.rasterise(pictures[at].first, pictures[at].second);
        const std::lock_guard hold(lock);
        if (done[at] == 0) {
            done[at] = 1;
            results[at] = std::move(picture);
        }
        finished.notify_all();
    }
    /// Draws the pictures that nobody has taken yet, until none is left.
    void takeTurns(bool byHelper = false) {
        for (std::size_t at = next++; at < pictures.size(); at = next++) draw(at, byHelper);
    }

    const PictureCatalogue& catalogue;
    std::vector<std::pair<std::string, float>> pictures;
    std::atomic<std::size_t> next = 0;
    std::mutex lock;
    std::condition_variable finished;
    std::vector<Result<Picture>> results;
    std::vector<char> done;
    /// The processor clock of the helper drawing each picture, once one has begun it.
    std::vector<std::optional<clockid_t>> drawers;
    std::atomic<std::size_t> helpersAtWork = 0;
};

double secondsOf(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) return -1;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// What the frame's thread knows of a picture that a helper has taken and not finished: since when it has watched it,
/// and how much processor time the helper had then.
struct Watched {
    double since = -1;
    double helperTime = -1;
};

}  // namespace

/// Helpers of an earlier frame, some of which may still be drawing a picture that the frame drew itself meanwhile.
struct TextureCache::Helpers {
    std::shared_ptr<SharedPictures> pictures;
    /// Last, so that they are joined before what they use goes.
    std::vector<std::jthread> threads;
};

namespace {

/// Rasterises pictures on the other cores, and on this one once it joins in. Once none is left to take, this thread
/// waits for the helpers that are at work, and draws itself a picture whose helper is kept from a core, keeping
/// whichever copy is done first: on a busy machine a helper may wait long for a core, and the frame would wait with it.
class SideBySide {
public:
    explicit SideBySide(const std::vector<PictureAtScale>& pictures)
        : shared_(std::make_shared<SharedPictures>(pictures)) {
        const std::size_t cores = usableCores();
        try {
            while (threads_.size() + 1 < std::min(cores, pictures.size())) {
                ++shared_->helpersAtWork;
                threads_.emplace_back([shared = shared_] {
                    shared->takeTurns(true);
                    --shared->helpersAtWork;
                });
            }
        } catch (const std::system_error&) {
            // The threads that could be had share the work.
            --shared_->helpersAtWork;
        }
    }
    SideBySide(const SideBySide&) = delete;
    SideBySide& operator=(const SideBySide&) = delete;

    /// Helps until every picture is done, and gives them in their order; the helpers that are still at work go to
    /// `unfinished`, to be joined once they are done.
    std::vector<Result<Picture>> finish(std::vector<std::unique_ptr<TextureCache::Helpers>>& unfinished) {
        shared_->takeTurns();
        while (const std::optional<std::size_t> stalled = nextStalled()) shared_->draw(*stalled);
        std::vector<Result<Picture>> results;
        {
            const std::lock_guard hold(shared_->lock);
            results = std::move(shared_->results);
        }
        if (!threads_.empty()) {
            unfinished.push_back(std::make_unique<TextureCache::Helpers>(
                TextureCache::Helpers{std::move(shared_), std::move(threads_)}));
        }
        return results;
    }

private:
    /// Waits for the helpers while they work, and gives a picture whose helper has hardly run for a while, as on a
    /// machine whose other work keeps it from a core; nothing once every picture is done. Drawing every unfinished
    /// picture again at once would hold the frame for pictures that their helpers were about to finish.
    std::optional<std::size_t> nextStalled() {
        // A slice of a busy core is about 4 ms; a helper that ran for less than half of the time watched is waiting.
        constexpr double kWatchedLeast = 0.002;
        constexpr double kShareRunning = 0.5;
        SharedPictures& shared = *shared_;
        std::vector<Watched> watched(shared.pictures.size());
        std::unique_lock hold(shared.lock);
        for (;;) {
            const double now =
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            bool waiting = false;
            for (std::size_t at = 0; at < shared.pictures.size(); ++at) {
                if (shared.done[at] != 0) continue;
                waiting = true;
                Watched& picture = watched[at];
                const double helperTime = shared.drawers[at] ? secondsOf(*shared.drawers[at]) : -1;
                if (picture.since < 0) {
                    picture = {now, helperTime};
                    continue;
                }
                const double watchedFor = now - picture.since;
                if (watchedFor < kWatchedLeast) continue;
                const bool running = helperTime >= 0 && picture.helperTime >= 0 &&
                                     helperTime - picture.helperTime >= kShareRunning * watchedFor;
                if (!running) return at;
                picture = {now, helperTime};
            }
            if (!waiting) return std::nullopt;
            shared.finished.wait_for(hold, std::chrono::milliseconds(1));
        }
    }

    std::shared_ptr<SharedPictures> shared_;
    std::vector<std::jthread> threads_;
};

}  // namespace

bool TextureCache::endGathering() {
    if (!std::exchange(gathering_, false) || gathered_.empty()) return false;
    const Stopwatch stopwatch(rasterisingTime_);

    // Each picture once, at each size that it was asked for, in the order of the scene. One that is asked for only
    // at twice its size gets only that copy.
    std::vector<SpriteFrame*> plain;
    std::vector<SpriteFrame*> doubled;
    for (const auto& [frame, wantsDouble] : gathered_) {
        if (const SpriteSheet* sheet = findSheetOf(frame->getName())) {
            if (!frame->loaded_) store(*frame, sheet->cut(frame->getName()));
        } else if (!wantsDouble && !frame->loaded_ && std::ranges::find(plain, frame) == plain.end()) {
            plain.push_back(frame);
        } else if (wantsDouble && !frame->levels_[SpriteFrame::Double].texture &&
                   std::ranges::find(doubled, frame) == doubled.end()) {
            doubled.push_back(frame);
        }
    }
    gathered_.clear();

    const auto isLarge = [this](const SpriteFrame* frame) {
        return frame->getSize().width * frame->getSize().height * scale_ * scale_ >= kLargePixels;
    };
    std::vector<SpriteFrame*> small;
    std::vector<PictureAtScale> pictures;
    for (SpriteFrame* frame : plain) {
        if (!isLarge(frame)) {
            small.push_back(frame);
            pictures.emplace_back(frame->getName(), scale_);
        }
    }
    for (const SpriteFrame* frame : doubled) pictures.emplace_back(frame->getName(), 2 * scale_);
    const PictureCatalogue::FrameDrawing drawing(PictureCatalogue::get());
    SideBySide others(pictures);

    for (SpriteFrame* frame : plain) {
        if (isLarge(frame)) load(*frame);
    }
    std::vector<Result<Picture>> results = others.finish(unfinishedHelpers_);
    for (std::size_t at = 0; at < small.size(); ++at) {
        if (!results[at]) programmingError("{}", results[at].error().message);
        store(*small[at], results[at] ? std::move(results[at]->image) : Image());
    }
    for (std::size_t at = 0; at < doubled.size(); ++at) {
        SpriteFrame& frame = *doubled[at];
        frame.levels_[SpriteFrame::Double] = doubledRegion(frame, std::move(results[small.size() + at]));
        frame.doubleAhead_ = false;
    }
    return true;
}

void TextureCache::loadInBackground(std::string_view name, std::function<void(std::shared_ptr<SpriteFrame>)> done) {
    Result<std::shared_ptr<SpriteFrame>> frame = findOrMakeFrame(name);
    if (!frame) logError("{}", frame.error().message);
    backgroundLoads_.push_back(
        std::make_unique<BackgroundLoad>(BackgroundLoad{frame ? *frame : nullptr, std::move(done)}));
}

void TextureCache::finishBackgroundLoads() {
    std::erase_if(unfinishedHelpers_, [](const auto& helpers) { return helpers->pictures->helpersAtWork == 0; });
    std::vector<std::unique_ptr<BackgroundLoad>> finished;
    std::size_t threads = 0;
    for (std::unique_ptr<BackgroundLoad>& load : backgroundLoads_) {
        if (!advance(*load, threads < kMaxLoadingThreads)) {
            ++threads;
        } else {
            finished.push_back(std::move(load));
        }
    }
    std::erase(backgroundLoads_, nullptr);
    for (const auto& load : finished) {
        if (load->done) load->done(load->frame);
    }
}

bool TextureCache::advance(BackgroundLoad& load, bool mayStartThread) {
    if (!load.picture.valid()) {
        if (!load.frame || load.frame->loaded_ || findSheetOf(load.frame->getName())) return true;
        if (dynamic_cast<const ManualClock*>(&Clock::get())) return true;
        if (!mayStartThread) return false;
        load.scale = scale_;
        load.picture = std::async(std::launch::async, &PictureCatalogue::rasterise, &PictureCatalogue::get(),
                                  load.frame->getName(), scale_);
    }
    if (load.picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;

    Result<Picture> picture = load.picture.get();
    if (!picture) {
        logError("{}", picture.error().message);
        load.frame = nullptr;
    } else if (!load.frame->loaded_ && load.scale == scale_) {
        store(*load.frame, std::move(picture->image));
    }
    return true;
}

void TextureCache::addSheet(std::string_view file) {
    if (hasSheet(file)) return;
    std::unique_ptr<SpriteSheet>& slot = sheets_[std::string(file)];
    if (!Resources::get().find(file)) return;
    Result<SpriteSheet> sheet = SpriteSheet::load(file);
    if (!sheet) return programmingError("{}", sheet.error().message);
    slot = std::make_unique<SpriteSheet>(std::move(*sheet));
    std::erase_if(frames_,
                  [&](const auto& entry) { return entry.second.use_count() == 1 && slot->measure(entry.first); });
}

void TextureCache::removeSheet(std::string_view file) {
    const auto found = sheets_.find(file);
    if (found == sheets_.end()) return;
    if (const SpriteSheet* sheet = found->second.get()) {
        std::erase_if(frames_, [sheet](const auto& entry) {
            if (!sheet->measure(entry.first)) return false;
            // A node that still shows the frame keeps it, outside the atlas.
            if (SpriteFrame& frame = *entry.second; entry.second.use_count() > 1) {
                frame = SpriteFrame({std::make_shared<Texture>(sheet->cut(entry.first))}, frame.getSize());
            }
            return true;
        });
    }
    sheets_.erase(found);
}

bool TextureCache::hasSheet(std::string_view file) const {
    return sheets_.contains(file);
}

const SpriteSheet* TextureCache::findSheetOf(std::string_view frameName) const {
    for (const auto& [file, sheet] : sheets_) {
        if (sheet && sheet->measure(frameName)) return sheet.get();
    }
    return nullptr;
}

void TextureCache::purge() {
    // The pictures are about to change wholesale, as at a battle's start: a backdrop that no frame is drawing now
    // need not wait out its frames beside the new ones.
    unloadHidden(1);
    purge(false);
}

void TextureCache::purge(bool keepNewestPage) {
    if (dropUnheld() && !atlas_.leavingPage()) {
        beginMovingAtlas(keepNewestPage);
    } else if (!atlas_.leavingPage()) {
        pageLimit_ = atlas_.pageCount() + kSparePages;
    }
}

bool TextureCache::dropUnheld() {
    // Dropping a picture that lies in the only page would free nothing, and cost its rasterising again.
    const bool hasSeveralPages = atlas_.pageCount() > 1;
    std::erase_if(frames_, [&](const auto& entry) {
        return entry.second.use_count() == 1 && (hasSeveralPages || !atlas_.holds(entry.second->carriedRegion()));
    });
    return hasSeveralPages && repackingFreesAPage();
}

void TextureCache::unloadHidden(std::uint32_t undrawnFrames) {
    // Large drawings are kept on disk once rasterised, and read back in a millisecond or two. A picture in the atlas
    // stays: its room comes back only with a repack.
    const auto isLargeOfItsOwn = [this](const TextureRegion& region) {
        return region.texture && !atlas_.holds(region) &&
               static_cast<float>(region.texture->width()) * static_cast<float>(region.texture->height()) >=
                   kLargePixels;
    };
    // The smaller copies of a large picture that lie in the atlas stay as well: a card that shows a backdrop small
    // draws from them, and halving the picture again would cost more than reading it back.
    for (const auto& [name, frame] : frames_) {
        if (frame->lastDrawn_ + undrawnFrames >= SpriteFrame::currentFrame_) continue;
        if (isLargeOfItsOwn(frame->levels_[SpriteFrame::Full])) frame->loaded_ = false;
        for (TextureRegion& region : frame->levels_) {
            if (isLargeOfItsOwn(region)) region = {};
        }
    }
}

void TextureCache::giveBackUnusedDouble(SpriteFrame& frame) {
    // A battle's close-up shows a ship's parts at twice the size that the battle shows them at, one ship after
    // another, and its opening shows a glow of rays large for a moment: once they are over, the room of their copies
    // goes to what comes next rather than to a new page. Those made ahead of their first draw stay, as a battle's
    // particles need theirs beside their other sizes.
    TextureRegion& doubled = frame.levels_[SpriteFrame::Double];
    const TextureRegion& own = frame.levels_[SpriteFrame::Full];
    if (frame.doubleAhead_ || frame.doubleDrawn_ + kUnusedDoubleFrames >= SpriteFrame::currentFrame_ ||
        !atlas_.holds(doubled) || (doubled.texture == own.texture && doubled.u0 == own.u0 && doubled.v0 == own.v0)) {
        return;
    }
    atlas_.giveBack(doubled);
    doubled = {};
}

bool TextureCache::repackingFreesAPage() const {
    // While the copies are made, the graphics driver holds the old pages and the new: a repack that would need as
    // many pages again only costs memory. Text adds its glyphs anew, and shelves leave gaps, so a page is taken to
    // hold three quarters of its area.
    double area = 0;
    for (const auto& [name, frame] : frames_) {
        const TextureRegion& region = frame->carriedRegion();
        if (!atlas_.holds(region)) continue;
        const double width = (region.u1 - region.u0) * static_cast<double>(atlas_.pageSize()) + 2;
        const double height = (region.v1 - region.v0) * static_cast<double>(atlas_.pageSize()) + 2;
        area += width * height;
    }
    const double page = static_cast<double>(atlas_.pageSize()) * atlas_.pageSize();
    return std::ceil(area / (0.75 * page)) < static_cast<double>(atlas_.pageCount());
}

void TextureCache::prepareToDraw() {
    if (++SpriteFrame::currentFrame_ % kHiddenLookFrames == 0) unloadHidden(kHiddenFrames);
    if (SpriteFrame::currentFrame_ % kUnusedDoubleFrames == 0) {
        for (const auto& [name, frame] : frames_) giveBackUnusedDouble(*frame);
    }
    if (const float scale = Director::get().getPixelScale(); scale != scale_) {
        scale_ = scale;
        restartAtlas();
        for (const auto& [name, frame] : frames_) {
            frame->levels_ = {};
            frame->loaded_ = false;
        }
    } else if (atlas_.leavingPage()) {
        moveLeavingPage();
    } else if (atlas_.pageCount() > pageLimit_) {
        purge(true);
    }
}

void TextureCache::restartAtlas() {
    atlas_.clear(scale_ < kLargePageScale ? kSmallPageSize : kLargePageSize);
    ++atlasGeneration_;
}

void TextureCache::beginMovingAtlas(bool keepNewestPage) {
    if (!keepNewestPage) {
        // Everything goes to new pages, in the order that it is drawn in: the sizes made from a picture, and the
        // glyphs of text, are made anew when they are next drawn, and what is no longer shown is not carried along.
        for (const auto& [name, frame] : frames_) {
            // One that is only drawn large keeps that copy, since it has no other.
            const TextureRegion doubled = frame->loaded_ ? TextureRegion{} : frame->levels_[SpriteFrame::Double];
            frame->levels_ = {frame->levels_[SpriteFrame::Full]};
            frame->levels_[SpriteFrame::Double] = doubled;
        }
        ++atlasGeneration_;
    }
    atlas_.beginMoving(keepNewestPage);
    moveLeavingPage();
    // The pictures loaded next share pages with what is shown only if all has moved before them.
    while (!keepNewestPage && atlas_.leavingPage()) moveLeavingPage();
}

void TextureCache::moveLeavingPage() {
    // Every size of a picture that lies on the page is copied, so nothing is rasterised again; the tallest first, so
    // that the shelves are filled with pictures of about their height.
    const Texture* page = atlas_.leavingPage();
    std::vector<TextureRegion*> moving;
    for (const auto& [name, frame] : frames_) {
        for (TextureRegion& region : frame->levels_) {
            if (region.texture.get() == page) moving.push_back(&region);
        }
    }
    std::ranges::stable_sort(moving, std::greater{},
                             [](const TextureRegion* region) { return region->v1 - region->v0; });
    for (TextureRegion* region : moving) *region = atlas_.addCopy(*region);
    ++atlasGeneration_;
    pageLeaving.emit(*page);
    atlas_.letPageGo();
    if (!atlas_.leavingPage()) pageLimit_ = atlas_.pageCount() + kSparePages;
}

}  // namespace zorvy
