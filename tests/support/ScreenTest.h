#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Director.h"
#include "engine/text/TextStyle.h"
#include "tests/support/FakeServer.h"
#include "tests/support/RunTest.h"

namespace zorvy {

/// Base of the tests of screens: the real ui over a fake server, worked by taps that go through real hit-testing.
class ScreenTest : public RunTest {
protected:
    /// Long enough for any frame's entrance or exit.
    static constexpr double kAnimationTime = 0.5;

    ScreenTest();

    /// Lets entrances and exits end.
    void settle() { advance(kAnimationTime); }
    /// The topmost visible node of that name, or the label that shows exactly that text; null without one.
    Node* findShown(std::string_view nameOrText) const;
    /// Whether any visible label holds that text.
    bool shows(std::string_view text) const;
    /// Whether a label holds that text within so many seconds, as a toast that waits for the one before it does.
    bool comesUp(std::string_view text, double seconds = 3);
    /// The text of the topmost visible label of that name.
    std::string textOf(std::string_view name) const;
    /// What the topmost page's top bar shows, left to right: "home", its title, the counters of its strip and
    /// "close", such as "home oil gold gem close"; empty without a bar.
    std::string topBar() const;
    /// The piece of a visible text that reads exactly that, in the colour and size it is drawn with.
    std::optional<TextRun> runShowing(std::string_view text) const;
    /// Taps the middle of that node, whatever lies there, and lets one frame pass.
    void tap(std::string_view nameOrText);
    /// The node of that name in the list row that shows the text; null without one.
    template <class T = Node>
    T* inRow(std::string_view text, std::string_view name) const {
        Node* row = findShown(text);
        while (row && !row->findChild(name)) row = row->getParent();
        return row ? dynamic_cast<T*>(row->findChild(name)) : nullptr;
    }
    /// Taps that node of the row that shows the text, and lets one frame pass.
    void tapInRow(std::string_view text, std::string_view name);
    void pressBack();
    /// Saves the scene as NAME.png when the environment names a folder in ZORVY_SCREENSHOTS.
    void screenshot(std::string_view name);

    FakeServer server;
};

}  // namespace zorvy
