/*
 * Drives the client frame by frame on a clock that moves only when told to. A start brings up the
 * sandbox first, unless a web address is given, and then creates the client, whose run is prepared
 * with the rig's clock, HTTP and sockets. Steps of a script pass game time in whole frames, and
 * within each one real I/O finishes first, then the clock, the sandbox and the client move on, and
 * at last the hooks run. Log lines and sandbox reports collect in one list of errors, which
 * outlives a relaunch, as do the log and the known credentials.
 */
#include "tools/drive/Rig.h"

#include <charconv>
#include <thread>

#include "app/Client.h"
#include "base/Random.h"
#include "core/Config.h"
#include "core/Utils.h"
#include "host/desktop/DesktopWindow.h"
#include "net/NetMessageSystem.h"
#include "protocol/player.pb.h"
#include "tools/drive/LocalSockets.h"
#include "tools/drive/OrderedHttp.h"
#include "tools/sandbox/core/Calendar.h"
#include "tools/sandbox/core/GameServer.h"

namespace zorvy::drive {
namespace {

/// Sums of frame lengths fall short of a look interval by rounding.
constexpr double kLookSlack = 1e-6;
// The wall-clock sleep between two polls in `frame`, which keeps the wait for I/O from spinning a
// processor core.
constexpr std::chrono::microseconds kIoPause{200};
/// A Wednesday morning within the seasons of the design tables.
constexpr const char* kDefaultStart = "2017-11-15 10:00";
/// The fields of the web requests whose values must stay between the client and its servers.
constexpr std::string_view kCredentialFields[] = {"token", "password", "oldPassword", "newPassword"};

// Turns "%41+b" into "A b". A percent sign stays as it is when fewer than two characters follow
// it, or when no hexadecimal digit does.
std::string decodeFormValue(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned byte = 0;
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(&text[i + 1], &text[i + 3], byte, 16).ec == std::errc()) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

// A given time wins. Otherwise a sandbox begins at the fixed default, so that its runs start
// alike, while a server given by its address gets the present time, which it shares.
double startTimeOf(const RigOptions& options) {
    if (options.startTime) return *options.startTime;
    return options.webUrl.empty() ? *sandbox::parseTime(kDefaultStart) : Clock().now();
}

}  // namespace

Result<std::unique_ptr<Rig>> Rig::start(const RigOptions& options) {
    std::unique_ptr<Rig> rig(new Rig(options));
    // The sandbox must be up before the client: `relaunch` asks it for its web address, and
    // `prepareRun` hands out its sockets.
    if (options.webUrl.empty()) {
        if (std::optional<Error> error = rig->startSandbox()) return *error;
    }
    rig->relaunch();
    return rig;
}

// The zone comes in hours and the clock takes it in the unit of `kHour`, hence the product.
Rig::Rig(const RigOptions& options)
    : options_(options), clock_(startTimeOf(options), options.deviceZone.value_or(sandbox::kZone) * sandbox::kHour) {
    clock_.setKeepsPace(options.keepPace);
}

// Defined here because the header only declares `Client` and `LocalSockets`, and a `unique_ptr`
// needs the whole type to delete it. Members go in reverse order, so the client ends before the
// sockets, the sandbox and the clock that it uses.
Rig::~Rig() = default;

std::optional<Error> Rig::startSandbox() {
    auto started = sandbox::Sandbox::start({
        .player = options_.player,
        .dataFolder = options_.dataFolder.empty() ? std::filesystem::path() : options_.dataFolder / "server",
        .clock = &clock_,
        .onProgrammingError = [this](std::string_view error) { addError(error); },
    });
    if (!started) return started.error();
    sandbox_ = std::move(*started);
    std::string secret;
    sandbox_->visit([&secret] { secret = sandbox::GameServer::get().secret(); });
    // An empty secret is left out, since an empty string is found in every log line and each would
    // then count as a leak. The list needs no lock yet, as the client whose requests add to it
    // does not exist.
    if (!secret.empty()) credentials_.emplace_back("session secret", std::move(secret));
    sandbox_->visit([this] {
        sandbox::GameServer::get().overheard = [this](const google::protobuf::Message& message) {
            if (!hearing) return;
            // The message belongs to the caller, so a copy is kept. It replaces the last one of
            // its type, and its order is the count before it: the first message gets 0 and leaves
            // the count at 1.
            std::shared_ptr<google::protobuf::Message> copy(message.New());
            copy->CopyFrom(message);
            const std::lock_guard lock(heardMutex_);
            heard_[message.GetDescriptor()->name()] = {std::move(copy), heardCount_++};
        };
    });
    sockets_ = std::make_unique<LocalSockets>(*sandbox_);
    return std::nullopt;
}

std::map<std::string, Rig::Heard> Rig::heard() const {
    const std::lock_guard lock(heardMutex_);
    return heard_;
}

long Rig::heardCount() const {
    const std::lock_guard lock(heardMutex_);
    return heardCount_;
}

std::filesystem::path Rig::clientFolder() const {
    return (options_.dataFolder.empty() ? temporaryFolder_.path() : options_.dataFolder) / "client";
}

// Only the client is replaced; the sandbox and the clock run on, so the new client meets the
// server state that the old one left.
void Rig::relaunch() {
    // The old client must be gone before the new one is made, or both would have the same data
    // folder open at once.
    client_.reset();
    client_ = std::make_unique<Client>(ClientOptions{
        .webUrl = sandbox_ ? sandbox_->webUrl() : options_.webUrl,
        .dataFolder = clientFolder(),
        .size = options_.size,
        .debug = options_.debug,
        .ownAccounts = options_.ownAccounts,
        .roleCreation = options_.roleCreation,
        .prepareRun = [this](Run& run) { prepareRun(run); },
        .draw =
            [this] {
                // The hook is looked up at each draw, so it can be set or changed after the client
                // has started. Calling an empty function would throw.
                if (drawing) drawing();
            },
    });
}

void Rig::prepareRun(Run& run) {
    run.provide<Clock>(clock_);
    // Every run gets its own `OrderedHttp`, so the pointer is renewed here; `frame` would
    // otherwise deliver through that of a run that has ended.
    http_ = &run.provide<Http>(
        std::make_unique<OrderedHttp>(Http::get(), [this](const HttpRequest& request) { noteCredentials(request); }));
    if (sockets_) run.provide<Sockets>(*sockets_);
    // The first run is seeded with 1, the one after a relaunch with 2, so runs differ from each
    // other but repeat from one rig to the next.
    Random::get().seed(++runCount_);
    Log::get().lines.connect([this](LogLevel level, std::string_view line) { onLogLine(level, line); }).detach();

    // Forgets the record of the run before, so that `playerRecord` is null again until this run
    // has logged in.
    playerRecord_.reset();
    const auto keepRecord = [this](const pb::DseUserData& record) {
        playerRecord_ = std::make_unique<pb::DseUserData>(record);
    };
    NetMessageSystem::get().listen<pb::DseUserData>(keepRecord).detach();
}

void Rig::onLogLine(LogLevel level, std::string_view line) {
    log_.append(line).push_back('\n');
    if (level == LogLevel::ProgrammingError) addError(line);
    for (const auto& [name, value] : credentials()) {
        // The error names the field and leaves out the value, which would otherwise be spread
        // further by the report.
        if (line.find(value) != std::string_view::npos) addError(fmt::format("the {} is in the log", name));
    }
}

// Body and query are read as one list of fields. A body "password=p" and an address ending in
// "?a=1&token=x%20y" give "password=p&a=1&token=x%20y", of which password "p" and token "x y" are
// kept.
void Rig::noteCredentials(const HttpRequest& request) {
    const std::size_t question = request.url.find('?');
    std::string fields = request.body.value_or("");
    if (question != std::string::npos) fields += "&" + request.url.substr(question + 1);
    for (const std::string& field : split(fields, '&')) {
        const std::size_t equals = field.find('=');
        const std::string name = field.substr(0, equals);
        if (equals == std::string::npos || std::ranges::find(kCredentialFields, name) == std::end(kCredentialFields)) {
            continue;
        }
        Credential credential{name, decodeFormValue(std::string_view(field).substr(equals + 1))};
        const std::lock_guard lock(credentialsMutex_);
        // An empty value would match every log line, and a repeated one would only be searched for
        // twice.
        if (!credential.second.empty() && std::ranges::count(credentials_, credential) == 0) {
            credentials_.push_back(std::move(credential));
        }
    }
}

std::vector<Rig::Credential> Rig::credentials() const {
    const std::lock_guard lock(credentialsMutex_);
    // Returns a copy, so `onLogLine` can go through it and add errors without holding this lock.
    return credentials_;
}

void Rig::addError(std::string_view error) {
    const std::lock_guard lock(errorsMutex_);
    // An error that comes back in every frame is listed once, until `takeErrors` empties the list.
    if (std::ranges::count(errors_, error) == 0) errors_.emplace_back(error);
}

bool Rig::hasErrors() {
    const std::lock_guard lock(errorsMutex_);
    return !errors_.empty();
}

std::vector<std::string> Rig::takeErrors() {
    const std::lock_guard lock(errorsMutex_);
    // The count of printed errors is an index into the list, so the two are reset together.
    errorsPrinted_ = 0;
    return std::exchange(errors_, {});
}

// Leaves the errors in the list for `takeErrors`. With `keepGoing` each is printed once: if two of
// three were printed before, only the third follows.
std::optional<Error> Rig::checkErrors(std::string_view when) {
    const std::lock_guard lock(errorsMutex_);
    if (errors_.empty()) return std::nullopt;
    if (!options_.keepGoing) return Error{std::string(when)};
    while (errorsPrinted_ < errors_.size()) fmt::print(stderr, "{}: {}\n", when, errors_[errorsPrinted_++]);
    return std::nullopt;
}

bool Rig::hasQuit() const {
    return client_->hasQuit();
}

// Real I/O takes no game time: the clock stands still until it is over.
void Rig::frame(double seconds) {
    waitForPace();
    lastFrame_ = std::chrono::steady_clock::now();
    DesktopHost& host = client_->host();
    // Polls at least once, and goes on until nothing is in flight, before any game time passes.
    for (host.poll(0); host.hasIoInFlight(); host.poll(0)) std::this_thread::sleep_for(kIoPause);
    http_->deliver();
    if (sandbox_) {
        // The clock moves inside the sandbox's visit, together with the actions that the new time
        // makes due.
        sandbox_->visit([&] {
            clock_.advance(seconds);
            sandbox::GameServer::get().runDueActions();
        });
    } else {
        clock_.advance(seconds);
    }
    client_->frame(seconds);
    if (!filmFolder_.empty()) {
        filmFailure_ = camera_.save(filmFolder_ / fmt::format("{:04}.png", filmFrames_++));
        // The failure is kept for the next call of `film` to return, and the cleared folder ends
        // the saving.
        if (filmFailure_) filmFolder_.clear();
    }
    if (relaunchWhen_ && relaunchWhen_()) {
        // Cleared first, so that the condition relaunches once. The relaunch waits until the
        // client's frame has returned, since it destroys that client.
        relaunchWhen_ = nullptr;
        relaunch();
    }
    if (onFrame && !hasQuit()) onFrame();
    sinceLook_ += seconds;
    // Six frames of a sixtieth of a second may add up to slightly less than 0.1; without the slack
    // the look would come one frame late.
    if (sinceLook_ >= kLookInterval - kLookSlack) {
        sinceLook_ = 0;
        if (onLook && !hasQuit()) onLook();
    }
}

std::optional<Error> Rig::film(const std::filesystem::path& folder) {
    // Takes the failure of the film before, which is returned once. In that case no new film
    // starts, even if a folder is given.
    const std::optional<Error> failure = std::exchange(filmFailure_, std::nullopt);
    filmFolder_.clear();
    filmFrames_ = 0;
    if (failure || folder.empty()) return failure;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Error{fmt::format("cannot make {}: {}", folder.string(), error.message())};
    filmFolder_ = folder;
    return std::nullopt;
}

// At 30 frames per second a frame lasts 33.3 ms, so after one that took 20 ms this sleeps for the
// other 13.3. A frame that took longer is followed by no sleep.
void Rig::waitForPace() {
    if (!options_.keepPace) return;
    const auto length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / options_.framesPerSecond.value_or(Config::FPS)));
    std::this_thread::sleep_until(lastFrame_ + length);
}

void Rig::pass(double seconds) {
    const double length = 1.0 / options_.framesPerSecond.value_or(Config::FPS);
    // Rounds to whole frames: at 30 per second, 0.6 seconds are 18 frames, while 0.01 seconds
    // round to none and are raised to one.
    const long frames = std::max(1L, std::lround(seconds / length));
    for (long done = 0; done < frames && !hasQuit(); ++done) frame(length);
}

bool Rig::passUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is looked at before any time passes, so one that already holds costs no frame,
    // and it is looked at once more after the last wait. It also wins over a client that has quit.
    for (double waited = 0; !condition(); waited += kLookInterval) {
        if (waited >= seconds || hasQuit()) return false;
        pass(kLookInterval);
    }
    return true;
}

void Rig::settle() {
    pass(options_.settleSeconds);
}

}  // namespace zorvy::drive
