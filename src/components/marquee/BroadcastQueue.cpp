#include "components/marquee/BroadcastQueue.h"

#include <algorithm>

namespace zorvy {

void BroadcastQueue::push(Line line) {
    auto place = std::ranges::find_if(lines_, [&](const Line& other) { return other.priority < line.priority; });
    for (auto after = place; line.groupName && after != lines_.begin(); --after) {
        const Line& before = *std::prev(after);
        if (before.priority != line.priority || before.templateId != line.templateId) break;
        if (before.groupName != line.groupName) continue;
        place = after;
        break;
    }
    lines_.insert(place, std::move(line));
    if (lines_.size() > kCapacity) lines_.pop_back();
}

BroadcastQueue::Line BroadcastQueue::take() {
    Line line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

}  // namespace zorvy
