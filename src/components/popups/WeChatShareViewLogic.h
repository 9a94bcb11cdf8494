#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Invites the player to share the game, and names the reward for it.
class WeChatShareViewLogic : public ViewBaseLogic {
public:
    WeChatShareViewLogic();

private:
    void onOpen() override;
};

}  // namespace zorvy
