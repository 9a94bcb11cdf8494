#pragma once

#include "app/SoleScreen.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Takes a tester's code, which goes to the web server with every later start.
class WhiteListLogic : public ViewBaseLogic, public SoleScreen<WhiteListLogic> {
public:
    explicit WhiteListLogic(std::string deviceId);

private:
    void onOpen() override;
    void confirm();

    std::string deviceId_;
};

}  // namespace zorvy
