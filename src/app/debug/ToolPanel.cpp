/*
 * Gives the testers' screens their tappable texts, which grow while touched, and a delayed close.
 */
#include "app/debug/ToolPanel.h"

namespace zorvy {

namespace {
constexpr float kChoiceFontSize = 40;
constexpr float kPressedScale = 1.1f;
constexpr double kCloseDelay = 0.2;
}  // namespace

Label& ToolPanel::addChoice(const std::string& caption, Vec2 position, std::function<void()> onChosen) {
    Label& label = getView().add<Label>(caption, kChoiceFontSize, palette::white);
    label.setAnchorPoint({.5f, .5f});
    label.setPosition(position);
    // Without a handler the text is plain, and the caller may still bind it later, as the chapter
    // grid does for cleared chapters.
    if (onChosen) bindChoice(label, std::move(onChosen));
    return label;
}

void ToolPanel::bindChoice(Node& label, std::function<void()> onChosen) {
    onClick(label, std::move(onChosen));
    onTouch(label, [&label](TouchPhase phase, const Touch&) {
        // Every phase other than a press or a move restores the size, so a text does not stay
        // enlarged after the touch.
        label.setScale(phase == TouchPhase::Began || phase == TouchPhase::Moved ? kPressedScale : 1);
    });
}

void ToolPanel::closeSoon() {
    after(kCloseDelay, [this] { closeView(); });
}

void ToolPanel::closeSoonOnClick(std::string_view name) {
    bindChoice(node(name), [this] { closeSoon(); });
}

}  // namespace zorvy
