// Where an overlay that comes and goes by itself (a toast, the power panel, the banner) may stand: over no control and
// no heading of the screens below it, at any width of the window.
//
//     const ClearPlace place = findClearPlace({.size = {460, 60}, .wanted = {winCenter().x, winSize().height - 70}});
//     panel.setPosition(place.centre);
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Run.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

struct ClearPlaceWish {
    /// In design units. The width may shrink down to `narrowest`, where one is given, when the full width finds no
    /// room.
    Size size;
    float narrowest = 0;
    /// The centre it would stand at on an empty screen, in window coordinates.
    Vec2 wanted;
    /// What else it must not cover, such as the overlays of its kind that are already shown.
    std::vector<Rect> alsoAvoid{};
    /// Only what lies on the layers below this one counts.
    LAYER_TYPE layer = VIDEO_LYAER;
    /// What `controlsAndHeadings` gave, when the caller has it already.
    const std::vector<Rect>* obstacles = nullptr;
    /// Where a place clear of every shown text, as of a list's rows, of every picture that a player looks at and of
    /// every open popup is to be had, it wins over a nearer one that covers some; for an overlay that stands long
    /// enough to be read under.
    bool sparesTexts = false;
    /// What else it spares as it spares texts, such as where a marquee's texts will have rolled.
    std::vector<Rect> alsoSpare{};
    /// Only a place on the vertical line through `wanted` will do; for overlays that keep one column where they can.
    bool holdsColumn = false;
};

struct ClearPlace {
    Vec2 centre;
    float width = 0;
    /// False when no place was clear: it is then the wanted one, or, for an overlay that spares texts, the nearest that
    /// keeps off the headings.
    bool clear = false;
};

/// The clear place nearest to the wanted centre, at the widest width that finds one.
ClearPlace findClearPlace(const ClearPlaceWish& wish);

/// How often a shown overlay looks again, since screens open, grow and close beneath it.
inline constexpr double kClearPlaceRecheck = .25;

/// Where an overlay that stands at `box` should move now that it covers a control or a heading: the clear place
/// nearest to it, at its width or down to `wish.narrowest`. Nothing while it covers none, or where no place is clear;
/// an overlay that spares texts and covers a heading where no place is clear moves off the headings.
std::optional<ClearPlace> placeToMoveTo(const Rect& box, ClearPlaceWish wish);

/// What an overlay that no place keeps clear of every text hides the least of, as on a grid of wares beneath its tabs.
struct Hidden {
    std::vector<Rect> texts;
    /// Each counts a quarter as much as a text of its size.
    std::vector<Rect> pictures;
    /// The part of the overlay that hides them, about the middle of the box that must keep off the obstacles: all of
    /// it where empty, or where it stands of the room that it sweeps as it rises in and out.
    Rect hiding{};
};

/// How much of them a box, in window coordinates, hides: the area of the texts that it covers, and a quarter of that
/// of the pictures. Its `hiding` is left aside.
float hiddenBy(const Rect& box, const Hidden& hidden);

/// Of the places of the wish's size clear of every one of the obstacles, those that hide the least of the texts and
/// pictures, by the area that they cover, and of those that hide little more, the nearest to the wanted centre, in its
/// column where the wish holds one; nothing where no place is clear of the obstacles. The wish's own lists are left
/// aside: the caller gives all.
std::optional<ClearPlace> leastHidingPlace(const ClearPlaceWish& wish, const std::vector<Rect>& obstacles,
                                           const Hidden& hidden);

/// The boxes that an overlay must leave uncovered, in window coordinates: every shown button and other node that
/// reacts to a tap (short of one as large as most of the window, which only catches taps), every shown text of
/// heading size (24) or more or bold in brass, a line that stands alone in a row at least half the window wide (a
/// countdown), and a picture that letters words at least 48 tall (the sign between two sides). Of what lies beneath a
/// popup's surround that takes every tap, or beneath a guide's talk, which dims the screen and takes every tap until it
/// has been read, nothing counts.
std::vector<Rect> controlsAndHeadings(LAYER_TYPE below = VIDEO_LYAER);

