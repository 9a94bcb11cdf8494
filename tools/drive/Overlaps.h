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

/// What stands on what at this moment; nothing while the doors of a battle's loading cover the screen. With `seen`,
/// also gives what a player sees of the controls, headings, texts and pictures looked at.
std::vector<Overlap> findOverlaps(std::vector<Ref<Node>>* seen = nullptr);

/// Looks every tenth of a second of game time and at the end of each step, and prints each overlap the first time
/// it meets it, under the step that it came in.
class OverlapWatch {
public:
    OverlapWatch(Rig& rig, std::vector<AllowedOverlap> allowed);
    ~OverlapWatch();
    OverlapWatch(const OverlapWatch&) = delete;
    OverlapWatch& operator=(const OverlapWatch&) = delete;

    /// The step that is about to run, as a failure names it.
    void startStep(std::string where);
    void look();
    /// While off, as when the server's messages have been scrambled, nothing is looked at.
    void setOn(bool on) { on_ = on; }
    bool found() const { return !seen_.empty(); }

private:
    bool isAllowed(const Overlap& overlap) const;
    /// Prints a finding, `KIND|WHAT`, under the step that it came in.
    void tell(const std::string& what);
    /// Looks in every frame where each overlay stands, for one that jumps from one place to another while a player
    /// sees it, rather than fade out and come up at the new place.
    void watchPlaces();
    /// Whether an overlay that stood before the thing came under it still has the time to move off it.
    bool mayStillMove(const Overlap& overlap, double now);

    Rig& rig_;
    std::vector<AllowedOverlap> allowed_;
    std::set<std::pair<std::string, std::string>> seen_;
    /// The overlays of the last look, held so that a new one is not taken for one of them.
    std::vector<Ref<Node>> overlaysBefore_;
    /// What a player saw beneath them at the last look: a thing that a new overlay lies over and that was not seen
    /// then came as the overlay did.
    std::vector<Ref<Node>> thingsBefore_;
    /// Since when each overlay has stood over something that came under it.
    std::map<std::pair<std::string, std::string>, double> comeUnder_;
    /// Where each overlay stood in the last frame, and whether a player saw it there.
    struct Standing {
        Ref<Node> root;
        Vec2 place;
        bool seen = false;
        int opacity = 0;
    };
    std::vector<Standing> standing_;
    /// The clock at the last frame, for the game time that a frame lasts.
    double lastFrameAt_ = 0;
    std::string step_;
    bool stepPrinted_ = false;
    double stepStart_ = 0;
    bool on_ = true;
};

}  // namespace zorvy::drive
