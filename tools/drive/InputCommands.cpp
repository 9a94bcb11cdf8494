// What a player does with mouse and keyboard.

#include "engine/input/Input.h"
#include "engine/widgets/EditBox.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Finger.h"
#include "tools/drive/SceneView.h"

namespace zorvy::drive {
namespace {

// Takes exactly two numbers with a comma between them: 120,45.5 becomes the point (120, 45.5). A
// node path or three numbers give nothing, which locate takes to mean a node.
std::optional<Vec2> parsePoint(const std::string& word) {
    const std::vector<std::string> parts = splitOutsideQuotes(word, ',');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<double> x = parseNumber(parts[0]);
    const std::optional<double> y = parseNumber(parts[1]);
    if (!x || !y) return std::nullopt;
    return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// A point is used as it stands, without asking what lies there; only other words go through reach,
// which can fail.
Result<Vec2> locate(Rig& rig, const std::string& word) {
    if (const std::optional<Vec2> point = parsePoint(word)) return *point;
    return reach(rig, word);
}

Failure press(Rig& rig, const std::string& target, double seconds) {
    const Result<Vec2> point = locate(rig, target);
    if (!point) return StepError{point.error(), true};
    tapAt(rig, *point, seconds);
    rig.settle();
    return std::nullopt;
}

Failure hold(Rig& rig, const Step& step) {
    if (!step.number(1)) return Error{"the time is no number"};
    return press(rig, step.arguments[0], *step.number(1));
}

// Both ends are found before the finger moves, so a missing second end leaves nothing half
// dragged.
Failure dragBetween(Rig& rig, const Step& step) {
    const Result<Vec2> from = locate(rig, step.arguments[0]);
    if (!from) return StepError{from.error(), true};
    const Result<Vec2> to = locate(rig, step.arguments[1]);
    if (!to) return StepError{to.error(), true};
    drag(rig, *from, *to);
    rig.settle();
    return std::nullopt;
}

// The text goes to whatever holds the focus, and unlike fill this does not empty the box first.
Failure type(Rig&, const Step& step) {
    if (!Input::get().getFocus()) return Error{"no box has the keyboard: tap one first"};
    Input::get().textEntered(step.text(0));
    return std::nullopt;
}

// The tap is what gives the box the focus, and the focused widget, not the named node, is then
// emptied and filled.
Failure fill(Rig& rig, const Step& step) {
    if (Failure failure = press(rig, step.arguments[0], 0)) return failure;
    const Ref<EditBox> box = dynamic_cast<EditBox*>(Input::get().getFocus());
    if (!box) return Error{"that is no edit box"};
    // Backspace deletes what stands before the cursor, and the tap may have put that in the middle
    // of the text.
    Input::get().keyPressed(Key::End);
    // The number of presses is fixed before the first one, since the text shrinks as the loop
    // runs.
    for (std::size_t left = box->getText().size(); left > 0; --left) Input::get().keyPressed(Key::Backspace);
    Input::get().textEntered(step.text(1));
    // Without the focus, a later type step fails until a box is tapped again.
    Input::get().setFocus(nullptr);
    return std::nullopt;
}

// The key is captured by value, because the lambda lives on in the command table after this call.
Command keyCommand(Key key) {
    return {"", [key](Rig& rig, const Step&) {
                Input::get().keyPressed(key);
                rig.settle();
                return Failure();
            }};
}

Failure scroll(Rig& rig, const Step& step) {
    const std::string& path = step.arguments[0];
    // Every try scrolls again before it looks, so a node that turns up only while time passes is
    // still found. With several matches, one on the screen is enough.
    const auto isInView = [&path] {
        scrollTo(path);
        return std::ranges::any_of(findNodes(path), [](Node* node) { return isOnScreen(*node); });
    };
    if (!rig.passUntil(isInView)) return StepError{{"no list holds it"}, true};
    rig.settle();
    return std::nullopt;
}

}  // namespace

void addInputCommands(Commands& commands) {
    commands["tap"] = {"NODE|X,Y", [](Rig& rig, const Step& step) { return press(rig, step.arguments[0], 0); }};
    commands["hold"] = {"NODE|X,Y SECONDS", hold};
    commands["drag"] = {"NODE|X,Y NODE|X,Y", dragBetween};
    commands["scroll-to"] = {"NODE", scroll};
    commands["type"] = {"\"text\"", type};
    commands["fill"] = {"NODE \"text\"", fill};
    commands["enter"] = keyCommand(Key::Enter);
    commands["back"] = keyCommand(Key::Back);
}

}  // namespace zorvy::drive
