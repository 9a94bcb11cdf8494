/*
 * Runs a driver script from the command line and turns the outcome into an exit code. Options are
 * gathered from both the command line and the script's first line, then the script is played step
 * by step on a rig, with optional gallery, sweep and overlap checks around the steps. Failures are
 * printed under the step in which they came up. Success needs a run without failures or
 * programming errors, no overlap found and no look that failed.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

#include "app/FrameSizeOption.h"
#include "app/RoleCreationOption.h"
#include "base/Files.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Extremes.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Looks.h"
#include "tools/drive/Overlaps.h"
#include "tools/drive/Recovery.h"
#include "tools/drive/SceneView.h"
#include "tools/sandbox/CommandLine.h"

namespace zorvy::drive {
namespace {

// Filled by two parsers in turn, so a member keeps its value when a later parse does not mention
// its option.
struct Options {
    RigOptions rig;
    std::string script;
    std::filesystem::path gallery;
    ExtremesOptions extremes;
    LookOptions looks;
    std::filesystem::path overlaps;
};

// Called for two separate parsers that write to the same Options. The script's name is not
// declared here, because the first line of a script may not give one.
void declareOptions(CLI::App& app, Options& options) {
    sandbox::addPlayerOption(app, options.rig.player);
    sandbox::addClockOption(app, options.rig.startTime);
    app.add_option("--device-zone", options.rig.deviceZone, "Hours that the device's clock is ahead of UTC")
        ->check(CLI::Range(-12, 14));
    app.add_option("--web-url", options.rig.webUrl, "A running server, in the place of the driver's own sandbox");
    addFrameSizeOption(app, options.rig.size);
    app.add_option("--data-dir", options.rig.dataFolder, "Keeps the client's and the sandbox's state between runs");
    app.add_option("--fps", options.rig.framesPerSecond, "Fewer frames a second make a long run cheaper")
        ->check(CLI::Range(1, 240));
    app.add_option("--settle", options.rig.settleSeconds,
                   "Seconds of game time after a tap, a drag or a push; less lets a shot catch what it starts")
        ->check(CLI::Range(0.0, 5.0));
    app.add_option("--gallery", options.gallery, "Saves a screenshot of each screen on the way to this folder");
    app.add_option("--extremes", options.extremes.folder,
                   "Sweeps each new screen with the server's integers at their extremes; the folder marks the swept");
    app.add_option("--looks", options.looks.references,
                   "Holds each look against the picture of its name in this folder (the script's references/)");
    app.add_option("--look-out", options.looks.out, "Leaves each look's shot here, and a failure's pictures (looks/)");
    app.add_option("--look-earlier", options.looks.earlier,
                   "Holds each look against its shot from an earlier launch, left in this folder");
    app.add_option("--overlaps", options.overlaps,
                   "Fails where two things that a player reads or taps stand on each other, short of those that this "
                   "file allows");
    app.add_flag("--renew-looks", options.looks.renew, "Shoots the looks and holds them against no reference");
    app.add_flag("--own-accounts", options.rig.ownAccounts, "Log in with the game's own accounts, not a channel's");
    addRoleCreationOption(app, options.rig.roleCreation);
    app.add_flag("--debug", options.rig.debug, "Run a debug build, which prints its log");
    app.add_flag("--keep-going", options.rig.keepGoing, "Go on after a programming error, and fail at the end");
}

std::string describeCommands(const Commands& commands) {
    std::string text = "Steps, one a line (docs/testing.md explains them):\n";
    for (const auto& [verb, command] : commands) text += fmt::format("  {} {}\n", verb, command.usage);
    return text;
}

// Parse errors begin with their line number, so putting the name before them gives `shop.txt:3: a
// quote is not closed`, or `-:3: ...` for the standard input.
Result<Script> readScript(const std::string& name) {
    std::ostringstream input;
    if (name == "-") input << std::cin.rdbuf();
    const Result<std::string> text = name == "-" ? input.str() : readFile(name);
    if (!text) return text.error();
    Result<Script> script = parseScript(*text);
    if (!script) return Error{name + ":" + script.error().message};
    return script;
}

// Plays the steps in order and returns false if one of them failed or left an error behind.
// `overlaps` may be null, which means that nobody watches for them.
bool runScript(const Commands& commands, Rig& rig, const Script& script, const Options& options,
               OverlapWatch* overlaps) {
    bool clean = true;
    // Once the server's messages have been scrambled, the models may hold wild values for the rest of the journey,
    // which no player would see: such pictures stay out of the gallery.
    bool scrambled = false;
    StepPlayer player(commands, rig);
    for (std::size_t index = 0; index < script.steps.size(); ++index) {
        const Step& step = script.steps[index];
        // Taken before the step plays, so that the sweep can tell what was heard during this step
        // from what came earlier.
        const long heardBefore = rig.heardCount();
        // Set before the step plays and never reset, so the scrambling step itself is already left
        // out of the gallery, the sweep and the overlap watch.
        scrambled = scrambled || StepPlayer::scrambles(step);
        if (overlaps) {
            overlaps->setOn(!scrambled);
            overlaps->startStep(fmt::format("{}:{}: {}", options.script, step.line, step.describe()));
        }
        Failure failure = player.play(script.steps, index);
        // A picture that cannot be added counts as a failure of the step, and so ends the run.
        if (!failure && !scrambled && !options.gallery.empty()) failure = addToGallery(rig, options.gallery);
        // A copy of the driver sweeps, so the journey may go on after a screen that failed, to sweep the next.
        Failure swept;
        if (!failure && !scrambled && !options.extremes.folder.empty()) {
            swept = sweepNewScreen(rig, options.extremes, heardBefore);
        }
        const std::vector<std::string> errors = rig.takeErrors();
        if (!failure && !swept && errors.empty()) continue;

        clean = false;
        // Puts the step's own output before the report when both streams go to the same place.
        std::fflush(stdout);
        fmt::print(stderr, "{}:{}: {}\n", options.script, step.line, step.describe());
        for (const std::string& error : errors) fmt::print(stderr, "  programming error: {}\n", error);
        if (failure) fmt::print(stderr, "  failed: {}\n", failure->message);
        if (swept) fmt::print(stderr, "  failed: {}\n", swept->message);
        fmt::print(stderr, "  screens: {}\n", rig.hasQuit() ? "the game has ended" : describeScreens());
        // A failed step ends the run. A failed sweep does not, even if errors came with it; errors
        // alone end it unless --keep-going is set. In each case the result stays false.
        if (failure || (!swept && !options.rig.keepGoing)) break;
    }
    return clean;
}

int fail(const Error& error) {
    fmt::print(stderr, "zorvy-drive: {}\n", error.message);
    return EXIT_FAILURE;
}

// The order matters: options, script, looks and allowed overlaps are settled before the rig
// starts, so a mistake in them is reported without starting the client.
int run(int argc, char** argv) {
    const Commands commands = allCommands();
    Options options;
    CLI::App app("Plays a script against Zorvy's real client, with no display and on a virtual clock.");
    declareOptions(app, options);
    app.add_option("script", options.script, "The script's file, or - for the standard input")->required();
    app.footer(describeCommands(commands));
    // The macro returns from this function on a bad option and also after --help. This first pass
    // is needed to learn which script to read.
    CLI11_PARSE(app, argc, argv);

    const Result<Script> script = readScript(options.script);
    if (!script) return fail(script.error());
    // The script's own options come first, and the command line's then replace them.
    CLI::App firstLine;
    // With --fps 20 in the script and --fps 10 on the command line, the passes set 10, 20 and 10
    // again. Without the command line's option the 20 stays.
    declareOptions(firstLine, options);
    // The false says that the text holds no program name; otherwise its first word would be taken
    // for one.
    CLI11_PARSE(firstLine, script->options, false);
    CLI11_PARSE(app, argc, argv);

    // Waits for the last parse, as the default depends on the script's path: `journeys/shop.txt`
    // gives `journeys/references`. For the standard input the parent is empty, which gives
    // `references` in the working folder.
    if (options.looks.references.empty()) {
        options.looks.references = std::filesystem::path(options.script).parent_path() / "references";
    }
    if (options.looks.out.empty()) options.looks.out = "looks";
    setLookOptions(options.looks);

    std::vector<AllowedOverlap> allowed;
    if (!options.overlaps.empty()) {
        Result<std::vector<AllowedOverlap>> read = readAllowedOverlaps(options.overlaps);
        if (!read) return fail(read.error());
        allowed = std::move(*read);
    }
    const auto rig = Rig::start(options.rig);
    if (!rig) return fail(rig.error());
    // Declared after the rig, so that it is destroyed before the rig it was built on. It stays
    // null without --overlaps.
    std::unique_ptr<OverlapWatch> overlaps;
    if (!options.overlaps.empty()) overlaps = std::make_unique<OverlapWatch>(**rig, std::move(allowed));
    const bool clean = runScript(commands, **rig, *script, options, overlaps.get());
    const bool overlapping = overlaps && overlaps->found();
    if (overlapping)
        fmt::print(stderr, "zorvy-drive: things stand on each other; docs/testing.md tells how to read it\n");
    // Each check can fail the run by itself: a script that plays to its end still fails on an
    // overlap or a look.
    return clean && !overlapping && !anyLookFailed() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace zorvy::drive

int main(int argc, char** argv) {
    return zorvy::drive::run(argc, argv);
}
