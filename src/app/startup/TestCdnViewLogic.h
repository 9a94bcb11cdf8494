#pragma once

#include "app/SoleScreen.h"
#include "app/debug/ToolPanel.h"

namespace zorvy {

/// Lets a tester choose the one content server that the update will use.
class TestCdnViewLogic : public ToolPanel, public SoleScreen<TestCdnViewLogic> {
public:
    TestCdnViewLogic() : ToolPanel("debug/ToolPanel") {}

private:
    void onOpen() override;
};

}  // namespace zorvy
