// Telling the tutorial where a screen's controls are.
#pragma once

#include <vector>

#include "core/EventSystem.h"
#include "core/events/GuideEvents.h"
#include "engine/scene/Node.h"

namespace zorvy {

/// Some of the tutorial's steps, and the control that they point at.
struct GuidedControl {
    std::vector<int> steps;
    /// Its steps are not offered while it is null or itself hidden; its screen may still be waiting for its entrance.
    const Node* control = nullptr;
};

/// Those steps point at the node. The next `Guide_Wanna` takes this up.
inline void locateGuideSteps(const std::vector<int>& steps, const Node& target) {
    event::Guide_Set_Location news;
    for (const int step : steps) news.locations.push_back({step, target});
    postEvent(news);
}

/// Locates the steps and offers them, so that the one that is due begins.
inline void offerGuideSteps(const std::vector<GuidedControl>& controls) {
    event::Guide_Set_Location places;
    event::Guide_Wanna offer;
    for (const auto& [steps, control] : controls) {
        if (!control || !control->isVisible()) continue;
        for (const int step : steps) {
            places.locations.push_back({step, control});
            offer.keys.push_back(step);
        }
    }
    if (offer.keys.empty()) return;
    postEvent(places);
    postEvent(offer);
}

}  // namespace zorvy
