#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Greets the player on the first visit: the level band they compete in and the grade that everybody starts from.
class GlobalArenaFirstLogic : public ViewBaseLogic {
public:
    GlobalArenaFirstLogic();

private:
    void onOpen() override;
};

}  // namespace zorvy
