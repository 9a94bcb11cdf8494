#include "ui/screen/ClearPlace.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/art/PictureCatalogue.h"
#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/input/TouchListener.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy {
namespace {

/// The smallest font size of a heading in the kit's styles.
constexpr float kHeadingSize = 24;
/// The kit's headings of any size, such as a section's, are bold and of this colour.
constexpr Color kHeadingColor = Color::rgb(0xE0B040);
/// A heading's bar, or its row with a divider, is no taller than this many times the heading.
constexpr float kBarShare = 1.8f;
/// A node that takes taps over more of the window than this is a catcher of taps, such as a popup's surround.
constexpr float kLargestControlShare = 0.4f;
/// A picture larger than this share of the window is a backdrop, whatever it writes.
constexpr float kLargestBadgeShare = 0.05f;
/// A picture that writes its words and is this tall writes them as large as a heading, as the sign between two sides
/// does.
constexpr float kHeadingPicture = 2 * kHeadingSize;
/// How far apart the places tried stand, and how close to the window's edge an overlay may come.
constexpr float kStep = 4;
constexpr float kEdge = 4;
constexpr float kShrinkStep = 0.85f;
/// A picture smaller than this on either side is a speck, such as a dot or a divider.
constexpr float kSmallestFigure = 40;
/// A picture larger than this share of the window is a backdrop or a band, short of one shown whole in its own shape
/// where the one who asks counts those too (`isShownWhole`), as a victory's crest, which stands the same size in design
/// units at every width of the window while the window's own room shrinks.
constexpr float kLargestFigureShare = 0.15f;
bool isShownWhole(const Sprite& sprite);
/// A picture fainter than this is a shade or a watermark.
constexpr int kFaintestFigure = 128;

bool isShown(const Node& node) {
    return node.isVisible() && (node.getOpacity() > 0 || node.findComponent<Clickable>());
}

bool isControl(Node& node, const Rect& box) {
    if (dynamic_cast<Button*>(&node)) return true;
    const auto* clickable = node.findComponent<Clickable>();
    if (!clickable || !clickable->reacts() || !clickable->isEnabled()) return false;
    const Size window = winSize();
    return box.width * box.height <= kLargestControlShare * window.width * window.height;
}

bool carriesText(const Node& node, const Rect& box);

/// A label, or a text written in runs of several colours, as the names and prizes of a list of winners, that shows
/// some words.
bool writesWords(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return !label->getString().empty();
    const auto* text = dynamic_cast<const TextNode*>(&node);
    return text && std::ranges::any_of(text->getRuns(), [](const TextRun& run) { return !run.text.empty(); });
}

/// A line that stands in a row of its own across the screen, as a countdown below a match does.
bool isLoneLine(const Label& label, const Rect& box) {
    const Node* row = label.getParent();
    if (!row) return false;
    const Rect rowBox = row->getWorldBox();
    if (rowBox.width < winSize().width / 2 || rowBox.height > kBarShare * box.height) return false;
    return std::ranges::all_of(row->getChildren(),
                               [&](const Ref<Node>& child) { return child.get() == &label || !child->isVisible(); });
}

bool isHeading(const Node& node, const Rect& box) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label) return node.getOpacity() > 0 && box.height >= kHeadingPicture && carriesText(node, box);
    if (label->getOpacity() <= 0 || label->getString().empty()) return false;
    if (label->getFontSize() >= kHeadingSize || isLoneLine(*label, box)) return true;
    const Color color = label->getTextColor();
    return label->isBold() && color.r == kHeadingColor.r && color.g == kHeadingColor.g && color.b == kHeadingColor.b;
}

/// A tab of a strip along the screen, rather than of a column at its side.
bool isStripTab(const Node& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    if (!button || !button->getFrame() || !node.getParent()) return false;
    const std::string& picture = button->getFrame()->getName();
    const Rect row = node.getParent()->getWorldBox();
    return picture.find("tab") != std::string::npos && picture.find("side_tab") == std::string::npos &&
           row.width > row.height;
}

