#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Run.h"
#include "base/Signal.h"

namespace zorvy {

/// Sends the lines of the Log to the console, the debug console and the log file, as the build settings choose.
class LogHelper : public Service<LogHelper> {
public:
    enum class FileMode { Append, Replace };

    virtual ~LogHelper() = default;

    /// Chooses the route, once for the run. A release build writes nothing but programming errors.
    void setLog();
    static std::filesystem::path logFile();

    /// A warning through the route; where that includes the console, also a line of this file of the writable folder.
    void logF(std::string_view text, std::string_view file, FileMode mode = FileMode::Append);
    /// A warning to the console and to that file, whatever the route.
    void logFF(std::string_view text, std::string_view file, FileMode mode = FileMode::Append);

protected:
    virtual void print(LogLevel level, std::string_view line);

private:
    void route(LogLevel level, std::string_view text);
    void writeToConsole(LogLevel level, std::string_view text);
    void writeToLogFile(std::string_view text);

    bool toConsole_ = false;
    bool toFile_ = false;
    bool fileStarted_ = false;
    Subscription lines_;
};

}  // namespace zorvy
