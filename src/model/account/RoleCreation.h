#pragma once

#include <string>

#include "net/Model.h"

namespace zorvy {

/// The choice that the screens of role creation share, and the request that ends it.
class RoleCreation : public Model<RoleCreation> {
public:
    void init();
    /// Sends the checked name. The reply, unless it refuses, hands over to the tutorial.
    void reqCreateRole(const std::string& name, int headCode, int camp);

    int selectCamp = 1;

private:
    void onCreateReply(int result);
    void goOn();

    std::string name_;
    int headCode_ = 0;
};

}  // namespace zorvy
