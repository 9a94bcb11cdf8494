#pragma once

// What kind of device the client runs on.

#include "base/Run.h"

namespace zorvy {

enum class PlatformKind { Desktop, Android, Ios };

/// The kind is a run-time value, so that the phone branches of the game also run in tests on a desktop.
class HostInfo : public Service<HostInfo> {
public:
    PlatformKind platform() const { return platform_; }
    void setPlatform(PlatformKind platform) { platform_ = platform; }

    bool isDesktop() const { return platform_ == PlatformKind::Desktop; }
    bool isAndroid() const { return platform_ == PlatformKind::Android; }
    bool isIos() const { return platform_ == PlatformKind::Ios; }

    /// The number of the installed program, which an update index must match.
    int versionNumber() const { return versionNumber_; }

private:
    PlatformKind platform_ = PlatformKind::Desktop;
    int versionNumber_ = 100;
};

}  // namespace zorvy
