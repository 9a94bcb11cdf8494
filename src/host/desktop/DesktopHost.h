#pragma once

#include <filesystem>
#include <memory>

#include "host/HostInfo.h"

namespace zorvy {

struct DesktopHostOptions {
    /// Where the settings and downloads go; empty for the user's own data folder.
    std::filesystem::path dataFolder{};
    /// Off for a run that nobody watches: no sound device, message box, browser or notification.
    bool interactive = true;
    PlatformKind platform = PlatformKind::Desktop;
};

/// A desktop's devices, all but the window. It outlives every Run, and serves one at a time.
class DesktopHost {
public:
    explicit DesktopHost(DesktopHostOptions options = {});
    ~DesktopHost();

    /// Provides the devices to a new Run, before anything else is made in it. What that Run leaves waiting or playing
    /// ends with it.
    void install(Run& run);

    /// Delivers what the devices have to say. Call it once a frame, with the seconds since the last; with 0 it only
    /// moves the network on.
    void poll(double seconds);

    /// Something is on its way over the network. A driver polls until that is over before it moves its clock on, so
    /// that no time-out runs out while a real server is still working.
    bool hasIoInFlight() const;

private:
    struct Devices;

    void reportVisibility();
    void showDueNotifications(double seconds);

    std::unique_ptr<Devices> devices_;
    PlatformKind platform_;
    bool inBackground_ = false;
    double uncountedSeconds_ = 0;
};

}  // namespace zorvy