/// Every shown text that is not empty, in window coordinates, on the layers below that one.
std::vector<Rect> shownTexts(LAYER_TYPE below = VIDEO_LYAER);

/// Where the characters of every shown text lie, in window coordinates, on the layers below that one: within its box,
/// which a label of a fixed width fills only in part, as a ware's name at the left of its row.
std::vector<Rect> shownInk(LAYER_TYPE below = VIDEO_LYAER);

/// Every shown one-line strip that clips its words, as the harbour's marquee, which rolls them along its whole width,
/// in window coordinates, on the layers below that one: an overlay that spares texts spares all of it.
std::vector<Rect> rollingStrips(LAYER_TYPE below = VIDEO_LYAER);

/// Every shown picture that a player looks at, such as stars, portraits, tiles and ships, rather than a backdrop, a
/// glow or a speck, in window coordinates, on the layers below that one. `evenLarge` counts too a picture that takes
/// a good part of a narrow window where it is shown whole in its own shape, as a victory's crest, for an overlay that
/// stands long enough to hide it: a backdrop, laid across the window, stretched or drawn in nine slices, never counts.
std::vector<Rect> shownFigures(LAYER_TYPE below = VIDEO_LYAER, bool evenLarge = false);

/// The box of every open popup and dialog, in window coordinates, on the layers below that one.
std::vector<Rect> shownPopups(LAYER_TYPE below = VIDEO_LYAER);

/// One thing on the screen as the functions above judge it, with its node.
struct ShownPart {
    Node* node = nullptr;
    /// In window coordinates, within the clips above it.
    Rect box;
    /// The layer that it is drawn on.
    LAYER_TYPE layer = BASE_LYAER;
    /// What reaches it of the opacities above it and its own, 0 to 255; a control may be transparent.
    int opacity = 255;
    bool control = false;
    bool heading = false;
    bool text = false;
    bool figure = false;
};

/// Every shown control, heading, text and figure on the layers below that one, in drawing order, so judged as above;
/// a node that fades with what holds it counts while the opacity that reaches it is at least `faintest`. Of what lies
/// beneath a popup's surround that takes every tap, or beneath a guide's talk, nothing counts, texts and figures too.
std::vector<ShownPart> shownParts(LAYER_TYPE below = VIDEO_LYAER, int faintest = 1);

/// The overlays that place themselves (the toasts, the power panel, the floating words) keep off one another,
/// whichever comes first, although each lies on a layer of its own: each tells, while it shows, the room that it takes,
/// with what it sweeps as it moves, and each that looks for a place keeps clear of the others' room.
class OverlayRoom : public Service<OverlayRoom> {
public:
    using Claim = int;
    using Room = std::function<std::vector<Rect>()>;

    /// `room` gives boxes in window coordinates; none while the overlay is hidden.
    Claim claim(Room room);
    void release(Claim claim);
    /// The room that every other overlay takes now.
    std::vector<Rect> takenBesides(Claim mine) const;

private:
    std::vector<std::pair<Claim, Room>> claims_;
    Claim next_ = 1;
};

/// Whether the box, in window coordinates, covers none of them.
bool coversNone(const Rect& box, const std::vector<Rect>& obstacles);

/// The panel of every open popup and dialog, in window coordinates, on the layers below that one: what its view holds
/// short of a shade across the whole window, which only dims what lies beneath it.
std::vector<Rect> shownPopupPanels(LAYER_TYPE below = VIDEO_LYAER);

/// A place of the wish's size, at the widest of its widths down to `narrowest` that covers the fewest of `spared`, with
/// how many of them it covers.
struct SparingPlace {
    ClearPlace place;
    int covered = 0;
};

/// Of the places clear of every one of the obstacles, the nearest to the wanted centre of those that cover the fewest
/// of `spared`; nothing where no place is clear of them. The wish's own lists are left aside: the caller gives all.
std::optional<SparingPlace> leastCoveringPlace(const ClearPlaceWish& wish, const std::vector<Rect>& obstacles,
                                               const std::vector<Rect>& spared);

/// Where each toast shown stands now, in window coordinates: its backing's box, short of the room that it sweeps as it
/// slides in from below its place and out above it.
std::vector<Rect> standingToasts();

}  // namespace zorvy
