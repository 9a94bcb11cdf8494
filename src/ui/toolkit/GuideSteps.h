// Telling the tutorial where a screen's controls are.
#pragma once

#include <vector>

#include "core/EventSystem.h"
#include "core/events/GuideEvents.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// Those steps point at the node, where it is now.
inline void locateGuideSteps(const std::vector<int>& steps, const Node& target) {
    const Rect box = target.getWorldBox();
    const event::GuideArea area{box.x + box.width / 2, box.y + box.height / 2, box.width, box.height};
    event::Guide_Set_Location news;
    for (const int step : steps) news.locations.push_back({step, area});
    postEvent(news);
}

}  // namespace zorvy
