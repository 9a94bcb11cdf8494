#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Log.h"
#include "core/Config.h"
#include "host/Http.h"
#include "host/Window.h"
#include "host/desktop/SceneCamera.h"
#include "protocol/PacketType.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/sandbox/Sandbox.h"

namespace google::protobuf {
class Message;
}

namespace zorvy {
class Client;
}

namespace zorvy::drive {

class LocalSockets;
class OrderedHttp;

struct RigOptions {
    sandbox::PlayerKind player = sandbox::PlayerKind::New;
    /// Empty for a sandbox of the driver's own.
    std::string webUrl;
    FrameSize size{1136, 640};
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    std::optional<int> startTime;
    /// Hours that the device's clock is ahead of UTC; the server's zone unless given.
    std::optional<int> deviceZone;
    bool debug = false;
    bool ownAccounts = false;
    std::optional<Config::RoleCreation> roleCreation;
    /// A programming error fails the run only at its end.
    bool keepGoing = false;
    /// Fewer than the game's own make a long run cheaper.
    std::optional<int> framesPerSecond;
    /// Game time that a tap, a drag or a push lets pass before the next step; less lets a shot see an entrance begin.
    double settleSeconds = 0.6;
    /// Each frame lasts at least its length by the wall clock, and the clock says that it keeps pace, so that work
    /// beside the game, such as the drawing of pictures ahead, has the time that it would have on a device.
    bool keepPace = false;
};

/// The real client without a display, its sandbox, and the virtual clock that both run on.
class Rig {
public:
    /// How long a step waits for what should be there already: an entrance, a reply, a closing popup.
    static constexpr double kPatience = 5;
    /// How often `passUntil` looks at its condition.
    static constexpr double kLookInterval = 0.1;

    static Result<std::unique_ptr<Rig>> start(const RigOptions& options);
    ~Rig();

    /// Runs frames for that much game time, and at least one.
    void pass(double seconds);
    /// False when the time runs out, or the game ends, first.
    bool passUntil(const std::function<bool()>& condition, double seconds = kPatience);
    /// Lets the reply to an input arrive, and entrances and exits end.
    void settle();
    /// Ends the client without warning, and starts it again on the same data folder.
    void relaunch();
    /// Relaunches at the end of the first frame in which the condition holds.
    void relaunchWhen(std::function<bool()> condition) { relaunchWhen_ = std::move(condition); }
    bool hasQuit() const;
    /// With `keepPace`, waits until the last frame has lasted its length; each frame does so first.
    void waitForPace();

    ManualClock& clock() { return clock_; }
    SceneCamera& camera() { return camera_; }
    /// From now on saves every frame, as 0000.png, 0001.png and on in the folder; an empty folder stops. Fails when
    /// the folder cannot be made, or when the last film could not save a frame, which stopped it.
    std::optional<Error> film(const std::filesystem::path& folder);
    /// Both are null with a server given by its address.
    sandbox::Sandbox* sandbox() const { return sandbox_.get(); }
    LocalSockets* sockets() const { return sockets_.get(); }

    /// The last that the client received since it started; null before the login.
    const pb::DseUserData* playerRecord() const { return playerRecord_.get(); }
    /// Every line that the client has logged.
    const std::string& log() const { return log_; }
    /// What must never be logged or shown: the session's secret, and each password and token that the client has
    /// sent, by the name of its field.
    using Credential = std::pair<std::string, std::string>;
    std::vector<Credential> credentials() const;
    /// The programming errors of client and sandbox since the last call.
    std::vector<std::string> takeErrors();
    /// There have been programming errors since `takeErrors`.
    bool hasErrors();
    /// For a long step: fails it if there has been a programming error, or with `keepGoing` prints when that was.
    std::optional<Error> checkErrors(std::string_view when);

    /// The last message of each type that the sandbox has sent the client, and how many it had sent before it.
    struct Heard {
        std::shared_ptr<const google::protobuf::Message> message;
        long order = 0;
    };
    std::map<std::string, Heard> heard() const;
    /// How many messages the sandbox has sent the client.
    long heardCount() const;
    /// While false, what the sandbox sends is not kept in `heard`: a sweep's own pushes would stand in for the
    /// server's.
    std::atomic<bool> hearing = true;

    /// The client's own folder of saved state.
    std::filesystem::path clientFolder() const;

    /// Runs at the end of each frame that ends a look interval of game time.
    std::function<void()> onLook;
    /// Runs at the end of every frame.
    std::function<void()> onFrame;
    /// Draws the scene within each frame, as a window would.
    std::function<void()> drawing;

    /// The figures that the script has remembered, by name.
    std::map<std::string, std::string> remembered;

private:
    explicit Rig(const RigOptions& options);

    std::optional<Error> startSandbox();
    void prepareRun(Run& run);
    void onLogLine(LogLevel level, std::string_view line);
    void noteCredentials(const HttpRequest& request);
    void addError(std::string_view error);
    void frame(double seconds);

    RigOptions options_;
    TemporaryFolder temporaryFolder_;
    std::filesystem::path filmFolder_;
    int filmFrames_ = 0;
    std::optional<Error> filmFailure_;
    ManualClock clock_;
    std::mutex errorsMutex_;
    std::vector<std::string> errors_;
    std::size_t errorsPrinted_ = 0;
    std::string log_;
    mutable std::mutex credentialsMutex_;
    std::vector<Credential> credentials_;
    std::unique_ptr<pb::DseUserData> playerRecord_;
    mutable std::mutex heardMutex_;
    std::map<std::string, Heard> heard_;
    long heardCount_ = 0;
    int runCount_ = 0;
    /// The current Run's.
    OrderedHttp* http_ = nullptr;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    std::unique_ptr<LocalSockets> sockets_;
    SceneCamera camera_;
    std::unique_ptr<Client> client_;
    std::function<bool()> relaunchWhen_;
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
    double sinceLook_ = 0;
};

}  // namespace zorvy::drive
