/*
 * Reads the command line into the sandbox's options, starts the sandbox on a clock that may be
 * shifted, prints its web address and then polls it without end. A failed start is logged and ends
 * the program with a failure code.
 */
#include "base/Clock.h"
#include "base/Log.h"
#include "tools/sandbox/CommandLine.h"

namespace {

constexpr int kPollMilliseconds = 20;

/// The system's clock, moved so that it starts at a chosen time.
class ShiftedClock : public zorvy::Clock {
public:
    // The shift is fixed once, so time runs on from the chosen start: with a start of 1000 and a
    // real time of 400 it stays 600.
    explicit ShiftedClock(std::optional<int> start) : shift_(start ? *start - Clock::now() : 0) {}

    double now() const override { return Clock::now() + shift_; }

private:
    double shift_;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace zorvy::sandbox;
    SandboxOptions options;
    std::optional<int> startTime;

    CLI::App app("Stands in for Zorvy's servers on this machine, and prints the address to give to zorvy --web-url.");
    addPlayerOption(app, options.player);
    app.add_option("--data-dir", options.dataFolder,
                   "Where the player is saved; its folder \"content\" is the hot update");
    addClockOption(app, startTime);
    app.add_option("--port", options.port, "The web server's port, in the place of a free one")
        ->check(CLI::Range(1, 65535));
    CLI11_PARSE(app, argc, argv);

    ShiftedClock clock(startTime);
    options.clock = &clock;
    auto sandbox = Sandbox::start(options);
    if (!sandbox) {
        zorvy::logError("zorvy-sandbox: {}", sandbox.error().message);
        return EXIT_FAILURE;
    }
    fmt::print("{}\n", (*sandbox)->webUrl());
    // The loop below never returns, so without this flush a program reading through a pipe could
    // wait for the address forever.
    std::fflush(stdout);
    // Every change is saved as it happens, so any signal may end the program.
    for (;;) (*sandbox)->poll(kPollMilliseconds);
}
