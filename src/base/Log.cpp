/*
 * Sends a line to the listeners of the current Run's log, or falls back to the standard error.
 */
#include "base/Log.h"

namespace zorvy {

void Log::write(LogLevel level, std::string_view line) {
    Run* run = Run::currentOrNull();
    Log* log = run ? run->find<Log>() : nullptr;
    if (log && !log->lines.empty()) {
        log->lines.emit(level, line);
    } else if (level >= LogLevel::Warning) {
        // Lines below Warning are dropped when nobody listens.
        fmt::print(stderr, "{}\n", line);
    }
}

void Log::write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Formats first, even if the line is then dropped.
    write(level, fmt::vformat(format, args));
}

}  // namespace zorvy
