#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Publishes the battle just played in the world channel, with a comment.
class BattleShareViewLogic : public ViewBaseLogic {
public:
    BattleShareViewLogic();

private:
    void initNetListener() override;
    void onOpen() override;
    /// Holds the typed text to the chat's rules, and returns it.
    std::string tidyComment();
    void share();
};

}  // namespace zorvy
