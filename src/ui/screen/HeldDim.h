#pragma once

#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "engine/widgets/Panel.h"

namespace zorvy {

class BaseLogic;

/// How much of what lies behind a dim it hides, 0 to 1.
double coverOf(const Panel& dim);
/// The dim that a panel beneath the given one needs for what lies behind both to be as dark as `target` alone.
int dimBeneath(const Panel& above, int target);

/// The dim behind the last popup or dialog to leave outlives it for a moment. As that one's exit starts with no other
/// dim standing behind it, its dim is handed over to one beneath all popups, which stays while the exit plays, for the
/// frame after it and while a request is awaited, so that a popup or a dialog that comes next, in the same frame or on
/// the reply, framed or with a dim of its own, takes the dim over as its own comes up: what lies beneath never flashes
/// bright between the two, nor goes dark under both. With none to take it, it lifts as the leaving one's would have.
class HeldDim : public Service<HeldDim> {
public:
    /// `dim` is the dim of a popup or a dialog whose exit starts. It is held only where no other dim stands behind.
    void holdFor(BaseLogic& leaving, Panel& dim);

    /// The held dim, while it is there.
    const Panel* panel() const { return panel_.get(); }

private:
    /// It holds for what leaves and what is awaited, goes down beneath a dim that comes up, or lifts: before one has
    /// come, when one may still come and take it over, and after.
    enum class Phase { holding, handedOver, lifting, yielding };

    void onFrameEnd();
    void drop();

    Ref<Panel> panel_;
    Phase phase_ = Phase::holding;
    /// How dark it keeps what lies behind, 0 to 255.
    int held_ = 0;
    std::vector<Ref<BaseLogic>> leaving_;
    Ref<Panel> comingDim_;
    /// Frames to wait, once nothing holds it, before it lifts.
    int grace_ = 0;
    double lastTime_ = 0;
    Subscription frameEnd_;
};

}  // namespace zorvy
