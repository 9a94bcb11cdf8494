#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Connects to a game server by its address and a uid, without the web login.
class ManualLoginForm : public ViewBaseLogic {
public:
    ManualLoginForm() : ViewBaseLogic("debug/ManualLogin") {}

private:
    void onOpen() override;
    void confirm();
};

}  // namespace zorvy
