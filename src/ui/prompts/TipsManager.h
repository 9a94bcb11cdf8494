#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Run.h"
#include "base/Signal.h"
#include "core/TextPiece.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Queues toasts, so that they start one after another, each pushing the earlier ones up. The lane stands 120 below
/// the top edge at the window's centre line, unless that would cover a control, a heading, a text or a picture: it
/// then moves to the nearest clear place, in that line where it can, and beside it rather than over a text, or, where
/// no place spares both, over a picture rather than over a text. An earlier
/// toast that would rise out of the window or over something goes at once, so the stack keeps its order and every toast
/// its size, once it has stood long enough to be read (the next waits for one that has not); so does one that stands in
/// the only clear place that the newest could take. One that a screen opening, growing or closing later comes to lie
/// over moves to the nearest clear place, fading out and in again there once a player has seen it, never jumping, and
/// only three times in a row, after which it goes where something comes under it again once it has shown there, until
/// it has stood a while there and may move once more to spare what it covers; an earlier one that finds none, or that
/// stands in the only one that the newest could take, goes at once. The same word told again while its toast stands
/// keeps that one standing, and free to move as often as at first, since a player has yet to read it. Where no place
/// keeps off the bars of the headings and the strips of tabs too, as on a grid beneath its title, it stands over such a
/// bar off its words and its buttons, rather than over a control. Where no
/// clear place leaves it room to rise in from below and out above, as between the harbour's marquee and its activity
/// bar, it rises only as far as it keeps clear, or just fades in and out where it stands.
///
/// Of the places that spare as much, one near the usual line, even where it can only fade there, wins over one lower
/// down the window, where a reveal's buttons and cards are often still to come, and one below the row along the
/// window's top edge, where a page's bar stands, wins over one in that row. Where no place spares every text, it stands
/// where it hides the fewest of their characters. A popup that grows in counts as it will stand, as far as it swells on
/// its way, with all that its parts sweep across as it grows there, from the frame in which it opens, so that a toast
/// told with it comes up once, where it is to stay, and one that comes over a toast hides it at once. A page that fades
/// in counts as it will stand too, over the full screen that it is to hide, so that a toast leaves what the page brings
/// as it starts to fade in, and comes up again once the page shows more than what still shows through it. Toasts are
/// drawn above a dialog on their own layer, which counts as a screen beneath.
///
/// While the game starts up, before its screens are set up, toasts take no turns: each stands alone 200 below the top
/// edge at the window's centre line, and several at once lie on each other, off the controls and headings of the
/// first screens that come beneath them, and off their lines and pictures where the window has room, looking again in
/// the frame in which something comes beneath them and every quarter of a second, and slide out above their place only
/// as far as they keep off them there.
class TipsManager : public Service<TipsManager> {
public:
    /// The name of a start-up toast's view, which stands where it comes.
    static constexpr std::string_view kStandingAlone = "toast_alone";
    /// How far the shown toasts rise, at once, as the next one comes up.
    static constexpr float kStackStep = 40;

    /// What a toast keeps clear of among the other shown toasts, as it slides, and where it stands.
    struct OtherToasts {
        std::vector<Rect> sliding;
        std::vector<Rect> standing;
    };

    /// What a toast keeps clear of beneath it: the controls and headings, and the other overlays, all of them with
    /// room below for one that rises in all the way, or only as they stand.
    struct Obstacles {
        std::vector<Rect> rising;
        std::vector<Rect> standing;
        /// The other overlays as they stand.
        std::vector<Rect> overlays;
        /// The controls and the words of the headings, without the bars and the strips of tabs around them, and the
        /// other overlays: what a toast keeps off where no place keeps off the bars too. Looked for when first asked.
        const std::vector<Rect>& words() const;

    private:
        mutable std::optional<std::vector<Rect>> words_;
    };

    /// What a toast spares beneath it, from the most.
    enum class Sparing { All, Texts, None };
    /// What a player reads or looks at beneath the toasts.
    struct Beneath {
        std::vector<Rect> texts;
        /// With the edges of the popups' frames, which a toast lies across no more than over a picture.
        std::vector<Rect> pictures;
        /// Both, the texts alone, or nothing.
        std::vector<Rect> spared(Sparing sparing) const;
        /// Where no place spares the texts, what a toast hides the least of: where their characters lie, with the
        /// strips that roll their words, and the pictures. Looked for when first asked.
        const Hidden& hidden() const;
        std::vector<Rect> strips;

