#pragma once

#include <functional>
#include <initializer_list>

#include "engine/widgets/Panel.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

/// How much of what lies beneath the given layers their window-wide panels hide, 0 to 1: each panel's fill, at the
/// opacity a player sees it with, lets through what the panels above it left.
inline double dimmedBy(std::initializer_list<LAYER_TYPE> layers) {
    double clear = 1;
    const Size window = winSize();
    const std::function<void(const Node&, double)> walk = [&](const Node& node, double opacity) {
        if (!node.isVisible()) return;
        opacity *= node.getOpacity() / 255.0;
        const auto* panel = dynamic_cast<const Panel*>(&node);
        if (panel && panel->getContentSize().width >= window.width && panel->getContentSize().height >= window.height) {
            clear *= 1 - panel->getFillOpacity() / 255.0 * opacity;
        }
        for (const Ref<Node>& child : node.getChildren()) walk(*child, opacity);
    };
    for (const LAYER_TYPE layer : layers) walk(SceneHelper::get().getLayer(layer), 1);
    return 1 - clear;
}

}  // namespace zorvy
