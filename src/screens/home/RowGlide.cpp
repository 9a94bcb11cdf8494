#include "screens/home/RowGlide.h"

#include <optional>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"

namespace zorvy {
namespace {

constexpr float kGlideTime = .25f;
constexpr int kGlideTag = 0x6c1d;

}  // namespace

void glideRow(Node& row, const std::function<void()>& change) {
    // In the window's terms: a row that grows may move itself, as one that keeps to the right does.
    std::vector<std::pair<Node*, std::optional<Vec2>>> before;
    for (const Ref<Node>& entry : row.getChildren()) {
        before.emplace_back(entry.get(),
                            entry->isVisible() ? std::optional(entry->getWorldBox().center()) : std::nullopt);
    }
    change();
    reflow(row);
    for (const auto& [entry, was] : before) {
        if (!entry->isVisible()) continue;
        if (!was) {
            // It comes into the room that the others make for it.
            entry->setOpacity(0);
            entry->runAction(act::sequence(act::delay(kGlideTime), act::fadeIn(kGlideTime)));
            continue;
        }
        const Vec2 now = entry->getPosition();
        const Vec2 from = now + row.convertToNodeSpace(*was) - row.convertToNodeSpace(entry->getWorldBox().center());
        if (from == now) continue;
        entry->stopActionByTag(kGlideTag);
        entry->setPosition(from);
        entry->runAction(act::tagged(kGlideTag, act::easeCubicOut(act::moveTo(kGlideTime, now))));
    }
}

}  // namespace zorvy
