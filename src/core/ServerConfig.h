#pragma once

#include <optional>
#include <string>

#include "base/Run.h"

namespace zorvy {

/// What the servers have told this run about its session. None of it is saved.
class ServerConfig : public Service<ServerConfig> {
public:
    // From the server-info reply.
    bool IOS_REVIEW = false;  ///< The store is reviewing this build, and features hide parts of themselves.
    std::string INFO_URL;     ///< The reply's `url`: the base of the stores' payment-notice addresses.

    // From the server list.
    int SELECTED_SERVER = 1;
    std::string REGION_NAME;

    // From the web login.
    bool WEB_LOGINED = false;
    std::string SERVER_IP = "127.0.0.1";
    int SERVER_PORT = 0;
    std::string SECRET;  ///< Never logged or shown.
    std::string UID;
    std::string OPEN_ID;
    int REGION = 0;

    // From the player record.
    std::optional<int> ZONE;  ///< The server's zone, in hours east of UTC.
};

}  // namespace zorvy
