/*
 * Fills a scrolling text box when it opens and lets its opener add buttons beside the panel.
 * Buttons are placed by a running count, so they stand in the order in which they are added.
 */
#include "app/debug/DebugMessageBox.h"

#include "app/debug/ConsoleButton.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ScrollView.h"

namespace zorvy {

namespace {
constexpr int kAboveTheMenu = 99;
constexpr Vec2 kFirstButtonFromCorner{48, -28};
constexpr float kButtonSpacing = 65;
}  // namespace

DebugMessageBox::DebugMessageBox(std::string content)
    : ViewBaseLogic("debug/MessageBox"), content_(std::move(content)) {}

void DebugMessageBox::onOpen() {
    getView().setZOrder(kAboveTheMenu);
    onTouch(node("backdrop"), [this](TouchPhase, const Touch&) { closeView(); });
    text("txt_content").setString(content_);
    // The text must be set and laid out before the jump, as the end of the scroll depends on its
    // height.
    reflow(getView());
    node<ScrollView>("scroll").jumpToBottom();
}

void DebugMessageBox::addButton(const std::string& caption, std::function<void()> action) {
    Node& panel = node("panel");
    const Size size = panel.getContentSize();
    // The third button has count 2 and so stands 2 * 65 + 28 = 158 below the panel's top.
    const Vec2 position{size.width, size.height - kButtonSpacing * static_cast<float>(buttons_++)};
    addConsoleButton(panel, caption, position + kFirstButtonFromCorner, std::move(action));
}

void DebugMessageBox::addClosingButton(const std::string& caption, std::function<void()> action) {
    addButton(caption, [this, action = std::move(action)] {
        closeView();
        // The action may be left out, and calling an empty std::function would throw.
        if (action) action();
    });
}

}  // namespace zorvy