/// What a player reads as the heading: a popup's title bar, a section's row with its divider, where the heading's
/// parent is no taller than such a bar; and a strip of tabs across the whole width, since nothing may stand beside
/// the tabs either.
Rect bandOf(const Node& node, const Rect& box, const Rect& clip) {
    if (isStripTab(node)) return Rect{0, box.y, winSize().width, box.height}.intersection(clip);
    if (!dynamic_cast<const Label*>(&node) || !node.getParent()) return box;
    const Rect bar = node.getParent()->getWorldBox().intersection(clip);
    if (bar.empty() || bar.height > kBarShare * box.height || bar.y > box.y || bar.top() < box.top()) return box;
    return bar;
}

bool swallowsTaps(const Node& node) {
    const auto* clickable = node.findComponent<Clickable>();
    return clickable && clickable->isEnabled() && clickable->getListener().swallows;
}

bool liesWithin(const Node* node, const Node& ancestor) {
    for (; node; node = node->getParent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

/// The view of the screen that the node is part of, or the node where it is part of none.
const Node& screenOf(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (at->getOwner()) return *at;
    }
    return node;
}

/// A node that takes every tap in the window, as a popup's surround does: what lies beneath it cannot be tapped, and
/// its headings stand dimmed behind the popup. Only a popup's own counts, and a guide's talk, which dims the screen
/// beneath it until it has been read: the busy overlay comes and goes within a moment, and the guide's pointer leaves
/// its hole open. The busy overlay, while a request is on its way, leaves the popup's surround as it was.
bool catchesEveryTap(Node& node, const Rect& box) {
    if (!swallowsTaps(node)) return false;
    const Size window = winSize();
    if (box.x > 0 || box.y > 0 || box.right() < window.width || box.top() < window.height) return false;
    // It must take the taps itself, or leave them to a panel of its own screen that takes them, as a drawer at the
    // side of its dimmed surround does, and not lie under another screen or an area that leaves them to others.
    const Vec2 corners[] = {{kEdge, kEdge},
                            {window.width - kEdge, kEdge},
                            {kEdge, window.height - kEdge},
                            {window.width - kEdge, window.height - kEdge}};
    return std::ranges::all_of(corners, [&](Vec2 corner) {
        const Node* taker = Input::get().hitTest(corner, SceneHelper::get().getLayer(NET_LOADING_LYAER));
        return taker == &node || (taker && liesWithin(taker, screenOf(node)) && swallowsTaps(*taker));
    });
}

struct Collecting {
    bool headingsOnly = false;
    /// On the layers of pages, popups and the guide's talks, below the busy overlay's.
    bool surroundsCount = false;
};

void collect(Node& node, Rect clip, std::vector<Rect>& found, Collecting how) {
    if (!isShown(node)) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (how.surroundsCount && catchesEveryTap(node, box)) found.clear();
    if (!box.empty() && ((!how.headingsOnly && isControl(node, box)) || isHeading(node, box))) {
        found.push_back(bandOf(node, box, clip));
        // What lies inside a button is part of it.
        if (dynamic_cast<Button*>(&node)) return;
    }
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collect(*child, clip, found, how);
}

/// A picture that writes words of its own, as a badge does, reads as a text; a backdrop that bears some words does not.
bool carriesText(const Node& node, const Rect& box) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || sprite->getPictureName().empty()) return false;
    const Size window = winSize();
    if (box.width * box.height > kLargestBadgeShare * window.width * window.height) return false;
    // Asked of every picture shown, several times a second while an overlay stands.
    static std::map<std::string, bool, std::less<>> known;
    const std::string& name = sprite->getPictureName();
    if (const auto found = known.find(name); found != known.end()) return found->second;
    return known.emplace(name, PictureCatalogue::get().carriesText(name)).first->second;
}

void collectTexts(Node& node, Rect clip, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (!box.empty() && (writesWords(node) || carriesText(node, box))) found.push_back(box);
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collectTexts(*child, clip, found);
}

float shareOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? .5f : 1;
}

/// Where the characters of a text lie within its box.
Rect inkOf(const TextNode& text) {
    const Size box = text.getContentSize();
    const Size ink = text.getTextSize();
    const float vertical = text.getVerticalAlignment() == VerticalAlign::Top      ? 1
                           : text.getVerticalAlignment() == VerticalAlign::Center ? .5f
                                                                                  : 0;
    const Rect local{(box.width - ink.width) * shareOf(text.getAlignment()), (box.height - ink.height) * vertical,
                     ink.width, ink.height};
    return text.getWorldTransform().apply(local);
}

