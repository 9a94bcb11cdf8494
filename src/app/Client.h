#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/Run.h"
#include "core/Config.h"
#include "host/Window.h"
#include "host/desktop/DesktopHost.h"

namespace zorvy {

class DesktopWindow;

struct ClientOptions {
    /// Empty for the build's own web server.
    std::string webUrl;
    /// Empty for the user's own data folder.
    std::filesystem::path dataFolder;
    /// The frame's size when there is no window.
    FrameSize size{1136, 640};
    bool debug = false;
    /// Signs in with the game's own accounts, in the place of the build's channel.
    bool ownAccounts = false;
    /// The edition's way through the creation of a role, in the place of the build's.
    std::optional<Config::RoleCreation> roleCreation;
    /// Called with each new Run before the game starts in it, to put a clock or a log listener in place.
    std::function<void(Run&)> prepareRun;
    /// Draws each frame's scene where there is no window, as a part of the frame.
    std::function<void()> draw;
};

/// The running game: the devices, the window and the current Run, which a restart replaces.
class Client {
public:
    /// Starts the game. With no window it draws nothing, plays no sound and opens no message box.
    explicit Client(ClientOptions options, std::unique_ptr<DesktopWindow> window = nullptr);
    ~Client();

    /// Takes the input and the devices' news, moves the game on by `seconds`, and shows the result.
    void frame(double seconds);
    /// Runs frames by the real clock until the game ends.
    void play();

    bool hasQuit() const;
    DesktopHost& host() { return host_; }

private:
    void startRun();
    void configure() const;
    void beginRestart();

    ClientOptions options_;
    DesktopHost host_;
    std::unique_ptr<DesktopWindow> window_;
    std::unique_ptr<Run> run_;
    bool runEnded_ = false;
};

}  // namespace zorvy
