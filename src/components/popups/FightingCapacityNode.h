#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "protocol/PacketType.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The panel that counts from the old combat power to the new one. The main scene opens it once; it is hidden while
/// there is nothing to count.
class FightingCapacityNode : public ViewBaseLogic {
public:
    FightingCapacityNode();

    /// A panel that has stood somewhere and must move leaves that place at once and fades in at its new one within
    /// this much game time, so that it never seems to jump across the screen.
    static constexpr float kFadeIn = .15f;

    /// The room that it takes while it shows: its box at its size at rest, in window coordinates.
    Rect restingBox() { return fullBox(); }

private:
    struct Change {
        std::int64_t oldNum;
        std::int64_t newNum;
    };

    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void onDseUserData(const pb::DseUserData& record);
    void onBattleEnd();
    void show(Change change);
    /// Takes its place as a change comes up, at once, as no frame has shown it yet.
    void comeUp();
    void startCount(Change change);
    /// Counts on from the step that it has reached, and then stands a little at the new power and goes.
    void countOn();
    void standThenGo(double seconds);
    /// Goes out of sight while a screen beneath it comes in or goes, rather than take a place on each part of it that
    /// arrives; its count waits.
    void waitForTheScreen();
    /// Whether a screen beneath it has just opened or still plays its entrance or its exit.
    bool screenComesOrGoes();
    /// Takes its place once that screen stands, or has had its time.
    void showOnceTheScreenStands();
    /// Moves the panel when a screen opened or grown since, or a toast, lies under it.
    void keepClear();
    /// Moves aside from the one place that a toast would have off the texts, where that covers no more of them.
    void leaveAToastItsPlace(const Rect& box, const std::vector<Rect>& toasts);
    /// Has it look again once this frame's timers and nodes have moved on, before the frame is drawn.
    void lookAtFrameEnd();
    void stopAsking();
    /// Where the panel stands at its full size, and the place that it has asked for, while it shows.
    std::vector<Rect> room();
    /// The panel's box at its size at rest, in window coordinates.
    Rect fullBox();
    /// Its size at rest at that width.
    Size fullSizeAt(float width) {
        return node("Image_1").getContentSize() * (width / node("Image_1").getContentSize().width);
    }
    /// Where a panel of that size stands best, clear of the toasts; narrower than that size where it must.
    ClearPlace bestPlace(Size size, const std::vector<Rect>& toasts);
    /// That place, or a smaller one that covers fewer of the texts and pictures beneath, where the chosen one covers
    /// some.
    ClearPlace sparingMore(Size size, const std::vector<Rect>& toasts, const ClearPlace& chosen);
    /// That place, where it lies across rows of a list and covers no text nor picture, or one that lies across fewer
    /// and covers none either, at that size or smaller.
    ClearPlace sparingRows(Size size, const std::vector<Rect>& toasts, const ClearPlace& chosen);
    /// That place, where it lies across the frame of a box that holds texts and covers no text nor picture, or one
    /// that lies across none and covers none either, at that size or smaller.
    ClearPlace sparingFrames(Size size, const std::vector<Rect>& toasts, const ClearPlace& chosen);
    /// Moves it there, at that width.
    void standAt(const ClearPlace& place);
    /// Moves its middle there; where it has stood in sight elsewhere or at another size, it fades in at the new place.
    void placeAt(Vec2 centre, bool resized = false);
    void fadeIn();
    /// The room of the other overlays, with the gap that it keeps from them.
    std::vector<Rect> othersRoom();
    /// Where its middle stands on a screen with room for it.
    static Vec2 homeCentre();

    /// The last power received; 0 for none.
    int power_ = 0;
    /// What waits for the end of a battle: the last change, and the ship that entered the catalogue in it.
    std::optional<Change> waiting_;
    int tankId_ = 0;
    TimerId count_{};
    OverlayRoom::Claim claim_ = 0;
    /// The place that it waits to move to, once the toast that stands there has moved off.
    std::optional<Rect> asked_;
    /// Runs while it still waits for that.
    TimerId askedUntil_{};
    /// A toast kept the place that it asked for in this showing: over texts only, it asks no more.
    bool askedInVain_ = false;
    /// Runs while it waits to look again for a smaller place.
    TimerId lookingSmaller_{};
    /// Runs while it waits to look again for a place across fewer rows of a list.
    TimerId lookingOffRows_{};
    Subscription frameEnd_;
    /// What stands on the guide's layer as the last frame finished.
    Subscription guideChanged_;
    Subscription guideLooks_;
    std::vector<const Node*> guideViews_;
    /// Whether a frame has shown it since it came up.
    bool inSight_ = false;
    Subscription sighted_;
    /// Its size at rest, a share of its laid-out size: less where no place has room for all of it.
    float restingScale_ = 1;
    /// Out of sight while a screen beneath it comes in or goes; once for each screen that enters or leaves.
    bool waitingForTheScreen_ = false;
    bool waitedForTheScreen_ = false;
    TimerId waitingUntil_{};
    /// Runs for a moment after a screen has entered the stack.
    TimerId settingUp_{};
    /// The change that it counts, and the one whose count starts once it shows.
    std::optional<Change> counting_;
    std::optional<Change> held_;
    int countStep_ = 0;
};

}  // namespace zorvy
