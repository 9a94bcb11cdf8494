/*
 * Finds nodes in the Director's scene by name or by shown text, and works them through Input as a
 * player would. Lookups share one walk over the visible nodes, so a test sees nothing that is
 * hidden or lies under a hidden parent. Taps and the back key are followed by one frame, so that
 * the game can react before the test looks again.
 */
#include "tests/support/ScreenTest.h"

#include <cstdlib>

#include "engine/input/Input.h"
#include "engine/text/TextNode.h"
#include "tests/support/Screenshot.h"
#include "ui/Install.h"

namespace zorvy {

namespace {

// Goes through the children from the last drawn to the first and only then tries the node itself,
// so a matching label inside a matching button is found before the button.
Node* findTopmost(Node& node, const std::function<bool(Node&)>& matches) {
    if (!node.isVisible()) return nullptr;
    const std::vector<Node*>& children = node.getChildrenInDrawOrder();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = findTopmost(**child, matches)) return found;
    }
    return matches(node) ? &node : nullptr;
}

/// The pieces of a text in their own styles, which the node's colour tints.
struct RunsOf : TextNode {
    // Naming the member through RunsOf gives access to a protected member, yet the pointer has the
    // type of a TextNode member and so works on any label. No RunsOf is ever made.
    static const std::vector<TextRun>& of(const TextNode& node) { return node.*(&RunsOf::runs_); }
};

// Null and nodes without text both give an empty string, so callers can pass a search result
// unchecked.
std::string textIn(const Node* node) {
    const auto* label = dynamic_cast<const TextNode*>(node);
    return label ? label->getPlainText() : "";
}

}  // namespace

// The `server` member is built before this body runs, so the fake transport is in place when the
// ui is installed.
ScreenTest::ScreenTest() {
    installUi();
}

Node* ScreenTest::findShown(std::string_view nameOrText) const {
    return findTopmost(Director::get().getScene(),
                       [&](Node& node) { return node.getName() == nameOrText || textIn(&node) == nameOrText; });
}

bool ScreenTest::shows(std::string_view text) const {
    return findTopmost(Director::get().getScene(),
                       [&](Node& node) { return textIn(&node).find(text) != std::string::npos; });
}

bool ScreenTest::comesUp(std::string_view text, double seconds) {
    // The text is looked for once more after the last step: with 0.2 seconds it is checked at 0,
    // 0.1 and 0.2 before this gives up.
    for (double waited = 0; !shows(text); waited += 0.1) {
        if (waited >= seconds) return false;
        advance(0.1);
    }
    return true;
}

std::string ScreenTest::textOf(std::string_view name) const {
    return textIn(findShown(name));
}

std::string ScreenTest::topBar() const {
    Node* bar = findShown("top_bg");
    if (!bar) return "";
    const auto shown = [bar](std::string_view name) -> Node* {
        Node* node = bar->findChild(name);
        return node && node->isVisible() ? node : nullptr;
    };
    std::string parts;
    const auto add = [&parts](std::string_view part) { parts.append(parts.empty() ? "" : " ").append(part); };
    if (shown("btn_home")) add("home");
    if (const Node* title = shown("title_txt"); title && !textIn(title).empty()) add(textIn(title));
    if (const Node* strip = shown("p_top_middle")) {
        for (const Ref<Node>& panel : strip->getChildren()) {
            // The prefix has 6 characters, so "panel_gold" adds "gold".
            if (panel->isVisible() && panel->getName().starts_with("panel_")) {
                // Through a view: a string's own substr here would make the linker pull this file into programs without
                // screens.
                add(std::string_view(panel->getName()).substr(6));
            }
        }
    }
    if (shown("btn_close")) add("close");
    return parts;
}

std::optional<TextRun> ScreenTest::runShowing(std::string_view text) const {
    std::optional<TextRun> found;
    // The walk serves only to fill `found`: returning true at the first matching piece stops it,
    // and the node it returns is not needed.
    findTopmost(Director::get().getScene(), [&](Node& node) {
        const auto* label = dynamic_cast<const TextNode*>(&node);
        if (!label) return false;
        for (const TextRun& run : RunsOf::of(*label)) {
            if (run.text != text) continue;
            found = run;
            found->color = run.color * node.getColor();
            return true;
        }
        return false;
    });
    return found;
}

void ScreenTest::tap(std::string_view nameOrText) {
    const Node* target = findShown(nameOrText);
    // A failed ASSERT_TRUE leaves only this method, before the null target is used; the test
    // itself goes on.
    ASSERT_TRUE(target) << nameOrText << " is not on the screen";
    Input::get().tap(target->getWorldBox().center());
    nextFrame();
}

void ScreenTest::tapInRow(std::string_view text, std::string_view name) {
    // `inRow` climbs from the label to the nearest ancestor that has a child of this name, which
    // tells apart buttons named alike in several rows.
    const Node* target = inRow(text, name);
    ASSERT_TRUE(target) << name << " beside " << text;
    Input::get().tap(target->getWorldBox().center());
    nextFrame();
}

void ScreenTest::pressBack() {
    Input::get().keyPressed(Key::Back);
    nextFrame();
}

void ScreenTest::screenshot(std::string_view name) {
    if (const char* folder = std::getenv("ZORVY_SCREENSHOTS")) saveScreenshot(fmt::format("{}/{}.png", folder, name));
}

}  // namespace zorvy
