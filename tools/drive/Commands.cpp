/*
 * Builds the table of verbs and runs steps against it. A step passes through runStep, which joins
 * a two-word sandbox verb, looks it up, checks the argument count against the usage and calls the
 * command. A command with a body can hand it to runBody, which parses it and sends each inner step
 * through runStep again.
 */
#include "tools/drive/Commands.h"

#include "tools/drive/Extremes.h"

namespace zorvy::drive {
namespace {

/// A usage may offer forms apart, as in `TYPE on DAYS | TYPE end`; the step must fit one of them.
bool fitsUsage(const Step& step, const std::string& usage) {
    std::size_t fewest = 0;
    std::size_t most = 0;
    // The added bar closes the last form, as a form is only checked at a bar. `NODE ["text"]`
    // takes one or two arguments, `FIGURE...` one or more.
    for (const std::string& word : splitOutsideQuotes(usage + " |", ' ')) {
        if (word == "|") {
            if (step.arguments.size() >= fewest && step.arguments.size() <= most) return true;
            fewest = most = 0;
            continue;
        }
        if (word.empty() || word.starts_with('{')) continue;
        if (!word.starts_with('[')) ++fewest;
        // SIZE_MAX stands for no limit and must stay as it is, since adding one would wrap it to
        // 0.
        most = most == SIZE_MAX || word.find("...") != std::string::npos ? SIZE_MAX : most + 1;
    }
    return false;
}

/// The verbs of the sandbox are of two words.
Step withWholeVerb(Step step) {
    if (step.verb == "sandbox" && !step.arguments.empty()) {
        step.verb += " " + step.arguments.front();
        step.arguments.erase(step.arguments.begin());
    }
    return step;
}

}  // namespace

Commands allCommands() {
    Commands commands;
    addInputCommands(commands);
    addCheckCommands(commands);
    addFlowCommands(commands);
    addSandboxCommands(commands);
    addGuideCommand(commands);
    addMonkeyCommands(commands);
    addHostileCommands(commands);
    addLookCommands(commands);
    addExtremesCommand(commands);
    return commands;
}

Failure runStep(const Commands& commands, Rig& rig, const Step& written) {
    const Step step = withWholeVerb(written);
    const auto found = commands.find(step.verb);
    if (found == commands.end()) return Error{"there is no such step; see --help"};
    const Command& command = found->second;
    if (!fitsUsage(step, command.usage)) return Error{fmt::format("it is written: {} {}", step.verb, command.usage)};
    return command.run(rig, step);
}

Failure runBody(Rig& rig, const Step& step, const std::function<bool()>& isOver) {
    const Result<Script> body = parseScript(step.body);
    if (!body) return body.error();
    const Commands commands = allCommands();
    for (const Step& inner : body->steps) {
        const Failure failure = runStep(commands, rig, inner);
        // Asked before the failure is looked at, so a step that fails as the end comes does not
        // fail the body.
        if (isOver && isOver()) break;
        // Puts the inner step before its message and passes `missed` on, so that the outer step
        // can still tell the two kinds of failure apart.
        if (failure) return StepError{{fmt::format("{}: {}", inner.describe(), failure->message)}, failure->missed};
    }
    return std::nullopt;
}

}  // namespace zorvy::drive
