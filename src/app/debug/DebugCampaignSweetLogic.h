#pragma once

#include "app/debug/ToolPanel.h"
#include "tables/StageIds.h"

namespace zorvy {

/// Sweeps a whole chapter with one request.
class DebugCampaignSweetLogic : public ToolPanel {
public:
    DebugCampaignSweetLogic() : ToolPanel("debug/ToolPanel") {}

private:
    void onOpen() override;
    void addChapters(StageKind kind, std::string_view caption, int firstRow);
};

}  // namespace zorvy
