/*
 * Reads the command line into a ClientOptions, opens the desktop window at the chosen size and
 * moves both into a Client, whose play() is the last thing main runs.
 */
#include <CLI/CLI.hpp>

#include "app/Client.h"
#include "app/FrameSizeOption.h"
#include "app/RoleCreationOption.h"
#include "base/Log.h"
#include "core/Config.h"
#include "host/desktop/DesktopWindow.h"

int main(int argc, char** argv) {
    using namespace zorvy;
    const Config build;
    ClientOptions options{.size = {static_cast<int>(build.FrameSize.width), static_cast<int>(build.FrameSize.height)}};

    CLI::App app("Zorvy, a naval-war strategy game.");
    // default_str sets only what the help text prints. Without the flag, options.webUrl keeps the
    // value ClientOptions gave it.
    app.add_option("--web-url", options.webUrl, "The web server's base address")->default_str(build.webUrl);
    app.add_option("--data-dir", options.dataFolder, "Where settings and downloads are kept");
    addFrameSizeOption(app, options.size);
    app.add_flag("--debug", options.debug, "Write the log, and offer the debug console");
    app.add_flag("--own-accounts", options.ownAccounts, "Log in with the game's own accounts, not a channel's");
    addRoleCreationOption(app, options.roleCreation);
    // The macro returns from main on a bad option or on --help, so no window opens in those cases.
    CLI11_PARSE(app, argc, argv);

    // The game's own name, which the window's caption shows to the player.
    auto window = DesktopWindow::open({.title = "Quorvant", .size = options.size});
    if (!window) {
        logError("Zorvy cannot open its window: {}", window.error().message);
        return EXIT_FAILURE;
    }
    Client(std::move(options), std::move(*window)).play();
}
