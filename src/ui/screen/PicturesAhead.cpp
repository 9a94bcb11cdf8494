/*
 * Turns changes of the screen stack into an ordered list of pictures to draw early. A push or a
 * pop schedules one follow, which reads the layout on top and passes the result of orderFor to the
 * picture catalogue. The order rests on a table of layouts and their pictures, read at first need
 * and then kept, together with a count of how often each picture is named.
 */
#include "ui/screen/PicturesAhead.h"

#include <algorithm>
#include <unordered_set>

#include "base/Clock.h"
#include "core/EventSystem.h"
#include "core/Scheduler.h"
#include "core/events/ViewEvents.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/layout/Layout.h"
#include "engine/layout/LayoutPictures.h"
#include "engine/scene/Director.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

std::string_view folderOf(std::string_view layout) {
    // "shop/ItemView" gives "shop". Names without a slash give an empty folder and so count as
    // neighbours of one another. The result points into the argument and must not outlive it.
    const std::size_t slash = layout.find('/');
    return slash == std::string_view::npos ? std::string_view() : layout.substr(0, slash);
}

}  // namespace

PicturesAhead::PicturesAhead()
    : pushed_(EventSystem::get().registerEventListener<event::VIEW_STACK_PUSH>([this] { followSoon(); })),
      popped_(EventSystem::get().registerEventListener<event::VIEW_STACK_POP>([this] { followSoon(); })) {}

// The stack changes in steps while screens open and close, so the top is read once they are done.
void PicturesAhead::followSoon() {
    // The pending flag folds a burst of pushes and pops into a single follow.
    if (!following_ || std::exchange(followPending_, true) || !Clock::get().keepsPace()) return;
    Scheduler::get().scheduleOnce([this] { follow(); }, 0);
}

void PicturesAhead::follow() {
    // Cleared before the early returns below, or a follow that finds nothing to do would block the
    // later ones.
    followPending_ = false;
    const std::vector<ViewStack::Group>& groups = ViewStack::get().getGroups();
    if (groups.empty() || groups.back().empty()) return;
    const std::string layout(groups.back().front()->getCSBName());
    // A popup that comes and goes can leave the same layout on top, and the order is not worked
    // out again for it.
    if (!following_ || layout.empty() || layout == followed_) return;
    followed_ = layout;
    PictureCatalogue::get().drawAhead(orderFor(layout), Director::get().getPixelScale());
}

std::vector<std::vector<std::string>> PicturesAhead::orderFor(std::string_view layout) {
    std::vector<std::vector<std::string>> tiers(2);
    std::unordered_set<std::string_view> named;
    const auto addAll = [&named](std::vector<std::string>& tier, const std::vector<std::string>& pictures) {
        for (const std::string& picture : pictures) {
            // The first tier to name a picture keeps it, so one used both in this folder and
            // elsewhere is listed once, in the nearer tier. The set holds views into the strings
            // of layouts_, which stay put once read.
            if (named.insert(picture).second) tier.push_back(picture);
        }
    };
    const std::string_view folder = folderOf(layout);
    for (const auto& [name, pictures] : layouts()) {
        if (name != layout && folderOf(name) == folder) addAll(tiers[0], pictures);
    }
    for (const auto& [name, pictures] : layouts()) {
        if (folderOf(name) != folder) addAll(tiers[1], pictures);
    }
    // What many screens show, such as the kit's buttons and frames, first: drawn once, it serves each of them.
    for (std::vector<std::string>& tier : tiers) {
        std::vector<std::pair<int, std::string*>> counted;
        counted.reserve(tier.size());
        // The pointers lead into the tier itself, so it must not grow or shrink until the strings
        // have been moved out. The counts are there because layouts() has run above.
        for (std::string& picture : tier) counted.emplace_back(showings_[picture], &picture);
        // Stable, so equal counts keep their layout order: a, b, c with counts 2, 5, 2 become b,
        // a, c.
        std::ranges::stable_sort(counted, std::greater{}, &std::pair<int, std::string*>::first);
        std::vector<std::string> ordered;
        ordered.reserve(tier.size());
        for (const auto& [count, picture] : counted) ordered.push_back(std::move(*picture));
        tier = std::move(ordered);
    }
    return tiers;
}

const std::vector<std::pair<std::string, std::vector<std::string>>>& PicturesAhead::layouts() {
    if (!std::exchange(layoutsRead_, true)) {
        std::vector<std::string> names = Layouts::get().names();
        std::vector<std::vector<std::string>> pictures = picturesOfLayouts(names);
        for (std::size_t at = 0; at < names.size(); ++at) {
            if (pictures[at].empty()) continue;
            // Counted before the move below empties the list.
            for (const std::string& picture : pictures[at]) ++showings_[picture];
            layouts_.emplace_back(std::move(names[at]), std::move(pictures[at]));
        }
    }
    return layouts_;
}

}  // namespace zorvy