void collectInk(Node& node, Rect clip, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (!box.empty()) {
        if (const auto* text = dynamic_cast<const TextNode*>(&node); text && writesWords(node)) {
            // A text that overflows its box, or is clipped, shows no more than the box.
            if (const Rect ink = inkOf(*text).intersection(box); !ink.empty()) found.push_back(ink);
        } else if (carriesText(node, box)) {
            found.push_back(box);
        }
    }
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collectInk(*child, clip, found);
}

bool isPopupLayer(LAYER_TYPE layer) {
    return layer == SECOND_LYAER || layer == THIRD_LYAER || layer == DIALOG_LYAER;
}

/// A popup's own view is its frame; what it holds is part of it.
void collectPopups(Node& node, const Rect& window, std::vector<Rect>& found) {
    if (!node.isVisible()) return;
    if (const auto* logic = dynamic_cast<const BaseLogic*>(node.getOwner());
        logic && isPopupLayer(logic->viewLevel) && node.getOpacity() > 0) {
        if (const Rect box = node.getWorldBox().intersection(window); !box.empty()) found.push_back(box);
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) collectPopups(*child, window, found);
}

/// A picture that a player looks at, as a victory's stars, a portrait, a tile or a ship: neither a backdrop, nor a
/// glow, nor a speck.
bool isFigure(const Node& node, const Rect& box, bool evenLarge = false) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || sprite->getPictureName().empty() || sprite->getBlend() != kBlendNormal) return false;
    if (node.getOpacity() < kFaintestFigure || std::min(box.width, box.height) < kSmallestFigure) return false;
    const Size window = winSize();
    return box.width * box.height <= kLargestFigureShare * window.width * window.height ||
           (evenLarge && isShownWhole(*sprite));
}

void collectFigures(Node& node, Rect clip, std::vector<Rect>& found, bool evenLarge) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (!box.empty() && isFigure(node, box, evenLarge)) found.push_back(box);
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collectFigures(*child, clip, found, evenLarge);
}

/// What an overlay that spares texts keeps clear of where it can.
std::vector<Rect> textsAndPopups(LAYER_TYPE below) {
    std::vector<Rect> spared = shownTexts(below);
    const std::vector<Rect> popups = shownPopups(below);
    spared.insert(spared.end(), popups.begin(), popups.end());
    const std::vector<Rect> figures = shownFigures(below);
    spared.insert(spared.end(), figures.begin(), figures.end());
    return spared;
}

struct Candidate {
    Vec2 centre;
    float distance = 0;
};

/// The free stretches of the row between `bottom` and `top`, from left to right.
std::vector<std::pair<float, float>> freeStretches(float bottom, float top, const std::vector<Rect>& obstacles) {
    std::vector<std::pair<float, float>> taken;
    for (const Rect& box : obstacles) {
        if (box.y < top && box.top() > bottom) taken.emplace_back(box.x, box.right());
    }
    std::ranges::sort(taken);
    std::vector<std::pair<float, float>> free;
    float from = kEdge;
    for (const auto& [left, right] : taken) {
        if (left > from) free.emplace_back(from, left);
        from = std::max(from, right);
    }
    if (winSize().width - kEdge > from) free.emplace_back(from, winSize().width - kEdge);
    return free;
}

std::optional<Candidate> nearestAt(Size size, Vec2 wanted, const std::vector<Rect>& obstacles, bool inColumn) {
    std::optional<Candidate> best;
    const float half = size.height / 2;
    for (float y = kEdge + half; y + half <= winSize().height - kEdge; y += kStep) {
        const float rise = std::abs(y - wanted.y);
        if (best && rise >= best->distance) continue;
        for (const auto& [left, right] : freeStretches(y - half, y + half, obstacles)) {
            if (right - left < size.width) continue;
            const float x = std::clamp(wanted.x, left + size.width / 2, right - size.width / 2);
            if (inColumn && x != wanted.x) continue;
            const float distance = rise + std::abs(x - wanted.x);
            if (!best || distance < best->distance) best = Candidate{{x, y}, distance};
        }
    }
    return best;
}

