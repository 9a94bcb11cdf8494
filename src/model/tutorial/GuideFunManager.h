#pragma once

#include <vector>

#include "core/events/GuideEvents.h"
#include "net/Model.h"

namespace zorvy {

/// Has the adjutant introduce a feature the first time that a player reaches it on this device.
class GuideFunManager : public Model<GuideFunManager> {
public:
    enum class GuideType {
        GuideGuard = 1,
        GuideMilitary,
        GuideEngineer,
        GuideMedal,
        GuideCaptain,
        GuideGlobalArena,
        GuideArmyGroup,
        GuideRedParts,
        GuideTankSell,
        GuideTankRestore,
        GuideGoldMine,
        GuideCrew,
    };

    void init();

    /// Shows the introduction if it is due. `pos` holds what each page points at.
    void JudgeShowGuide(GuideType guide, std::vector<event::GuideTarget> pos = {});
    /// Whether it is due, even if it has nothing to show.
    bool JudgeShowGuideWithNoShow(GuideType guide) const;
    bool isStart() const { return runningFlag_ != nullptr; }
    /// Whether the back key may act.
    bool isShowDialog() const { return !isStart(); }

private:
    void finish();

    /// The name of the saved flag of the introduction that runs.
    const char* runningFlag_ = nullptr;
};

}  // namespace zorvy
