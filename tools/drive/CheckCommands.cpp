// Waiting for things, checking them and looking at them.

#include <google/protobuf/text_format.h>

#include "base/Files.h"
#include "core/LogHelper.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "protocol/player.pb.h"
#include "tools/drive/Commands.h"
#include "tools/drive/SceneView.h"
#include "tools/sandbox/core/Holdings.h"

namespace zorvy::drive {
namespace {

// In seconds. The two waiting verbs use it, while the expecting ones give up after the rig's own
// patience.
constexpr double kLongestWait = 300;

// Keeps the order of findNodes, so a caller that takes the front gets the first match that is on
// the screen.
std::vector<Node*> findOnScreen(const std::string& path) {
    std::vector<Node*> found = findNodes(path);
    std::erase_if(found, [](Node* node) { return !isOnScreen(*node); });
    return found;
}

// Puts the texts of all matching nodes into one list. It is empty when no match is on the screen.
std::vector<std::string> textsAt(const std::string& path) {
    std::vector<std::string> texts;
    for (Node* node : findOnScreen(path)) std::ranges::copy(textsOf(*node), std::back_inserter(texts));
    return texts;
}

/// A node alone must be on the screen. With a text after it, it or a label in it must show exactly that.
bool isMet(const Step& step) {
    if (step.arguments.size() == 1) return !findOnScreen(step.arguments[0]).empty();
    return std::ranges::count(textsAt(step.arguments[0]), step.text(1)) > 0;
}

// Once the time is up, the texts are read afresh for the message. Labels with 5 and Max give: it
// shows "5", "Max".
Failure await(Rig& rig, const Step& step, double seconds) {
    if (rig.passUntil([&step] { return isMet(step); }, seconds)) return std::nullopt;
    const std::vector<std::string> texts = textsAt(step.arguments[0]);
    return Error{texts.empty() ? "it is not shown" : fmt::format("it shows \"{}\"", fmt::join(texts, "\", \""))};
}

// The failure counts as missed only when no matching node is on the screen. A node that is there
// with another text is a plain failure.
Failure waitFor(Rig& rig, const Step& step) {
    if (Failure failure = await(rig, step, kLongestWait)) {
        return StepError{*failure, findOnScreen(step.arguments[0]).empty()};
    }
    rig.settle();
    return std::nullopt;
}

// An empty Failure means success. The condition is worked out before the call, so a wait passed in
// here has already ended.
Failure failUnless(bool condition, const char* reason) {
    return condition ? Failure() : Error{reason};
}

// Passes once the condition is found unmet; it does not watch whether the node comes back. With a
// text given, the node may stay as long as it shows something else.
Failure expectNot(Rig& rig, const Step& step) {
    return failUnless(rig.passUntil([&step] { return !isMet(step); }), "it is still shown");
}

/// A check box or tab that is on the screen shows itself chosen, or not.
Command selectedCommand(bool selected) {
    // `selected` is captured by value, since the command stays in the table long after this
    // function has returned.
    return {"NODE", [selected](Rig& rig, const Step& step) {
                const auto isAsExpected = [&] {
                    // One fitting button among the matches is enough. Nodes that are no Button
                    // never fit, so even expect-not-selected needs a button on the screen.
                    return std::ranges::any_of(findOnScreen(step.arguments[0]), [&](Node* node) {
                        const auto* button = dynamic_cast<const Button*>(node);
                        return button && button->isSelected() == selected;
                    });
                };
                return failUnless(rig.passUntil(isAsExpected), selected ? "it is not chosen" : "it is chosen");
            }};
}

// The argument is the class of a screen, not the path of a node as in the other checks.
Command closedCommand(double seconds) {
    return {"CLASS", [seconds](Rig& rig, const Step& step) {
                const auto isClosed = [&step] { return !isScreenOpen(step.arguments[0]); };
                return failUnless(rig.passUntil(isClosed, seconds), "it is still open");
            }};
}

Failure expectQuit(Rig& rig, const Step&) {
    return failUnless(rig.passUntil([&rig] { return rig.hasQuit(); }), "the game is still running");
}

/// The logged lines, the log file and the screen's texts hold no credential of the session. Those named must have
/// been sent.
Failure expectNoCredential(Rig& rig, const Step& step) {
    // The names are checked before the search, because a credential that was never sent could not
    // turn up anywhere and the step would prove nothing. Without names, the search covers whatever
    // has been sent.
    const std::vector<Rig::Credential> credentials = rig.credentials();
    for (const std::string& name : step.arguments) {
        if (std::ranges::find(credentials, name, &Rig::Credential::first) == credentials.end()) {
            return Error{fmt::format("no {} has been sent", name)};
        }
    }
    std::string seen = rig.log();
    if (const Result<std::string> file = readFile(LogHelper::logFile())) seen += *file;
    // The line break keeps two neighbouring texts from running together into a match that nobody
    // sees.
    for (const std::string& text : textsOf(Director::get().getScene())) seen.append(text).push_back('\n');
    for (const auto& [name, value] : credentials) {
        // The message gives the name and not the value, so that the failure does not itself print
        // the credential.
        if (seen.find(value) != std::string::npos) return Error{fmt::format("the {} is to be seen", name)};
    }
    return std::nullopt;
}

/// The picture of the node has that colour in its middle, or with `shown` false another.
Command colourCommand(bool shown) {
    return {"NODE RRGGBB", [shown](Rig& rig, const Step& step) -> Failure {
                const std::optional<Color> expected = Color::fromHex(step.text(1));
                if (!expected) return Error{"that is no colour"};
                // Looks only at the first match on the screen. Nothing comes back when there is
                // none or when it is no Sprite.
                const auto colour = [&step]() -> std::optional<Color> {
                    const std::vector<Node*> found = findOnScreen(step.arguments[0]);
                    const auto* sprite = found.empty() ? nullptr : dynamic_cast<const Sprite*>(found.front());
                    if (!sprite) return std::nullopt;
                    return sprite->getPixel(sprite->getContentSize().center());
                };
                // A colour must be there in both cases, so a missing picture does not pass as
                // another colour. With FF0000 expected, 00FF00 seen and `shown` false, the
                // comparison is false == false, and the step succeeds.
                if (rig.passUntil([&] { return colour() && (*colour() == *expected) == shown; })) return std::nullopt;
                if (!colour()) return Error{"no picture of that name is shown"};
                const Color seen = *colour();
                // Written like the argument, so that it can be compared with the script: 255, 128,
                // 0 becomes FF8000.
                return Error{fmt::format("its middle is {:02X}{:02X}{:02X}", seen.r, seen.g, seen.b)};
            }};
}

// Looks once at the log as it is now, without letting time pass.
Failure expectNotLogged(Rig& rig, const Step& step) {
    return failUnless(rig.log().find(step.text(0)) == std::string::npos, "it is in the log");
}

/// A field of the player's record as the client last heard it, or a holding such as "Item:1005" as the sandbox has it.
Result<std::string> readFigure(Rig& rig, const std::string& name) {
    // A field of the record goes before a holding: the name is parsed as a holding only when the
    // record's type has no such field.
    std::string value;
    if (const auto* field = pb::DseUserData::descriptor()->FindFieldByName(name)) {
        const pb::DseUserData* record = rig.playerRecord();
        if (!record) return Error{"no player is logged in"};
        // Strings are taken as they are, since the text format would put them in quotes and escape
        // characters, and expectPlayer compares the exact text.
        if (field->cpp_type() == field->CPPTYPE_STRING) return record->GetReflection()->GetString(*record, field);
        // The index -1 is what protobuf wants for a field that is not repeated.
        google::protobuf::TextFormat::PrintFieldValueToString(*record, field, -1, &value);
        return value;
    }
    const Result<Reward> thing = sandbox::parseReward(name);
    if (!thing || !rig.sandbox()) return Error{name + " is no field of DseUserData and no holding of the sandbox"};
    rig.sandbox()->visit([&] { value = std::to_string(sandbox::holding(thing->type, thing->id)); });
    return value;
}

// Remembering a name again replaces its old value. When a figure cannot be read, those before it
// in the step stay remembered.
Failure remember(Rig& rig, const Step& step) {
    for (const std::string& name : step.arguments) {
        const Result<std::string> value = readFigure(rig, name);
        if (!value) return value.error();
        rig.remembered[name] = *value;
    }
    return std::nullopt;
}

// A sign in front always means a change: -5 is five less than remembered, not the value minus
// five.
bool isRelative(const std::string& expected) {
    return expected.starts_with('+') || expected.starts_with('-') || expected == "up" || expected == "down";
}

// A text that is no number counts as 0. From 100 to 70 the change is -30, which fits `down`. An
// expected value that cannot be parsed equals no change.
bool fitsChange(const std::string& before, const std::string& now, const std::string& expected) {
    const double change = parseNumber(now).value_or(0) - parseNumber(before).value_or(0);
    return expected == "up" ? change > 0 : expected == "down" ? change < 0 : parseNumber(expected) == change;
}

Failure expectPlayer(Rig& rig, const Step& step) {
    const std::string& name = step.arguments[0];
    const bool relative = isRelative(step.arguments[1]);
    // Without this check, the [] lookups below would add an empty entry, and the change would be
    // counted from 0.
    if (relative && !rig.remembered.contains(name)) return Error{"it has not been remembered"};
    // A figure that cannot be read yet only counts as not fitting, so the wait goes on. An
    // absolute value is compared as text: 05 does not match 5. The remembered value stays, so
    // later steps measure from the same point.
    const auto fits = [&] {
        const Result<std::string> value = readFigure(rig, name);
        return value && (relative ? fitsChange(rig.remembered[name], *value, step.text(1)) : *value == step.text(1));
    };
    if (rig.passUntil(fits)) return std::nullopt;
    const Result<std::string> value = readFigure(rig, name);
    if (!value) return value.error();
    return Error{relative ? fmt::format("it went from {} to {}", rig.remembered[name], *value) : "it is " + *value};
}

Failure printTree(Rig&, const Step& step) {
    // Uses findNodes without the screen filter, so a node that is off the screen can be printed
    // too. Of several matches only the first is printed.
    const std::vector<Node*> roots =
        step.arguments.empty() ? std::vector{&Director::get().getScene()} : findNodes(step.arguments[0]);
    if (roots.empty()) return Error{"it is not shown"};
    fmt::print("{}", describeTree(*roots.front()));
    return std::nullopt;
}

Failure film(Rig& rig, const Step& step) {
    return rig.film(step.arguments.empty() ? std::filesystem::path() : std::filesystem::path(step.text(0)));
}

}  // namespace

// The usages are more than help: runStep counts their words to check a step's arguments, so
// rewording one can change what is accepted.
void addCheckCommands(Commands& commands) {
    const std::string condition = "NODE [\"text\"]";
    commands["wait"] = {condition, waitFor};
    commands["wait-closed"] = closedCommand(kLongestWait);
    commands["expect"] = {condition, [](Rig& rig, const Step& step) { return await(rig, step, Rig::kPatience); }};
    commands["expect-not"] = {condition, expectNot};
    commands["expect-closed"] = closedCommand(Rig::kPatience);
    commands["expect-selected"] = selectedCommand(true);
    commands["expect-not-selected"] = selectedCommand(false);
    commands["expect-quit"] = {"", expectQuit};
    commands["expect-not-logged"] = {"\"text\"", expectNotLogged};
    commands["expect-no-credential"] = {"[NAME...]", expectNoCredential};
    commands["expect-colour"] = colourCommand(true);
    commands["expect-not-colour"] = colourCommand(false);
    commands["remember"] = {"FIGURE...", remember};
    // The choices stand without spaces between them, so they count as one word and the step takes
    // exactly two arguments. Spaces around the bars would make them separate forms.
    commands["expect-player"] = {"FIGURE VALUE|+N|-N|up|down", expectPlayer};
    commands["tree"] = {"[NODE]", printTree};
    commands["film"] = {"[FOLDER]", film};
    commands["shot"] = {"FILE.png", [](Rig& rig, const Step& step) { return rig.camera().save(step.text(0)); }};
}

}  // namespace zorvy::drive
