#pragma once

#include <fmt/format.h>

#include "base/Log.h"
#include "core/Config.h"
#include "core/DebugConsole.h"

namespace zorvy {

/// In a debug build, writes a line about a message to the log and to the debug console's message list.
template <class... Args>
void traceMessage(fmt::format_string<Args...> format, Args&&... args) {
    if (!Config::get().Debug) return;
    const std::string line = fmt::format(format, std::forward<Args>(args)...);
    logDebug("{}", line);
    DebugConsole::get().xMsg(DebugConsole::kLogLevel, line);
}

}  // namespace zorvy
