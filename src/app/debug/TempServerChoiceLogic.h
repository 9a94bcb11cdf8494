#pragma once

#include "app/debug/ToolPanel.h"

namespace zorvy {

/// Has the web login send a tester's bundle id in place of the package's.
class TempServerChoiceLogic : public ToolPanel {
public:
    TempServerChoiceLogic() : ToolPanel("debug/BundleChoice") {}

private:
    void onOpen() override;
};

}  // namespace zorvy
