// What a script has the driver's own sandbox do.

#include "base/Files.h"
#include "tools/drive/Commands.h"
#include "tools/drive/LocalSockets.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/PeakTournament.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Recharge.h"
#include "tools/sandbox/servers/Content.h"

namespace zorvy::drive {
namespace {

using sandbox::Content;
using sandbox::GameServer;
using sandbox::Message;

using Action = std::function<Failure(Rig&, const Step&)>;

const Error kNoSandbox{"this step needs the driver's own sandbox, and so no --web-url"};

/// The action runs inside the sandbox. A client that is logged in is then given time to hear of it.
Command inSandbox(std::string usage, Action action) {
    return {std::move(usage), [action](Rig& rig, const Step& step) -> Failure {
                // Actions rely on this check: they use the sandbox's singletons and
                // `rig.sockets()`, which exists exactly when a sandbox has been started.
                if (!rig.sandbox()) return kNoSandbox;
                Failure failure;
                rig.sandbox()->change([&] { failure = action(rig, step); });
                // Frames visit the sandbox themselves, so this comes after `change` has returned.
                // Before the login there is no record, and no time passes; a script can thus
                // prepare the server first.
                if (rig.playerRecord()) rig.settle();
                return failure;
            }};
}

// For commands without arguments, hence the empty usage. Such an action cannot fail.
Command plainCommand(std::function<void(Rig&)> action) {
    return inSandbox("", [action](Rig& rig, const Step&) {
        action(rig);
        return Failure();
    });
}

// Takes one number from 0 to 100 million and drops its fraction, so 2.9 acts as 2. The range is
// checked before the conversion, because a double that does not fit an int has no defined result
// there.
Command numberCommand(std::string usage, std::function<void(Rig&, int)> action) {
    return inSandbox(std::move(usage), [action](Rig& rig, const Step& step) -> Failure {
        constexpr double kLargest = 1e8;
        const std::optional<double> number = step.number(0);
        if (!number || *number < 0 || *number > kLargest) return Error{"that is no number in range"};
        action(rig, static_cast<int>(*number));
        return std::nullopt;
    });
}

// Parses the step's type name and fields into a message and passes its ownership to the action. A
// message that does not parse is reported and the action is not run.
Command messageCommand(std::function<void(std::unique_ptr<Message>)> action) {
    return inSandbox("MESSAGE {fields}", [action](Rig&, const Step& step) -> Failure {
        auto message = sandbox::parseMessage(step.text(0), step.body);
        if (!message) return message.error();
        action(std::move(*message));
        return std::nullopt;
    });
}

// Handles the words from left to right and stops at the first that fails. What the earlier ones
// did stays: if the third reward does not parse, the first two have been given.
Command rewardsCommand(std::function<bool(const Reward&)> action) {
    return inSandbox("REWARD...", [action](Rig&, const Step& step) -> Failure {
        for (const std::string& word : step.arguments) {
            const Result<Reward> reward = sandbox::parseReward(word);
            if (!reward) return reward.error();
            if (!action(*reward)) return Error{"the player has less than " + word};
        }
        return std::nullopt;
    });
}

// Giving cannot fall short as paying can, so this returns true to fit `rewardsCommand`.
bool giveReward(const Reward& reward) {
    sandbox::give(reward);
    return true;
}

// The message serves twice: it selects the saved record to change, and it holds the values that
// are written over it.
void setSaved(std::unique_ptr<Message> changes) {
    sandbox::overwrite(sandbox::SavedState::get().record(*changes), *changes);
}

void setLevel(Rig&, int level) {
    sandbox::player().set_level(level);
    // Points gathered on the old level would otherwise count towards the next one.
    sandbox::player().set_exp(0);
}

// Ends up five seconds into the next day. At 36000 seconds into a day of 86400, the clock advances
// by 86400 + 5 - 36000 = 50405 seconds.
void skipToNextDay(Rig& rig) {
    constexpr int kPastMidnight = 5;
    rig.clock().advance(sandbox::startOfDay() + sandbox::kDay + kPastMidnight - sandbox::now());
}

void setGameServerDown(Rig& rig, bool down) {
    // The flag is set before the connection is dropped, so that a client that connects again at
    // once already finds the server down. Going up drops nothing.
    rig.sockets()->down = down;
    if (down) GameServer::get().dropConnection();
}

Failure setServerInfo(Rig&, const Step& step) {
    // The body comes without its outer braces, which are put back here: "a":1 becomes {"a":1}. The
    // text is stored without being parsed.
    sandbox::Web::get().serverInfoChanges = "{" + step.body + "}";
    return std::nullopt;
}

/// The bytes are a text, a file's, or a number of filler bytes.
Failure offerContent(Rig&, const Step& step) {
    std::string bytes = step.text(1);
    // Looks at the raw argument, because `text` no longer tells the two apart: "100" in quotes is
    // a text of three characters, while a bare 100 asks for 100 filler dots. Anything else bare is
    // the name of a file to read.
    if (!step.arguments[1].starts_with('"')) {
        const std::optional<double> size = step.number(1);
        const Result<std::string> read =
            size ? std::string(static_cast<std::size_t>(std::abs(*size)), '.') : readFile(bytes);
        if (!read) return read.error();
        bytes = *read;
    }
    const std::map<std::string, Content::Fault> faults{{"", Content::Fault::None},
                                                       {"corrupt", Content::Fault::Corrupt},
                                                       {"cut", Content::Fault::CutShort},
                                                       {"missing", Content::Fault::Missing}};
    // Checked before anything is stored, so a misspelt fault leaves the offered files as they
    // were. Without a third argument the text is empty, which stands for no fault.
    if (!faults.contains(step.text(2))) return Error{"there is no such fault"};
    // A second offer under the same name replaces the first, its fault included.
    Content::get().files[step.text(0)] = {bytes, faults.at(step.text(2))};
    return std::nullopt;
}

Failure setContentVersion(Rig&, const Step& step) {
    Content::get().version = step.text(0);
    return std::nullopt;
}

// Not wrapped in `inSandbox`, since it has to let frames pass while it waits, and each frame
// enters the sandbox itself. It therefore makes the check for a sandbox on its own.
Failure expectSent(Rig& rig, const Step& step) {
    if (!rig.sandbox()) return kNoSandbox;
    const auto expected = sandbox::parseMessage(step.text(0), step.body);
    if (!expected) return expected.error();
    std::unique_ptr<Message> request;
    const auto hasArrived = [&] {
        // Each look enters the sandbox only briefly. The request is taken out of the server's
        // keeping, so a later step that expects the same type needs another one.
        rig.sandbox()->visit([&] { request = GameServer::get().takeRequest(step.text(0)); });
        return request != nullptr;
    };
    if (!rig.passUntil(hasArrived)) return Error{"the client has not sent it"};
    const std::string sent = request->ShortDebugString();
    // Writes the expected fields over the request and sees whether its text changes, so fields
    // that the script leaves out are not compared. If { a: 1 b: 2 } was sent, expecting a: 1
    // changes nothing and passes, while a: 3 changes the text and fails with what was sent.
    sandbox::overwrite(*request, **expected);
    return request->ShortDebugString() == sent ? Failure() : Error{"the client sent { " + sent + " }"};
}

/// Switches an activity on for some days, with its parameters; ends it, or all of them; or leaves it that many
/// seconds.
Failure changeActivity(Rig&, const Step& step) {
    constexpr double kLargest = 1e8;
    const std::optional<double> group = step.number(0);
    const std::optional<double> amount = step.number(2);
    const std::string action = step.text(1);
    // Comes before the check of the type, because "all" is no number. It goes with "end" alone;
    // "all on" is refused below as no activity type.
    if (step.text(0) == "all" && action == "end") {
        sandbox::switchAllOff();
        return std::nullopt;
    }
    if (!group || *group < 1 || *group > kLargest) return Error{"that is no activity type"};
    // Handled before the amount is checked, since ending an activity takes none.
    if (action == "end") {
        sandbox::switchOff(static_cast<int>(*group));
        return std::nullopt;
    }
    // The amount is in days for "on" and in seconds for "left".
    if (!amount || *amount < 0 || *amount > kLargest) return Error{"that is no number in range"};
    if (action == "on") {
        sandbox::switchOn(static_cast<int>(*group), static_cast<int>(*amount), step.text(3));
    } else if (action == "left") {
        sandbox::setTimeLeft(static_cast<int>(*group), static_cast<int>(*amount));
    } else {
        return Error{"the action is on, end or left"};
    }
    return std::nullopt;
}

/// The peak tournament's stage and round, the seconds to its next time point (none when negative), and the player's
/// seat in its brackets (0 for none).
Failure setPeakTournament(Rig&, const Step& step) {
    constexpr double kLargest = 1e8;
    const std::optional<double> stage = step.number(0);
    if (!stage || *stage < 0 || *stage > 31) return Error{"that is no stage"};
    // Reads an optional argument, with a default when it is absent, no number or too large.
    // Negative values pass, as they have a meaning for the seconds. A step with stage 4 alone
    // calls `setPeakStage(4, 0, 600, -1)`.
    const auto given = [&](int i, int otherwise) {
        // The count of arguments is checked first, so `number` is not asked for one that the step
        // does not have.
        const std::optional<double> value =
            step.arguments.size() > static_cast<std::size_t>(i) ? step.number(i) : std::nullopt;
        return value && std::abs(*value) <= kLargest ? static_cast<int>(*value) : otherwise;
    };
    sandbox::setPeakStage(static_cast<int>(*stage), given(1, 0), given(2, 600), given(3, -1));
    return std::nullopt;
}

}  // namespace

// Enters each command under the words that a script writes. The helper chosen decides how its
// arguments are read, and all but "expect-sent" act through `inSandbox`, with its check and its
// time to settle.
void addSandboxCommands(Commands& commands) {
    commands["push"] = messageCommand([](auto message) { GameServer::get().sendAsIs(*message); });
    commands["expect-sent"] = {"REQUEST {fields}", expectSent};
    commands["sandbox next-reply"] = messageCommand([](auto reply) { GameServer::get().forceReply(std::move(reply)); });

    commands["sandbox set"] = messageCommand(setSaved);
    commands["sandbox give"] = rewardsCommand(giveReward);
    // `pay` returns false when the player has too little, which `rewardsCommand` turns into the
    // step's error.
    commands["sandbox take"] = rewardsCommand(sandbox::pay);
    commands["sandbox level"] = numberCommand("LEVEL", setLevel);
    commands["sandbox exp"] = numberCommand("POINTS", [](Rig&, int points) { sandbox::gainExperience(points); });
    commands["sandbox recharge"] = numberCommand("PRODUCT", [](Rig&, int product) { sandbox::recharge(product); });

    commands["sandbox activity"] =
        inSandbox("TYPE on DAYS [\"para\"] | TYPE end | all end | TYPE left SECONDS", changeActivity);
    commands["sandbox peak"] = inSandbox("STAGE [ROUND [SECONDS [SEAT]]]", setPeakTournament);
    // Moves the clock in one leap, with no frames in between; the frames that follow find the new
    // time.
    commands["sandbox skip"] = numberCommand("SECONDS", [](Rig& rig, int seconds) { rig.clock().advance(seconds); });
    commands["sandbox next-day"] = plainCommand(skipToNextDay);

    commands["sandbox web-down"] = plainCommand([](Rig&) { sandbox::Web::get().down = true; });
    commands["sandbox web-up"] = plainCommand([](Rig&) { sandbox::Web::get().down = false; });
    commands["sandbox game-down"] = plainCommand([](Rig& rig) { setGameServerDown(rig, true); });
    commands["sandbox game-up"] = plainCommand([](Rig& rig) { setGameServerDown(rig, false); });
    commands["sandbox drop"] = plainCommand([](Rig&) { GameServer::get().dropConnection(); });

    commands["sandbox server-info"] = inSandbox("{json}", setServerInfo);
    commands["sandbox content"] = inSandbox("NAME \"text\"|FILE|SIZE [corrupt|cut|missing]", offerContent);
    commands["sandbox content-version"] = inSandbox("VERSION", setContentVersion);
    // Removes the offered files with their faults, but leaves the content version as it was set.
    commands["sandbox content-clear"] = plainCommand([](Rig&) { Content::get().files.clear(); });
}

}  // namespace zorvy::drive
