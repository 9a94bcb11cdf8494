#pragma once

#include <optional>

#include "base/Signal.h"

#include "components/marquee/BroadcastQueue.h"
#include "components/marquee/RollingTexts.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The banner across the top of the window for the broadcasts that everybody must see. It is open while there are any,
/// and stands in the strip at the top where it hides no control and no heading of the screens below, and none of the
/// toasts and the power panel; where a screen leaves it no such place, it waits out of sight, its texts held, until
/// one opens. It keeps its place while its words roll, and fades out of one that it must leave.
class GlobalRollTextView : public ViewBaseLogic {
public:
    GlobalRollTextView();

    /// `colorDef` is the colour of the sentence's own words.
    static void pushGlobalBC(BroadcastQueue::Line line, Color colorDef);

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    /// What it keeps off wherever it stands, and what it spares where it can.
    struct Surroundings {
        std::vector<Rect> obstacles;
        std::vector<Rect> spared;
        /// The other overlays, which are among the obstacles too.
        std::vector<Rect> overlays;
        /// The pictures beneath, which are among the spared too.
        std::vector<Rect> pictures;
    };
    /// Whether it would hide a good part of a picture there, as of a victory's crest across the top.
    static bool hidesMuchOfAPicture(const Surroundings& around, const Rect& box);
    Surroundings surroundings();
    /// The place in the strip at the top of the window, at that width or narrower, that covers the fewest texts.
    std::optional<SparingPlace> placeNear(const Surroundings& around, float width);
    /// Whether the window holds a place of that size clear of every text and picture as well.
    static bool hasRoomElsewhere(const Surroundings& around, Size size);
    /// Where it is to stand now; nothing when it is to wait.
    std::optional<SparingPlace> bestPlace(const Surroundings& around);
    bool mayStay(const Surroundings& around);
    /// Whether a page that fades out still shows.
    bool pageLeaving();
    void lookAgain();
    void growAtTheBest(const Surroundings& around);
    /// Looks in each of so many frames, while the screen beneath comes in.
    void watchFrames(int frames);
    void growIn();
    /// Leaves a place that it may not keep.
    void move();
    /// Leaves at once a place over a screen that no frame has shown it on yet.
    void leaveAtOnce();
    void growInElsewhere();
    void coverBaseMarquee();
    /// Whether all that it still has to show are the last characters of its last words.
    bool hasOnlyItsLastCharactersLeft();
    void end();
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
    bool growing_ = false;
    /// Fading out of a place that it must leave.
    bool moving_ = false;
    /// Its words stand still while it moves, until it has grown in again.
    bool holding_ = false;
    float fullWidth_ = 0;
    /// For how many more frames it looks in each.
    int watchedFrames_ = 0;
    int entrances_ = 0;
    OverlayRoom::Claim claim_ = 0;
    Weak<const BaseLogic> leavingPage_;
    Subscription beforeDrawn_;
};

}  // namespace zorvy
