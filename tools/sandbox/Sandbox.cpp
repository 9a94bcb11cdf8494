/*
 * Starts the sandbox, and lets the outside in only through visits, which take the mutex and make
 * the sandbox's Run current. Start-up installs the services and features, opens the listeners and
 * then loads or creates the player, all in one visit. Afterwards web requests enter by the HTTP
 * listener's callback and game traffic by poll, which the owner must keep calling.
 */
#include "tools/sandbox/Sandbox.h"

#include <chrono>
#include <ctime>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "tools/sandbox/Features.h"
#include "tools/sandbox/core/GameServer.h"
#include "tools/sandbox/core/SavedState.h"
#include "tools/sandbox/servers/Content.h"
#include "tools/sandbox/servers/GameListener.h"
#include "tools/sandbox/servers/HttpListener.h"

namespace zorvy::sandbox {
namespace {

void reportProgrammingErrors(std::function<void(std::string_view)> listener) {
    // With a listener set, programming errors go to it alone; other lines from Warning up are
    // still printed.
    const auto onLine = [listener](LogLevel level, std::string_view line) {
        if (level == LogLevel::ProgrammingError) return listener(line);
        if (level >= LogLevel::Warning) fmt::print(stderr, "{}\n", line);
    };
    Log::get().lines.connect(onLine).detach();
}

}  // namespace

Result<std::unique_ptr<Sandbox>> Sandbox::start(const SandboxOptions& options) {
    std::unique_ptr<Sandbox> sandbox(new Sandbox);
    std::optional<Error> error;
    sandbox->visit([&] {
        // The clock has to be in place before the seed below is taken from it.
        if (options.clock) Run::current().provide<Clock>(*options.clock);
        if (options.onProgrammingError) reportProgrammingErrors(options.onProgrammingError);
        // The same requests at the same times give the same luck.
        Random::get().seed(static_cast<std::uint64_t>(Clock::get().now()));
        installWebServices();
        installAccounts();
        installFeatures();
        // The lock is held until this visit ends, so a web request that arrives early waits in
        // change() until the player is loaded.
        error = sandbox->listen(options.port);
        if (!error) error = sandbox->loadPlayer(options);
    });
    if (error) return *error;
    return sandbox;
}

Sandbox::Sandbox() {
    const Run::Scope keepCurrent(nullptr);
    run_ = std::make_unique<Run>();
}

// Defined here, where the listeners and Run are complete types; the header only declares them, and
// unique_ptr cannot delete an incomplete type.
Sandbox::~Sandbox() = default;

std::optional<Error> Sandbox::listen(int port) {
    gameListener_ = std::make_unique<GameListener>();
    httpListener_ = std::make_unique<HttpListener>(port, [this](const std::string& path, const Form& form) {
        WebPage page;
        change([&] { page = Web::get().serve(path, form); });
        return page;
    });
    if (gameListener_->port() == 0 || httpListener_->port() == 0) return Error{"cannot listen on 127.0.0.1"};
    Web::get().host = fmt::format("127.0.0.1:{}", httpListener_->port());
    Web::get().gamePort = gameListener_->port();
    webUrl_ = fmt::format("http://{}{}", Web::get().host, Web::kPrefix);
    return std::nullopt;
}

std::optional<Error> Sandbox::loadPlayer(const SandboxOptions& options) {
    if (!options.dataFolder.empty()) {
        if (std::optional<Error> error = SavedState::get().open(options.dataFolder / "player.save")) return error;
        Content::get().addFolder(options.dataFolder / "content");
    }
    // A saved player is kept as it is, whatever options.player says. For a new one the veteran
    // hooks run second, since they build on the state that the first ones set up.
    if (!SavedState::get().isEmpty()) return std::nullopt;
    GameServer& game = GameServer::get();
    game.creatingPlayer.emit();
    if (options.player == PlayerKind::Veteran) game.creatingVeteran.emit();
    game.commit();
    return std::nullopt;
}

void Sandbox::poll(int milliseconds) {
    // Waits outside the visit, so that web requests can take the lock meanwhile.
    gameListener_->wait(milliseconds);
    visit([this] {
        GameServer::get().runDueActions();
        gameListener_->exchange(GameServer::get());
    });
}

namespace {

thread_local double visitingSeconds = 0;
thread_local double visitingWallSeconds = 0;

double threadProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace

// The mutex is not recursive: the function must not call visit or change on the same sandbox.
// Timing starts once the lock is held, so waiting for it is not counted.
void Sandbox::visit(const std::function<void()>& function) {
    const std::lock_guard lock(mutex_);
    const Run::Scope scope(run_.get());
    const double start = threadProcessorSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    function();
    visitingSeconds += threadProcessorSeconds() - start;
    visitingWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

double Sandbox::visitingTime() {
    return visitingSeconds;
}

double Sandbox::visitingWallTime() {
    return visitingWallSeconds;
}

void Sandbox::change(const std::function<void()>& function) {
    visit([&] {
        function();
        // Inside the same visit, so no other thread sees the state between the change and its
        // commit.
        GameServer::get().commit();
    });
}

}  // namespace zorvy::sandbox