/// The widths to try, from the widest.
std::vector<float> widthsOf(const ClearPlaceWish& wish) {
    const float narrowest = wish.narrowest > 0 ? std::min(wish.size.width, wish.narrowest) : wish.size.width;
    std::vector<float> widths;
    for (float width = std::min(wish.size.width, winSize().width - 2 * kEdge);; width *= kShrinkStep) {
        widths.push_back(std::max(width, narrowest));
        if (widths.back() <= narrowest) break;
    }
    return widths;
}

int countCovered(const Rect& box, const std::vector<Rect>& texts) {
    return static_cast<int>(
        std::ranges::count_if(texts, [&](const Rect& text) { return !box.intersection(text).empty(); }));
}

struct Covering {
    Candidate candidate;
    int covered = 0;
};

/// Of the places of that size clear of the obstacles, the one that covers the fewest texts, and the nearest of those.
std::optional<Covering> leastCoveringAt(Size size, Vec2 wanted, const std::vector<Rect>& obstacles,
                                        const std::vector<Rect>& texts, bool inColumn) {
    std::optional<Covering> best;
    const float half = size.height / 2;
    const float halfWidth = size.width / 2;
    for (float y = kEdge + half; y + half <= winSize().height - kEdge; y += kStep) {
        const float rise = std::abs(y - wanted.y);
        if (best && best->covered == 0 && rise >= best->candidate.distance) continue;
        std::vector<Rect> inRow;
        for (const Rect& text : texts) {
            if (text.y < y + half && text.top() > y - half) inRow.push_back(text);
        }
        for (const auto& [left, right] : freeStretches(y - half, y + half, obstacles)) {
            if (right - left < size.width) continue;
            const float lowest = left + halfWidth;
            const float highest = right - halfWidth;
            // The count changes only where an edge meets a text's edge.
            std::vector<float> places{std::clamp(wanted.x, lowest, highest), lowest, highest};
            for (const Rect& text : inRow) {
                places.push_back(std::clamp(text.x - halfWidth, lowest, highest));
                places.push_back(std::clamp(text.right() + halfWidth, lowest, highest));
            }
            for (const float x : places) {
                if (inColumn && x != wanted.x) continue;
                const Covering found{{{x, y}, rise + std::abs(x - wanted.x)},
                                     countCovered({x - halfWidth, y - half, size.width, size.height}, inRow)};
                if (!best || std::pair(found.covered, found.candidate.distance) <
                                 std::pair(best->covered, best->candidate.distance)) {
                    best = found;
                }
            }
        }
    }
    return best;
}

struct CoveringPlace {
    ClearPlace place;
    int covered = 0;
};

/// The place clear of the obstacles that covers the fewest texts, at the widest width that covers that few.
std::optional<CoveringPlace> leastCovering(const ClearPlaceWish& wish, const std::vector<Rect>& obstacles,
                                           const std::vector<Rect>& texts) {
    std::optional<CoveringPlace> best;
    for (const float width : widthsOf(wish)) {
        const auto found = leastCoveringAt({width, wish.size.height}, wish.wanted, obstacles, texts, wish.holdsColumn);
        if (found && (!best || found->covered < best->covered)) {
            best = CoveringPlace{{found->candidate.centre, width, true}, found->covered};
        }
        if (best && best->covered == 0) break;
    }
    return best;
}

}  // namespace

namespace {

std::vector<Rect> collectBelow(LAYER_TYPE below, bool headingsOnly) {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collect(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found,
                {.headingsOnly = headingsOnly, .surroundsCount = layer <= GUIDE_LYAER});
    }
    return found;
}

/// Where no place keeps clear of every control, as on a map that its ships fill, an overlay that stands long enough
/// to be read under keeps off the headings at least: the controls it lies over can still be tapped beside it.
std::optional<CoveringPlace> offTheHeadings(const ClearPlaceWish& wish, const std::vector<Rect>& texts) {
    std::vector<Rect> headings = collectBelow(wish.layer, true);
    headings.insert(headings.end(), wish.alsoAvoid.begin(), wish.alsoAvoid.end());
    return leastCovering(wish, headings, texts);
}

}  // namespace

std::vector<Rect> controlsAndHeadings(LAYER_TYPE below) {
    return collectBelow(below, false);
}

