#pragma once

#include "app/debug/ToolPanel.h"

namespace zorvy {

/// Asks the game server for the broadcast of a purchase: each price once in a run, and at most one in 30 seconds.
class TempIAPLogic : public ToolPanel {
public:
    TempIAPLogic() : ToolPanel("debug/ToolPanel") {}

private:
    void onOpen() override;
};

}  // namespace zorvy
