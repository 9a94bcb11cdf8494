/*
 * Adds the starting player and the starting time to a command line. Each function ties its option
 * to a variable of the caller, which has to live until parsing is over and keeps its value when
 * the option is absent.
 */
#pragma once

// The options that the sandbox and the driver share.

#include <CLI/CLI.hpp>
#include <optional>

#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/core/Calendar.h"

namespace zorvy::sandbox {

inline void addPlayerOption(CLI::App& app, PlayerKind& kind) {
    const auto take = [&kind](const std::string& name) {
        // IsMember below admits two names, so anything but "new" is "veteran".
        kind = name == "new" ? PlayerKind::New : PlayerKind::Veteran;
    };
    app.add_option_function<std::string>("--player", take, "Whom the sandbox starts with, unless it has a saved player")
        ->check(CLI::IsMember({"new", "veteran"}));
}

inline void addClockOption(CLI::App& app, std::optional<int>& time) {
    const auto take = [&time](const std::string& text) {
        time = parseTime(text);
        // CLI11 reports this like its own errors.
        if (!time) throw CLI::ValidationError("--clock", "takes a time such as \"2017-11-15 10:00\"");
    };
    app.add_option_function<std::string>("--clock", take, "The time to start at, in the server's zone (UTC+8)")
        ->type_name("\"YYYY-MM-DD HH:MM\"");
}

}  // namespace zorvy::sandbox
