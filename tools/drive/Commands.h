#pragma once

// The verbs of a script. Each file of commands adds its own to the one table.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "tools/drive/Rig.h"
#include "tools/drive/Script.h"

namespace zorvy::drive {

/// Why a step failed.
struct StepError : Error {
    StepError(Error error, bool missed = false) : Error(std::move(error)), missed(missed) {}

    /// What the step was to tap or wait for was not to be seen, or not to be reached.
    bool missed;
};

/// Why a step failed; nothing when it succeeded.
using Failure = std::optional<StepError>;

struct Command {
    /// Its arguments, for the help: words in [brackets] may be left out, and a {body} does not count.
    std::string usage;
    std::function<Failure(Rig&, const Step&)> run;
};

using Commands = std::map<std::string, Command>;

void addInputCommands(Commands& commands);
void addCheckCommands(Commands& commands);
void addFlowCommands(Commands& commands);
void addSandboxCommands(Commands& commands);
void addGuideCommand(Commands& commands);
void addMonkeyCommands(Commands& commands);
void addHostileCommands(Commands& commands);
void addLookCommands(Commands& commands);

Commands allCommands();

/// Finds the step's verb, checks the number of its arguments and runs it.
Failure runStep(const Commands& commands, Rig& rig, const Step& step);
/// Runs the steps between a step's braces, up to the first that fails or until `isOver`.
Failure runBody(Rig& rig, const Step& step, const std::function<bool()>& isOver = {});

}  // namespace zorvy::drive