std::vector<Rect> shownTexts(LAYER_TYPE below) {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collectTexts(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found);
    }
    return found;
}

std::vector<Rect> shownInk(LAYER_TYPE below) {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collectInk(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found);
    }
    return found;
}

namespace {

/// A one-line strip that clips its words, as the harbour's marquee, is at most so tall.
constexpr float kOneLine = 48;

bool holdsWords(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->getString().empty()) return true;
    return std::ranges::any_of(node.getChildren(), [](const Ref<Node>& child) {
        return child->isVisible() && child->getOpacity() > 0 && holdsWords(*child);
    });
}

void collectRollingStrips(const Node& node, std::vector<Rect>& strips) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (node.clipsChildren()) {
        const Rect box = node.getWorldBox();
        if (box.height <= kOneLine && box.width > 2 * box.height && holdsWords(node)) {
            strips.push_back(box);
            return;
        }
    }
    for (const Ref<Node>& child : node.getChildren()) collectRollingStrips(*child, strips);
}

}  // namespace

std::vector<Rect> rollingStrips(LAYER_TYPE below) {
    std::vector<Rect> found;
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collectRollingStrips(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), found);
    }
    return found;
}

std::vector<Rect> shownFigures(LAYER_TYPE below, bool evenLarge) {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collectFigures(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found, evenLarge);
    }
    return found;
}

std::vector<Rect> shownPopups(LAYER_TYPE below) {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collectPopups(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found);
    }
    return found;
}

namespace {

struct PartsCollecting {
    LAYER_TYPE layer = BASE_LYAER;
    int faintest = 1;
    std::vector<ShownPart>* found = nullptr;
};

/// `opacity` is what reaches the node from above, 0 to 255.
void collectParts(Node& node, Rect clip, float opacity, const PartsCollecting& how) {
    if (!isShown(node)) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (how.layer <= GUIDE_LYAER && catchesEveryTap(node, box)) how.found->clear();
    const float own = opacity * static_cast<float>(node.getOpacity()) / 255;
    if (!box.empty()) {
        ShownPart part{.node = &node,
                       .box = box,
                       .layer = how.layer,
                       .opacity = static_cast<int>(own),
                       .control = isControl(node, box)};
        // A text or a picture that has faded out is gone, though a control may still take taps.
        if (own >= static_cast<float>(how.faintest)) {
            part.heading = isHeading(node, box);
            part.text = writesWords(node) || carriesText(node, box);
            part.figure = isFigure(node, box);
        }
        if (part.control || part.heading || part.text || part.figure) how.found->push_back(part);
    }
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collectParts(*child, clip, own, how);
}

}  // namespace

std::vector<ShownPart> shownParts(LAYER_TYPE below, int faintest) {
    std::vector<ShownPart> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        const auto type = static_cast<LAYER_TYPE>(layer);
        collectParts(SceneHelper::get().getLayer(type), window, 255, {type, faintest, &found});
    }
    return found;
}

OverlayRoom::Claim OverlayRoom::claim(Room room) {
    claims_.emplace_back(next_, std::move(room));
    return next_++;
}

void OverlayRoom::release(Claim claim) {
    std::erase_if(claims_, [&](const auto& entry) { return entry.first == claim; });
}

std::vector<Rect> OverlayRoom::takenBesides(Claim mine) const {
    std::vector<Rect> taken;
    for (const auto& [claim, room] : claims_) {
        if (claim == mine) continue;
        const std::vector<Rect> boxes = room();
        taken.insert(taken.end(), boxes.begin(), boxes.end());
    }
    return taken;
}

bool coversNone(const Rect& box, const std::vector<Rect>& obstacles) {
    return std::ranges::none_of(obstacles, [&](const Rect& other) { return !box.intersection(other).empty(); });
}

