#pragma once

#include <set>

#include "app/SoleScreen.h"
#include "app/debug/SweepPlan.h"
#include "app/debug/ToolPanel.h"

namespace zorvy {

class EditBox;

/// Sweeps all that is left for today from the last chapter down to a chosen one, a batch each second.
class DebugCampaignSweetAutoLogic : public ToolPanel, public SoleScreen<DebugCampaignSweetAutoLogic> {
public:
    DebugCampaignSweetAutoLogic() : ToolPanel("debug/AutoSweep") {}

private:
    void onOpen() override;
    void onClose() override { stopRun(); }
    EditBox& bindKind(StageKind kind, std::string_view name, std::string_view caption, int defaultSpan);
    void requestStageLists(int firstChapter);
    void startRun(StageKind kind, int firstChapter);
    void sendNextBatch(StageKind kind);
    void stopRun();

    std::set<int> requestedCampaigns_;
    SweepPlan plan_;
    std::size_t batchesSent_ = 0;
    /// Names a timer only during a run.
    TimerId timer_{};
};

}  // namespace zorvy