    private:
        mutable std::optional<Hidden> hidden_;
    };

    void show(TextPieces pieces, bool showBg = true);
    /// The start-up's toasts, from the first screen of the start-up until `gameReady`.
    void startingUp() { startingUp_ = true; }
    void gameReady() { startingUp_ = false; }

private:
    struct Waiting {
        TextPieces pieces;
        bool showBg;
    };

    void realShow();
    void showAlone(TextPieces pieces, bool showBg);
    /// Where the newest toast of a `width` starts from now on.
    void chooseLane(float width, const Obstacles& obstacles, const Beneath& beneath);
    /// Sets the lane to the best clear place clear of `others` too, and gives the room that it keeps there; only to
    /// one that spares at least as much as `least`.
    std::optional<Rect> findLane(float width, Vec2 wanted, const Obstacles& obstacles, const Beneath& beneath,
                                 const OtherToasts& others, Sparing least);
    /// Moves a toast that a screen opened, grown or closed since, or another overlay, has come to lie over, or that
    /// has found a better place since: off the controls and headings, and off the texts and pictures where the window
    /// has room.
    void keepClear(ViewBaseLogic& toast);
    /// Has the toast look again for its place once this frame's timers and nodes have moved on.
    void lookAtFrameEnd(ViewBaseLogic& toast);
    /// Has the toast look again for its place at once where something has come beneath it since the last frame, as a
    /// reveal's buttons that show once its card has turned.
    void watchBeneath(ViewBaseLogic& toast, const Obstacles& obstacles, const Beneath& beneath);
    /// What a player reads or looks at beneath the toasts: texts and pictures.
    static Beneath readBeneath();
    /// What that toast keeps clear of among the other shown toasts, all of them without one.
    OtherToasts othersThan(const ViewBaseLogic* toast) const;
    /// What the toasts cover as they slide, and, with more waiting, as they rise.
    std::vector<Rect> room() const;
    /// What a toast keeps clear of: the controls and headings beneath, and the other overlays.
    Obstacles obstacles();

    std::deque<Waiting> readyTipsPool_;
    struct Shown {
        Ref<ViewBaseLogic> toast;
        float width;
        /// How far it rises in and out.
        float rise;
        /// How well it kept off what lies beneath it in the last frame, from the best; none before its first.
        int keeping = -1;
        /// For how many frames it has covered a control or a heading.
        int coveringFrames = 0;
        /// What the controls and headings beneath it were in the last frame, told apart.
        std::size_t beneath = 0;
        /// How well it kept off what lay beneath it when it came to stand where it stands, from the best.
        int placed = -1;
    };
    /// Fades a shown toast out at once, and lets the others take its place.
    void goAway(std::vector<Shown>::iterator shown);
    std::vector<Shown> tipsPool_;
    /// Where the newest toast of the lane starts.
    Vec2 lane_;
    /// How far the newest toast rises in and out there.
    float laneRise_ = 24;
    /// What the earlier toasts, rising, must spare of the shown texts and pictures, as the lane does.
    Sparing laneSpares_ = Sparing::None;
    /// Whether the lane, sparing the texts, has room for one toast only: the next waits for the one shown to end,
    /// rather than push it out at once.
    bool laneHoldsOne_ = false;
    /// The toasts that look again for their place at the end of this frame, before it is drawn: those that came up in
    /// it, and all of them in a frame in which a screen entered or left the stack.
    std::vector<Ref<ViewBaseLogic>> looking_;
    Subscription frameEnd_;
    /// Whether a screen has entered or left the stack in this frame, which the toasts look at as it ends.
    bool screensChanged_ = false;
    /// How many views besides the toasts showed on their layer as the last frame ended.
    int dialogsOnOwnLayer_ = 0;
    Subscription viewsChanged_;
    bool canShow_ = true;
    bool startingUp_ = false;
    OverlayRoom::Claim claim_ = 0;
};

}  // namespace zorvy