ClearPlace findClearPlace(const ClearPlaceWish& wish) {
    std::vector<Rect> obstacles = wish.obstacles ? *wish.obstacles : controlsAndHeadings(wish.layer);
    obstacles.insert(obstacles.end(), wish.alsoAvoid.begin(), wish.alsoAvoid.end());
    if (wish.sparesTexts) {
        std::vector<Rect> texts = textsAndPopups(wish.layer);
        texts.insert(texts.end(), wish.alsoSpare.begin(), wish.alsoSpare.end());
        if (const auto place = leastCovering(wish, obstacles, texts)) return place->place;
        if (const auto place = offTheHeadings(wish, texts)) return {place->place.centre, place->place.width, false};
        return {wish.wanted, wish.size.width, false};
    }
    for (const float width : widthsOf(wish)) {
        if (const auto found = nearestAt({width, wish.size.height}, wish.wanted, obstacles, wish.holdsColumn)) {
            return {found->centre, width, true};
        }
    }
    return {wish.wanted, wish.size.width, false};
}

std::optional<ClearPlace> placeToMoveTo(const Rect& box, ClearPlaceWish wish) {
    std::vector<Rect> obstacles = wish.obstacles ? *wish.obstacles : controlsAndHeadings(wish.layer);
    const bool clear = coversNone(box, obstacles) && coversNone(box, wish.alsoAvoid);
    wish.size = box.size();
    wish.wanted = box.center();
    wish.obstacles = &obstacles;
    if (wish.sparesTexts) {
        // Covering texts, it moves only to a place that covers fewer, and never merely nearer.
        obstacles.insert(obstacles.end(), wish.alsoAvoid.begin(), wish.alsoAvoid.end());
        std::vector<Rect> texts = textsAndPopups(wish.layer);
        texts.insert(texts.end(), wish.alsoSpare.begin(), wish.alsoSpare.end());
        const int covering = countCovered(box, texts);
        if (clear && covering == 0) return std::nullopt;
        const auto place = leastCovering(wish, obstacles, texts);
        if (place && (!clear || place->covered < covering)) return place->place;
        // Over a heading or another overlay, with no place that keeps clear of every control, it keeps off those.
        if (!place && !clear && !(coversNone(box, collectBelow(wish.layer, true)) && coversNone(box, wish.alsoAvoid))) {
            if (const auto off = offTheHeadings(wish, texts)) return ClearPlace{off->place.centre, off->place.width};
        }
        return std::nullopt;
    }
    if (clear) return std::nullopt;
    const ClearPlace place = findClearPlace(wish);
    if (!place.clear) return std::nullopt;
    return place;
}

namespace {

/// A picture hidden counts so much of what a text of its size does.
constexpr float kPictureWeight = .25f;
/// A place that hides no more than this beyond the least, half of a character of a list's line, hides as little, for
/// a player.
constexpr float kHiddenSlack = 200;

float areaOf(const Rect& box) {
    return box.empty() ? 0 : box.width * box.height;
}

}  // namespace

float hiddenBy(const Rect& box, const Hidden& hidden) {
    float hides = 0;
    for (const Rect& text : hidden.texts) hides += areaOf(box.intersection(text));
    for (const Rect& picture : hidden.pictures) hides += kPictureWeight * areaOf(box.intersection(picture));
    return hides;
}

std::optional<ClearPlace> leastHidingPlace(const ClearPlaceWish& wish, const std::vector<Rect>& obstacles,
                                           const Hidden& hidden) {
    struct Found {
        Vec2 centre;
        float distance;
        float hides;
    };
    std::vector<Found> found;
    const Size size = wish.size;
    const float half = size.height / 2;
    const float halfWidth = size.width / 2;
    const Rect hiding = hidden.hiding.empty() ? Rect{-halfWidth, -half, size.width, size.height} : hidden.hiding;
    for (float y = kEdge + half; y + half <= winSize().height - kEdge; y += kStep) {
        const float bottom = y + hiding.y;
        const float top = bottom + hiding.height;
        std::vector<std::pair<Rect, float>> inRow;
        for (const auto& [boxes, weight] :
             {std::pair{&hidden.texts, 1.f}, std::pair{&hidden.pictures, kPictureWeight}}) {
            for (const Rect& box : *boxes) {
                if (box.y < top && box.top() > bottom) inRow.emplace_back(box, weight);
            }
        }
        for (const auto& [left, right] : freeStretches(y - half, y + half, obstacles)) {
            if (right - left < size.width) continue;
            const float lowest = left + halfWidth;
            const float highest = right - halfWidth;
            // What it hides changes its pace only where one of its edges meets an edge of what lies beneath.
            std::vector<float> places{std::clamp(wish.wanted.x, lowest, highest), lowest, highest};
            for (const auto& [box, weight] : inRow) {
                for (const float edge : {box.x, box.right()}) {
                    places.push_back(std::clamp(edge - hiding.x, lowest, highest));
                    places.push_back(std::clamp(edge - hiding.right(), lowest, highest));
                }
            }
            for (const float x : places) {
                if (wish.holdsColumn && x != wish.wanted.x) continue;
                const Rect shown{x + hiding.x, bottom, hiding.width, hiding.height};
                float hides = 0;
                for (const auto& [box, weight] : inRow) hides += weight * areaOf(shown.intersection(box));
                found.push_back({{x, y}, std::abs(y - wish.wanted.y) + std::abs(x - wish.wanted.x), hides});
            }
        }
    }
    if (found.empty()) return std::nullopt;
    const float least = std::ranges::min(found, {}, &Found::hides).hides;
    const float enough = least + kHiddenSlack;
    const Found* best = nullptr;
    for (const Found& place : found) {
        if (place.hides <= enough && (!best || place.distance < best->distance)) best = &place;
    }
    return ClearPlace{best->centre, size.width, true};
}

