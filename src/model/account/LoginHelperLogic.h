#pragma once

#include <string>
#include <vector>

#include "net/Model.h"
#include "net/WebMessages.h"

namespace zorvy {

/// The step between the start screen and the game server: the web login, and the connection that its reply opens.
/// A run enters the game once; a second login restarts the client.
class LoginHelperLogic : public Model<LoginHelperLogic> {
public:
    void init();
    void loginRequest(const std::string& bundleId);

private:
    void onLoggedIn(const std::vector<web::LoginEntry>& entries);
};

}  // namespace zorvy
