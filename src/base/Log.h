#pragma once

#include <fmt/format.h>

#include <string_view>

#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

enum class LogLevel { Debug, Info, Warning, Error, ProgrammingError };

/// Where every layer writes its log lines. With nobody listening, warnings and errors go to the standard error.
class Log : public Service<Log> {
public:
    /// Safe on any thread and with no Run.
    static void write(LogLevel level, std::string_view line);
    static void write(LogLevel level, fmt::string_view format, fmt::format_args args);

    Signal<LogLevel, std::string_view> lines;
};

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Reports a mistake of ours, such as a missing node, picture, text or route. It fails any test or driver run; the
/// game logs it and the caller carries on as well as it can.
template <class... Args>
void programmingError(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(LogLevel::ProgrammingError, format, fmt::make_format_args(args...));
}

}  // namespace zorvy
