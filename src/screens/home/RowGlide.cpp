#include "screens/home/RowGlide.h"

#include <optional>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"

namespace zorvy {
namespace {

constexpr float kGlideTime = .25f;
constexpr int kGlideTag = 0x6c1d;
constexpr int kFadeTag = 0x6c1e;
constexpr int kOpaque = 255;

/// The place in its row that an entry glides to.
struct GlideEnd : Object {
    std::optional<Vec2> place;
};

/// The layout leaves alone a node that something else has moved from where it put it, as a glide does. So a glide
/// ends exactly on the place that the layout gave, and the layout goes on placing the entry.
act::Step glide(Node& entry, Vec2 from, Vec2 place) {
    entry.component<GlideEnd>().place = place;
    return act::tagged(kGlideTag,
                       act::easeCubicOut(act::tween(kGlideTime, [&entry, place, offset = from - place](float progress) {
                           entry.setPosition(progress < 1 ? place + offset * (1 - progress) : place);
                           if (progress >= 1) entry.component<GlideEnd>().place.reset();
                       })));
}

/// Puts an entry that still glides on the place it glides to, where the layout looks for it.
void land(Node& entry) {
    GlideEnd* end = entry.findComponent<GlideEnd>();
    if (!end || !end->place) return;
    entry.stopActionByTag(kGlideTag);
    entry.setPosition(*std::exchange(end->place, std::nullopt));
}

}  // namespace

void glideRow(Node& row, const std::function<void()>& change) {
    // In the window's terms: a row that grows may move itself, as one that keeps to the right does. An entry that
    // glides still is taken where it is seen now, and goes on from there.
    std::vector<std::pair<Node*, std::optional<Vec2>>> before;
    for (const Ref<Node>& entry : row.getChildren()) {
        before.emplace_back(entry.get(),
                            entry->isVisible() ? std::optional(entry->getWorldBox().center()) : std::nullopt);
        land(*entry);
    }
    change();
    reflow(row);
    for (const auto& [entry, was] : before) {
        if (!entry->isVisible()) {
            entry->stopActionByTag(kFadeTag);
            entry->setOpacity(kOpaque);
            continue;
        }
        if (!was) {
            // It comes into the room that the others make for it.
            entry->stopActionByTag(kFadeTag);
            entry->setOpacity(0);
            entry->runAction(act::tagged(kFadeTag, act::sequence(act::delay(kGlideTime), act::fadeIn(kGlideTime))));
            continue;
        }
        const Vec2 now = entry->getPosition();
        const Vec2 from = now + row.convertToNodeSpace(*was) - row.convertToNodeSpace(entry->getWorldBox().center());
        if (from == now) continue;
        entry->setPosition(from);
        entry->runAction(glide(*entry, from, now));
    }
}

}  // namespace zorvy
