#pragma once

#include <string>

#include "base/Geometry.h"
#include "base/Run.h"

namespace zorvy {

/// The customer service's page that this build was made with (`ZORVY_SERVICE_URL`).
const char* buildServiceUrl();

/// The settings of this build. The command line, the server-info reply and the debug console change some of them.
class Config : public Service<Config> {
public:
    /// Ticks a second of the animations that move in fixed steps, such as the marquee.
    static constexpr int FPS = 40;
    static constexpr Size ResolutionSize{960, 640};
    /// The size that the window opens with.
    Size FrameSize{1136, 640};

    bool Debug = false;
    bool CCLog = true;     ///< A debug build logs to the console.
    bool FileLog = false;  ///< A debug build logs to a file.
    bool LAN = false;      ///< An internal test build, which shows unknown error codes raw.
    bool DisplayStats = false;
    bool Download = true;  ///< The hot update runs.
    bool Skip = false;     ///< Every battle may be skipped.
    bool UserGuide = true;
    bool AsnycLoadRes = true;  ///< Battle pictures load behind the loading cover.
    std::string EVN = "release";
    std::string SUB_PACKAGE = "0";

    /// The web server's base address, without a closing "/".
    std::string webUrl = "http://127.0.0.1:8080/zorvy";
    /// The host that iOS probes to learn whether the network works.
    std::string reachabilityHost = "localhost";
    /// The chat group of the customer service.
    std::string serviceGroupId;
    /// The customer service's web page; an address that starts with "/" lies on the web server.
    std::string serviceUrl{buildServiceUrl()};
    std::string nativeVersion = "1.1.0";

    // The edition.
    std::string channel = "default";
    std::string subChannel = "default";
    enum class RoleCreation { CampFirst, CampFirstWithCards, NameFirst };
    RoleCreation roleCreation = RoleCreation::CampFirst;
    bool appStore = false;
    bool analytics = false;
    /// The channel helper that signs in and pays; empty for the game's own accounts and no payments.
    std::string channelHelper = "QuickSdkHelper";
    /// The package ids of the official channel's first store packages, for the editions that update them.
    std::string oldAndroidPackageId;
    std::string oldIosPackageId;
    /// The aggregator's login-check server, with its scheme.
    std::string loginCheckHost;
    /// What the PP edition sends as its web-login token.
    std::string ppLoginToken = "10000";
};

}  // namespace zorvy
