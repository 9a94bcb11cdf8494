#pragma once

// Watches a journey for two things that a player reads or taps standing on each other: an overlay that comes by
// itself (a toast, the power panel, the banner) over what lies beneath it or over another, and within one screen two
// texts, two controls, two reward icons or two cells of one list (docs/testing.md).

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Result.h"
#include "components/popups/FightingCapacityNode.h"
#include "engine/scene/Node.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy::drive {

class Rig;

/// The overlays that come and go by themselves, each by its layer and the part of it that a player sees, and how
/// often it looks whether something has come under it: a toast and the power panel in every frame, the banner every
/// quarter of a second.
struct Overlay {
    LAYER_TYPE layer;
    std::string_view part;
    std::string_view kind;
    double looksEvery = 0;
    /// How small it stands where that spares a text beneath, of its size: the power panel shrinks to a gap lower than
    /// itself, as the sky between a ship's lines and its picture.
    float smallestShare = 1;
    /// Whether a jump from one place to another while it is seen counts.
    bool heldToItsPlace = true;
    /// Where it must move once seen, it leaves its place at once and fades in at the new one within this much game
    /// time: after a move, showing no more than that fade reaches within the frame, it has faded in rather than
    /// jumped, however long the frame.
    double fadesInWithin = 0;
};
/// How long the power panel takes to fade in at a new place.
inline constexpr double kPanelFadeIn = FightingCapacityNode::kFadeIn;
inline constexpr Overlay kOverlays[] = {{TIPS_LYAER, "word_bg", "toast"},
                                        {TIPS_LYAER_II, "Image_1", "power panel", 0, .7f, true, kPanelFadeIn},
                                        {VIDEO_LYAER, "banner", "banner", kClearPlaceRecheck}};
/// The first two stand for a moment only.
inline constexpr std::span kShortLivedOverlays = std::span(kOverlays).first<2>();

/// How long after the frame in which two things came to stand on each other a player may still see them so before
/// one of them leaves: the frame in which they came, however long, as a page cuts over beneath what it replaces, and
/// at 60 frames a second the next one too, is less than he reads as one lying on the other; the next one at 40
/// (0.025 s), or the two next at 60, he reads, as a popup that grows in beneath a toast before the toast leaves.
inline constexpr double kGlance = .02;
/// How long one that has begun to leave, as by fading out, may take to be gone: a toast fades off a heading in
/// 0.08 s. An overlay that leaves texts and pictures, or, as the banner does, anything that comes under it, only when
/// it looks again has that long after the frame in which that look falls due.
inline constexpr double kLeaving = .1;

/// Two things that stand on each other on purpose: a pattern for each, as the check names them, in which `*` stands
/// for any characters.
struct AllowedOverlap {
    std::string first;
    std::string second;
    std::string reason;
};

/// Reads the allowed overlaps, a line each: `FIRST | SECOND | REASON`; `#` starts a comment.
Result<std::vector<AllowedOverlap>> readAllowedOverlaps(const std::filesystem::path& file);

/// One finding: the two things by their names, and how they stand, with their boxes.
struct Overlap {
    std::string first;
    std::string second;
    std::string how;
    /// The two without the words and figures that they show, which change as they count or as toasts follow each
    /// other: a pair is told once.
    std::pair<std::string, std::string> key;
    const Node* firstNode = nullptr;
    const Node* secondNode = nullptr;
    /// For an overlay over what lies beneath it, the overlay: one that stands may move off what has come under it.
    const Node* overlay = nullptr;
    /// How often that overlay looks whether something has come under it.
    double looksEvery = 0;
    /// Whether what lies under it is a control or a heading, which such an overlay moves off at once, rather than a
    /// text or a picture, which it may take a look's time to leave, as a marquee's words that roll on under it.
    bool keptOff = false;
};

/// How long a pair may be seen after the frame in which it came before one of the two must have begun to leave, with
/// frames of that length: a glance, or, for a thing that came under an overlay that stood, which leaves it only when
/// it looks again, that look's time, to the end of the frame in which it falls due. `cameWithIt` is a control or a
/// heading that a new overlay has come over, though it was seen in the frame before, which it had no need to look again
/// for.
double timeToLeave(const Overlap& overlap, bool cameWithIt, double frameLength);

/// What stands on what at this moment; nothing while the doors of a battle's loading cover the screen. With `seen`,
/// also gives what a player sees of the controls, headings, texts and pictures looked at.
std::vector<Overlap> findOverlaps(std::vector<Ref<Node>>* seen = nullptr);

/// Looks in every frame, and prints each overlap the first time that a player still sees it, neither of the two
/// leaving, past the time that it may stand (`timeToLeave`), or sees it at all `kLeaving` after that, under the step
/// that it came in.
class OverlapWatch {
public:
    OverlapWatch(Rig& rig, std::vector<AllowedOverlap> allowed);
    ~OverlapWatch();
    OverlapWatch(const OverlapWatch&) = delete;
    OverlapWatch& operator=(const OverlapWatch&) = delete;

    /// The step that is about to run, as a failure names it.
    void startStep(std::string where);
    /// Once a frame: a second look in the same frame sees nothing new.
    void look();
    /// While off, as when the server's messages have been scrambled, nothing is looked at.
    void setOn(bool on) { on_ = on; }
    bool found() const { return !seen_.empty(); }

private:
    bool isAllowed(const Overlap& overlap) const;
    /// Prints a finding, `KIND|WHAT`, under the step that it came in, that far into it.
    void tell(const std::string& what, const std::string& step, double intoStep);
    /// Looks in every frame where each overlay stands, for one that jumps from one place to another while a player
    /// sees it, rather than fade out and come up at the new place.
    void watchPlaces();
    /// Whether the overlay is one that came in this frame over a control or a heading that a player saw before.
    bool cameOverIt(const Overlap& overlap) const;

    Rig& rig_;
    std::vector<AllowedOverlap> allowed_;
    std::set<std::pair<std::string, std::string>> seen_;
    /// The overlays of the last look, held so that a new one is not taken for one of them.
    std::vector<Ref<Node>> overlaysBefore_;
    /// What a player saw beneath them at the last look: a thing that a new overlay lies over and that was not seen
    /// then came as the overlay did.
    std::vector<Ref<Node>> thingsBefore_;
    /// The pairs seen in the last frame and not yet told: since when, in which step, and how long they may stand. Each
    /// pair of nodes is judged by itself, though it may be told by the same names as another, as the like cards of a
    /// list's row: one of them that fades out says nothing of the other.
    using StandingKey = std::tuple<std::pair<std::string, std::string>, const Node*, const Node*>;
    struct Standing {
        double since = 0;
        std::string step;
        double intoStep = 0;
        double mayStand = 0;
        /// How much of each of the two a player saw in the last frame, of 255: one that shows less is leaving.
        std::pair<int, int> opacities;
    };
    std::map<StandingKey, Standing> standingPairs_;
    /// The clock at the last look.
    double lookedAt_ = -1;
    /// Where each overlay stood in the last frame, and whether a player saw it there.
    struct Placing {
        Ref<Node> root;
        Vec2 place;
        bool seen = false;
        int opacity = 0;
    };
    std::vector<Placing> standing_;
    /// The clock at the last frame, for the game time that a frame lasts.
    double lastFrameAt_ = 0;
    std::string step_;
    /// The game time that the frames of the step have taken so far: a move of the clock without frames, as a day
    /// skipped, is none.
    double intoStep_ = 0;
    /// The step under which the last finding was printed.
    std::string printedUnder_;
    bool on_ = true;
};

}  // namespace zorvy::drive
