#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "base/Result.h"

namespace zorvy {
class Clock;
class Run;
}  // namespace zorvy

namespace zorvy::sandbox {

class GameListener;
class HttpListener;

enum class PlayerKind { New, Veteran };

struct SandboxOptions {
    /// Counts only when there is no saved player yet.
    PlayerKind player = PlayerKind::New;
    /// Holds the save file, and in "content" the files of the hot update. Empty to save nothing.
    std::filesystem::path dataFolder;
    /// Of the web server; 0 takes a free one.
    int port = 0;
    /// Must outlive the sandbox. Null for the system's.
    Clock* clock = nullptr;
    /// Hears of our own mistakes, such as a request without a handler, on any thread. Unset, they are printed.
    std::function<void(std::string_view)> onProgrammingError;
};

/// Stands in for the web server, the content server and the game server, on loopback. Its state is a Run of its own,
/// so a client may share the process and the thread.
class Sandbox {
public:
    static Result<std::unique_ptr<Sandbox>> start(const SandboxOptions& options);
    ~Sandbox();

    /// What the client takes as `--web-url`.
    const std::string& webUrl() const { return webUrl_; }

    /// Serves the game server's sockets, after waiting that long at most for something to come.
    void poll(int milliseconds);

    /// Runs the function with the sandbox's Run current and to itself.
    void visit(const std::function<void()>& function);
    /// The same for one that changes the state, which is then pushed and saved.
    void change(const std::function<void()>& function);

    /// The processor time, in seconds, that the calling thread has spent in visits to any sandbox: in the driver's
    /// own process, it tells the client's work from the server's.
    static double visitingTime();
    /// The same by the wall clock, which includes the waits of a busy machine while the sandbox serves.
    static double visitingWallTime();

private:
    Sandbox();

    std::optional<Error> listen(int port);
    std::optional<Error> loadPlayer(const SandboxOptions& options);

    std::mutex mutex_;
    std::unique_ptr<Run> run_;
    std::string webUrl_;
    std::unique_ptr<GameListener> gameListener_;
    /// The last, so that its threads end before anything that they use.
    std::unique_ptr<HttpListener> httpListener_;
};

}  // namespace zorvy::sandbox
