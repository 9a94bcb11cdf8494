#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Base of the testers' screens: a dark sheet over the whole game that takes every touch.
class ToolPanel : public ViewBaseLogic {
public:
    explicit ToolPanel(std::string layout) : ViewBaseLogic(std::move(layout), NET_LOADING_LYAER) {}

protected:
    /// A large text that can be tapped.
    Label& addChoice(const std::string& caption, Vec2 position, std::function<void()> onChosen);
    /// Makes a text of the layout such a choice.
    void bindChoice(Node& label, std::function<void()> onChosen);
    /// Leaves a moment in which the tap can be seen.
    void closeSoon();
    void closeSoonOnClick(std::string_view name);
};

}  // namespace zorvy