namespace {

Rect unionOf(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// What a popup's node shows short of the shades across the window that it holds.
Rect panelOf(const Node& node, const Rect& window) {
    if (!node.isVisible() || node.getOpacity() <= 0) return {};
    const Rect box = node.getWorldBox().intersection(window);
    if (box.empty() || box.width < window.width || box.height < window.height) return box;
    Rect panel;
    for (const Ref<Node>& child : node.getChildren()) panel = unionOf(panel, panelOf(*child, window));
    return panel;
}

void collectPopupPanels(Node& node, const Rect& window, std::vector<Rect>& found) {
    if (!node.isVisible()) return;
    if (const auto* logic = dynamic_cast<const BaseLogic*>(node.getOwner());
        logic && isPopupLayer(logic->viewLevel) && node.getOpacity() > 0) {
        if (const Rect panel = panelOf(node, window); !panel.empty()) found.push_back(panel);
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) collectPopupPanels(*child, window, found);
}

}  // namespace

std::vector<Rect> shownPopupPanels(LAYER_TYPE below) {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < below; ++layer) {
        collectPopupPanels(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found);
    }
    return found;
}

std::optional<SparingPlace> leastCoveringPlace(const ClearPlaceWish& wish, const std::vector<Rect>& obstacles,
                                               const std::vector<Rect>& spared) {
    const auto found = leastCovering(wish, obstacles, spared);
    if (!found) return std::nullopt;
    return SparingPlace{found->place, found->covered};
}

namespace {

/// How far a picture's shape may differ from its own and still read as itself, as one fitted whole into a box a little
/// wider than it.
constexpr float kOwnProportions = .1f;

// A backdrop or a band is laid to fill: across the window from edge to edge, or stretched to a box of another shape, or
// in nine slices as a frame is. A figure is drawn whole as it was made, as a crest, a portrait or a ship, however
// much of a narrow window it takes.
bool isShownWhole(const Sprite& sprite) {
    if (dynamic_cast<const NineSlice*>(&sprite)) return false;
    const auto& frame = sprite.getFrame();
    if (!frame || frame->getSlice()) return false;
    const Size own = frame->getSize();
    const Rect shown = sprite.getWorldBox();
    const Size window = winSize();
    if (own.width <= 0 || own.height <= 0 || shown.empty()) return false;
    if (shown.width >= window.width - 2 * kEdge || shown.height >= window.height - 2 * kEdge) return false;
    const float shape = (shown.width / shown.height) / (own.width / own.height);
    return std::abs(shape - 1) <= kOwnProportions;
}

}  // namespace
}  // namespace zorvy

namespace zorvy {

namespace {
void collectToasts(const Node& node, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (node.getName() == "word_bg") {
        if (const Rect box = node.getWorldBox(); !box.empty()) found.push_back(box);
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) collectToasts(*child, found);
}
}  // namespace

std::vector<Rect> standingToasts() {
    std::vector<Rect> found;
    collectToasts(SceneHelper::get().getLayer(TIPS_LYAER), found);
    return found;
}

}  // namespace zorvy
