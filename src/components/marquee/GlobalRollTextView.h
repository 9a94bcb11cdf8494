#pragma once

#include <optional>

#include "components/marquee/BroadcastQueue.h"
#include "components/marquee/RollingTexts.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The banner across the window for the broadcasts that everybody must see. It is open while there are any, and stands
/// where it hides no control and no heading of the screens below, and none of the toasts and the power panel.
class GlobalRollTextView : public ViewBaseLogic {
public:
    GlobalRollTextView();

    /// `colorDef` is the colour of the sentence's own words.
    static void pushGlobalBC(BroadcastQueue::Line line, Color colorDef);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void takeClearPlace();
    void standAt(const ClearPlace& place);
    /// The banner with the glow of its edges.
    Rect keptBox();
    void tick(float dt);
    void showNext();

    std::optional<RollingTexts> texts_;
    TimerId tick_{};
    bool leaving_ = false;
    /// How many more looks are to take the usual place afresh.
    int freshLooks_ = 0;
    OverlayRoom::Claim claim_ = 0;
};

}  // namespace zorvy
