#pragma once

#include <optional>

#include "components/marquee/BroadcastQueue.h"
#include "components/marquee/RollingTexts.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The banner across the window for the broadcasts that everybody must see. It is open while there are any, and stands
/// where it hides no control and no heading of the screens below, and none of the toasts and the power panel; where a
/// screen leaves it no such place, it waits out of sight, its texts held, until one opens.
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
    /// What it keeps off wherever it stands, and what it spares where it can.
    struct Surroundings {
        std::vector<Rect> obstacles;
        std::vector<Rect> spared;
    };
    Surroundings surroundings();
    std::optional<SparingPlace> placeNear(const Surroundings& around, Vec2 wanted, float width);
    /// The place nearest its usual one, at its full width, as when it opened.
    void lookAfresh();
    /// Where it goes now that something has come beneath it: to the nearest place clear of it, or to one that covers
    /// fewer texts where it covers some, or nowhere, to wait; nothing while it may stay.
    struct Move {
        std::optional<ClearPlace> to;
    };
    std::optional<Move> movedOff();
    void lookAgain();
    /// Each frame while it grows in, since the screen beneath may still be setting itself up.
    void watchWhileGrowing();
    void standAt(const ClearPlace& place);
    void wait();
    /// The banner with the glow of its edges.
    Rect keptBox();
    void tick(float dt);
    void showNext();

    std::optional<RollingTexts> texts_;
    TimerId tick_{};
    bool leaving_ = false;
    bool waiting_ = false;
    float fullWidth_ = 0;
    /// How many more looks are to take the usual place afresh.
    int freshLooks_ = 0;
    OverlayRoom::Claim claim_ = 0;
};

}  // namespace zorvy
