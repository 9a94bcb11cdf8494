/*
 * Two flags chosen in setLog decide where a log line goes. From then on, lines of the Log arrive
 * at route, which passes them to the console pair (stderr and DebugConsole) and to the log file.
 * Calls to logF and logFF skip the Log and enter the same writers directly, with an extra file in
 * the writable folder. Before setLog both flags are false and nothing is subscribed, so only logFF
 * writes anything.
 */
#include "core/LogHelper.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "core/Config.h"
#include "core/DebugConsole.h"
#include "core/Time.h"
#include "host/HostInfo.h"
#include "host/Storage.h"

namespace zorvy {
namespace {

constexpr std::size_t kConsoleLimit = 16 * 1024;
// 16384 - 1024 = 15360 bytes are kept. The spare 1024 hold the notice before and after the text,
// so the result stays below the limit.
constexpr std::size_t kKeptOfLongText = kConsoleLimit - 1024;

std::string cutForConsole(std::string_view text) {
    // A text of exactly 16384 bytes is already cut; one of 16383 passes whole.
    if (text.size() < kConsoleLimit) return std::string(text);
    return fmt::format("log is too large! size = {0}\n{1}\nlog is too large! size = {0}\n", text.size(),
                       text.substr(0, kKeptOfLongText));
}

/// Opens and closes the file for each line, so that it is complete whenever the client stops.
void writeLine(const std::filesystem::path& file, std::string_view line, LogHelper::FileMode mode) {
    std::ofstream(file, mode == LogHelper::FileMode::Append ? std::ios::app : std::ios::trunc) << line << '\n';
}

std::string_view terminalColor(LogLevel level) {
    // The comparison relies on the order of LogLevel: Error and whatever ranks above it share
    // bright red.
    if (level >= LogLevel::Error) return "91";
    if (level == LogLevel::Warning) return "93";
    return level == LogLevel::Debug ? "92" : "37";
}

}  // namespace

void LogHelper::setLog() {
    const Config& config = Config::get();
    toConsole_ = config.Debug && config.CCLog;
    toFile_ = config.Debug && config.FileLog;
    lines_ = Log::get().lines.connect([this](LogLevel level, std::string_view text) { route(level, text); });
}

std::filesystem::path LogHelper::logFile() {
    Storage& storage = Storage::get();
    return HostInfo::get().isAndroid() ? storage.externalFolder() / "Zorvy_debug.log"
                                       : storage.writableFolder() / "debug_log";
}

void LogHelper::logF(std::string_view text, std::string_view file, FileMode mode) {
    // With only the file log on, the text reaches the log file and the named file is left
    // untouched.
    if (toConsole_) logFF(text, file, mode);
    if (toFile_) writeToLogFile(text);
}

void LogHelper::logFF(std::string_view text, std::string_view file, FileMode mode) {
    writeToConsole(LogLevel::Warning, text);
    writeLine(Storage::get().writableFolder() / file, cutForConsole(text), mode);
}

void LogHelper::print(LogLevel level, std::string_view line) {
    // Colour codes go only to a terminal, so redirected output holds plain text.
    const std::string output = isatty(STDERR_FILENO) ? fmt::format("\033[{}m{}\033[0m\n", terminalColor(level), line)
                                                     : fmt::format("{}\n", line);
    std::fwrite(output.data(), 1, output.size(), stderr);
}

void LogHelper::route(LogLevel level, std::string_view text) {
    if (toConsole_ || level == LogLevel::ProgrammingError) writeToConsole(level, text);
    if (toFile_) writeToLogFile(text);
}

void LogHelper::writeToConsole(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("{}   {}", Time::getLogTime(), cutForConsole(text));
    print(level, line);
    DebugConsole::get().xTrace(
        level == LogLevel::ProgrammingError ? DebugConsole::kErrorLevel : DebugConsole::kLogLevel, line);
}

void LogHelper::writeToLogFile(std::string_view text) {
    // A line logged before Storage exists is dropped from the file. It leaves fileStarted_ false,
    // so the first line written later still starts the file afresh.
    if (!Run::current().find<Storage>() || !Config::get().FileLog) return;
    const std::filesystem::path file = logFile();
    // The exchange yields the old flag, so only the first write of a run replaces the previous
    // contents; later ones append.
    if (!std::exchange(fileStarted_, true)) writeLine(file, "   debug log start ", FileMode::Replace);
    writeLine(file, fmt::format("   {}", text), FileMode::Append);
}

}  // namespace zorvy
