#include "components/popups/FightingCapacityNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/BattleStatus.h"
#include "core/events/ActivityEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/input/Clickable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/TextNode.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TableView.h"
#include "model/fleet/CollectionBonus.h"
#include "model/player/PlayerData.h"
#include "protocol/player.pb.h"
#include "ui/screen/BaseLogic.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

namespace {
constexpr double kStepTime = .05;
constexpr int kShortCount = 10;
constexpr int kLongCount = 30;
constexpr float kPopScale = .7f;
constexpr float kPopTime = .3f;
/// How long the new power stands once the count has reached it, so that it is read before the panel goes.
constexpr double kFinalFigureTime = .3;
/// Where its middle stands on a screen with room for it: over the top bar, whose figures it reports on.
constexpr float kMiddleBelowTop = 70;
/// How long it waits for a toast to move off the place that it asked for: the toast looks for its place again as
/// often as every overlay does.
constexpr double kLongestAsk = 2 * kClearPlaceRecheck;
/// The room that a toast which comes with a change takes, as a gear's attribute tips, and where it stands on a screen
/// with room for it: the panel leaves it a place off the texts where it can.
constexpr Size kToastRoom{260, 40};
constexpr float kToastBelowTop = 120;
/// A size between its full one and its smallest, which it tries in turn where it stands smaller to spare what lies
/// beneath.
constexpr float kSmallestShare = .85f;
/// The smallest share of its size at which its figures still read as large as the lines beneath. Where no place of
/// its full size keeps off the controls and headings, as on a narrow window's campaign chart between its title and
/// its star chests, or between a narrow shop's wares, it stands as wide as a place has room for, down to this; and
/// where every place of its full size covers texts, as on a narrow window's line-up, where the sky between the ship's
/// lines and its picture is lower than the panel, it stands smaller where that covers fewer, down to this too.
constexpr float kSmallestSparingShare = .7f;
/// How far it keeps from a toast or the banner, so that a player reads them as two things rather than one strip.
constexpr float kApart = 8;
constexpr int kFadeTag = 1;
constexpr int kPopTag = 2;
/// A row fainter than this, of 255, as one that fades out with its page, is gone for a player.
constexpr int kFaintestRow = 32;
/// A screen that has just opened may set itself up for a moment before its entrance plays, as a victory does.
constexpr double kSettingUp = .1;
/// How long at most it waits out of sight while a screen beneath it comes in or goes, as a victory whose crest, stars,
/// figures and rewards arrive one after another for over a second, before it takes its place there.
constexpr double kLongestEntrance = 1.4;

/// The longest entrance: a timeline that plays longer, as a ship that crosses the harbour, is the screen's life.
constexpr int kLongestEntranceFrames = 3 * Timeline::kFramesPerSecond;

/// Whether the node and all that it holds draw nothing but light, as the flash over a part that has just risen a level
/// does: pictures added to what lies beneath, and sparks.
bool drawsOnlyLight(const Node& node) {
    if (node.findComponent<Clickable>() || dynamic_cast<const TextNode*>(&node)) return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && !sprite->getPictureName().empty() && sprite->getBlend() == kBlendNormal) {
        return false;
    }
    return std::ranges::all_of(node.getChildren(), [](const Ref<Node>& child) { return drawsOnlyLight(*child); });
}

bool playsToItsEnd(const Node& node) {
    if (!node.isVisible()) return false;
    if (const Timeline* timeline = node.findComponent<Timeline>();
        timeline && timeline->isPlaying() && !timeline->isLooping() &&
        timeline->getEndFrame() - timeline->getStartFrame() <= kLongestEntranceFrames) {
        // A flash of light over a screen that stands brings nothing that the panel is to keep off or spare.
        return !drawsOnlyLight(node);
    }
    return std::ranges::any_of(node.getChildren(), [](const Ref<Node>& child) { return playsToItsEnd(*child); });
}

/// Whether a screen or popup beneath it still plays its entrance or its exit, as a page that fades in over the
/// harbour or out of it, or a result whose parts come in one after the other: what it will cover is not yet known.
bool aScreenPlaysItsEntrance() {
    for (int layer = TEMP_SCENE + 1; layer <= DIALOG_LYAER; ++layer) {
        if (playsToItsEnd(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)))) return true;
    }
    return false;
}

Rect boxOf(Vec2 centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

Rect grown(const Rect& box, float by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

/// The rows of the lists beneath, each of which a player reads as a whole, as a captain's with his name and what he
/// commands: a panel between two rows' lines lies across both rows. Each shown row's box, within the list's clip.
std::vector<Rect> shownRows() {
    std::vector<const Node*> cells;
    std::vector<Rect> rows;
    for (const ShownPart& part : shownParts(TIPS_LYAER_II, kFaintestRow)) {
        const Node* cell = part.node;
        while (cell && !dynamic_cast<const TableViewCell*>(cell)) cell = cell->getParent();
        if (!cell || std::ranges::find(cells, cell) != cells.end()) continue;
        cells.push_back(cell);
        Rect box = cell->getWorldBox();
        for (const Node* above = cell->getParent(); above; above = above->getParent()) {
            if (above->clipsChildren()) box = box.intersection(above->getWorldBox());
        }
        if (!box.empty()) rows.push_back(box);
    }
    return rows;
}

Rect unionOf(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// Its box in the window, at rest for one stamped in from larger than it rests at, and whether it draws anything of
/// its own there, short of a shade across the whole window.
std::pair<Rect, bool> ownDrawing(const Node& node, const Rect& window) {
    Rect box = node.getWorldBox();
    // A title stamped in from larger than it rests at takes its room at rest.
    if (const Vec2 scale{std::max(1.f, node.getScaleX()), std::max(1.f, node.getScaleY())};
        scale.x > 1 || scale.y > 1) {
        const Vec2 middle = box.center();
        box = boxOf(middle, {box.width / scale.x, box.height / scale.y});
    }
    box = box.intersection(window);
    const bool acrossWindow = box.width >= window.width && box.height >= window.height;
    bool draws = false;
    if (const auto* panel = dynamic_cast<const Panel*>(&node)) {
        draws = panel->getBackground() || panel->getFillOpacity() > 0;
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        draws = !sprite->getPictureName().empty() && sprite->getBlend() == kBlendNormal;
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        draws = !label->getString().empty();
    }
    return {box, draws && !acrossWindow};
}

/// What a popup draws, short of its glows and of a shade across the whole window: a celebration's card hangs from
/// its title in a frame that reaches lower, and the room below the card is free.
Rect drawnBox(const Node& node, const Rect& window) {
    if (!node.isVisible() || node.getOpacity() <= 0) return {};
    const auto [box, draws] = ownDrawing(node, window);
    Rect drawn = draws ? box : Rect{};
    for (const Ref<Node>& child : node.getChildren()) drawn = unionOf(drawn, drawnBox(*child, window));
    return drawn;
}

/// The guide draws her portrait, her name plate and the box of her words each by itself, on a panel that draws
/// nothing: each is a card of its own, so that the room beside her portrait and above her words, which a wide window
/// leaves, is free, and a panel there spares all three.
void collectDrawnParts(const Node& node, const Rect& window, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    if (ownDrawing(node, window).second) {
        if (const Rect drawn = drawnBox(node, window); !drawn.empty()) found.push_back(drawn);
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) collectDrawnParts(*child, window, found);
}

void collectCards(Node& node, const Rect& window, std::vector<Rect>& found) {
    if (!node.isVisible()) return;
    if (const auto* logic = dynamic_cast<const BaseLogic*>(node.getOwner());
        logic && (logic->viewLevel == SECOND_LYAER || logic->viewLevel == THIRD_LYAER ||
                  logic->viewLevel == DIALOG_LYAER || logic->viewLevel == GUIDE_LYAER)) {
        if (logic->viewLevel == GUIDE_LYAER) {
            collectDrawnParts(node, window, found);
        } else if (const Rect drawn = drawnBox(node, window); !drawn.empty()) {
            found.push_back(drawn);
        }
        return;
    }
    for (const Ref<Node>& child : node.getChildren()) collectCards(*child, window, found);
}

/// Where each open popup beneath it draws its card, which is what the moment is about: its parts come in one after
/// the other as it grows, so that a place over its card is taken by its news soon after, even where none is there
/// yet. The guide's talk, its box typed out line by line, and the ring round what she points at are such cards too.
std::vector<Rect> popupCards() {
    std::vector<Rect> found;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < TIPS_LYAER_II; ++layer) {
        collectCards(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, found);
    }
    return found;
}

/// An icon smaller than a picture that a player looks at by itself, as the heart before a ship's hit points.
constexpr float kSmallestIcon = 12;
constexpr float kLargestIcon = 40;
/// How far from its words an icon may stand and still read with them.
constexpr float kIconBeside = 16;

void collectIcons(const Node& node, Rect clip, std::vector<Rect>& found) {
    if (!node.isVisible() || node.getOpacity() <= 0) return;
    const Rect box = node.getWorldBox().intersection(clip);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && !box.empty() && !sprite->getPictureName().empty() && sprite->getBlend() == kBlendNormal &&
        std::min(box.width, box.height) >= kSmallestIcon && std::max(box.width, box.height) < kLargestIcon) {
        found.push_back(box);
    }
    if (node.clipsChildren()) clip = clip.intersection(node.getWorldBox());
    if (clip.empty()) return;
    for (const Ref<Node>& child : node.getChildren()) collectIcons(*child, clip, found);
}

/// The small icons that stand in a line with a text, as the heart before 生命 and its figure: a player reads the two
/// as one, so a panel on the icon lies on the line, though it leaves the words free.
std::vector<Rect> iconsBesideTexts(const std::vector<Rect>& texts) {
    std::vector<Rect> icons;
    const Rect window{0, 0, winSize().width, winSize().height};
    for (int layer = TEMP_SCENE + 1; layer < TIPS_LYAER_II; ++layer) {
        collectIcons(SceneHelper::get().getLayer(static_cast<LAYER_TYPE>(layer)), window, icons);
    }
    std::erase_if(icons, [&](const Rect& icon) {
        return std::ranges::none_of(texts, [&](const Rect& text) {
            const float gap = std::max(text.x - icon.right(), icon.x - text.right());
            const float middle = icon.center().y;
            return gap <= kIconBeside && middle >= text.y && middle <= text.top();
        });
    });
    return icons;
}

/// What the panel keeps off wherever it can: the controls and headings beneath it, and the whole strip of a marquee,
/// whose words roll along it, so that over the strip it would either hide them or chase them frame by frame.
std::vector<Rect> keptOff() {
    std::vector<Rect> kept = controlsAndHeadings(TIPS_LYAER_II);
    const std::vector<Rect> strips = rollingStrips(TIPS_LYAER_II);
    kept.insert(kept.end(), strips.begin(), strips.end());
    return kept;
}

/// What it keeps off, with each strip across the window that stands for the tabs in it, rather than a control of its
/// own width, given back as those tabs and the other controls and headings that lie in it.
std::vector<Rect> tabsOfTheirStrips(const std::vector<Rect>& kept) {
    const std::vector<ShownPart> parts = shownParts(TIPS_LYAER_II);
    const auto isOwnBox = [&](const Rect& box) {
        return std::ranges::any_of(parts, [&](const ShownPart& part) { return part.box == box; });
    };
    std::vector<Rect> controls;
    for (const Rect& box : kept) {
        if (box.x > 0 || box.right() < winSize().width || isOwnBox(box)) {
            controls.push_back(box);
            continue;
        }
        for (const ShownPart& part : parts) {
            if ((part.control || part.heading) && box.intersection(part.box) == part.box) controls.push_back(part.box);
        }
    }
    return controls;
}

/// What the panel spares besides the texts and pictures that every overlay spares.
std::vector<Rect> moreSpared() {
    std::vector<Rect> spared = popupCards();
    const std::vector<Rect> icons = iconsBesideTexts(shownTexts(TIPS_LYAER_II));
    spared.insert(spared.end(), icons.begin(), icons.end());
    return spared;
}

std::vector<Rect> withMoreSpared(std::vector<Rect> spared) {
    const std::vector<Rect> more = moreSpared();
    spared.insert(spared.end(), more.begin(), more.end());
    return spared;
}

/// The others' room, where a toast stands within it, short of the part below the toast, which it swept as it slid in.
std::vector<Rect> leftToStandingToasts(std::vector<Rect> room) {
    const std::vector<Rect> toasts = standingToasts();
    for (Rect& box : room) {
        for (const Rect& toast : toasts) {
            if (box.intersection(toast) != toast) continue;
            const float foot = std::max(box.y, toast.y - kApart);
            box = {box.x, foot, box.width, box.top() - foot};
            break;
        }
    }
    return room;
}

int countCovered(const Rect& box, const std::vector<Rect>& boxes) {
    return static_cast<int>(
        std::ranges::count_if(boxes, [&](const Rect& one) { return !box.intersection(one).empty(); }));
}

/// How far to either side of a box's frame the panel counts as lying across it.
constexpr float kFrameEdge = 2;

/// The frames of the boxes that hold the texts beneath it, as a part's figures in their sheet, as thin strips along
/// their edges: a panel whose end lies across one reads as reaching into the box, though it stops short of its words.
/// A bar across the whole window, which the panel stands over at home, is none.
std::vector<Rect> frameEdges() {
    std::vector<const Node*> frames;
    for (const ShownPart& part : shownParts(TIPS_LYAER_II, kFaintestRow)) {
        if (!part.text) continue;
        for (const Node* above = part.node->getParent(); above; above = above->getParent()) {
            const auto* panel = dynamic_cast<const Panel*>(above);
            if (!panel || !panel->getBackground() || std::ranges::find(frames, above) != frames.end()) continue;
            if (above->getWorldBox().width < winSize().width) frames.push_back(above);
        }
    }
    std::vector<Rect> edges;
    for (const Node* frame : frames) {
        const Rect box = frame->getWorldBox();
        constexpr float across = 2 * kFrameEdge;
        edges.push_back({box.x - kFrameEdge, box.y, across, box.height});
        edges.push_back({box.right() - kFrameEdge, box.y, across, box.height});
        edges.push_back({box.x, box.y - kFrameEdge, box.width, across});
        edges.push_back({box.x, box.top() - kFrameEdge, box.width, across});
    }
    return edges;
}

/// The place nearest to where toasts stand that keeps off the controls, the headings and the texts beneath them, and
/// off what is taken.
ClearPlace toastPlace(const std::vector<Rect>& taken) {
    std::vector<Rect> avoided = shownTexts(TIPS_LYAER);
    avoided.insert(avoided.end(), taken.begin(), taken.end());
    return findClearPlace({.size = kToastRoom,
                           .wanted = {winCenter().x, winSize().height - kToastBelowTop},
                           .alsoAvoid = avoided,
                           .layer = TIPS_LYAER});
}

/// Whether a panel there takes the only place that a toast would have off the texts. The toasts shown now may be about
/// to go: the place is the screen's.
bool takesAToastsPlace(const Rect& box) {
    return !toastPlace({grown(box, kApart)}).clear && toastPlace({}).clear;
}

/// How many of the texts, pictures and popups beneath it a box covers, which the panel spares where it can.
int readCovered(const Rect& box) {
    std::vector<Rect> read = shownTexts(TIPS_LYAER_II);
    for (const std::vector<Rect>& more : {shownFigures(TIPS_LYAER_II), popupCards(), iconsBesideTexts(read)}) {
        read.insert(read.end(), more.begin(), more.end());
    }
    return countCovered(box, read);
}

}  // namespace

FightingCapacityNode::FightingCapacityNode() : ViewBaseLogic("common/FightingCapacityNode", TIPS_LYAER_II) {}

void FightingCapacityNode::initNetListener() {
    registerNetListener(&FightingCapacityNode::onDseUserData);
}

void FightingCapacityNode::initEventListener() {
    registerEventListener<event::Battle_End>([this] { onBattleEnd(); });
    registerEventListener<event::TankidToBuffTips>([this](const auto& added) { tankId_ = added.tankId; });
}

Vec2 FightingCapacityNode::homeCentre() {
    return {winCenter().x, winSize().height - kMiddleBelowTop};
}

ClearPlace FightingCapacityNode::bestPlace(Size size, const std::vector<Rect>& toasts) {
    const std::vector<Rect> kept = keptOff();
    ClearPlaceWish wish{.size = size,
                        .narrowest = size.width,
                        .wanted = homeCentre(),
                        .alsoAvoid = toasts,
                        .layer = TIPS_LYAER_II,
                        .obstacles = &kept,
                        .sparesTexts = true,
                        .alsoSpare = moreSpared()};
    const ClearPlace best = findClearPlace(wish);
    const auto sized = [&](const ClearPlace& place) {
        return boxOf(place.centre, {place.width, size.height * place.width / size.width});
    };
    if (!best.clear) {
        // Where only a toast holds the one place of its size, the toast is asked to move off it instead.
        ClearPlaceWish screenOnly = wish;
        screenOnly.alsoAvoid.clear();
        if (!toasts.empty() && findClearPlace(screenOnly).clear) return best;
        wish.narrowest = size.width * kSmallestSparingShare;
        if (const ClearPlace smaller = findClearPlace(wish); smaller.clear) return smaller;
        // Where no place is clear of the strip of a page's tabs either, which it keeps off as a whole, it stands
        // smaller in the room that the strip leaves beside them, as on a narrow shop between its tabs and its exchange
        // button, rather than over one of them or over the controls below.
        const std::vector<Rect> controls = tabsOfTheirStrips(kept);
        wish.obstacles = &controls;
        const ClearPlace beside = findClearPlace(wish);
        return beside.clear ? beside : best;
    }
    // Where it stands over texts anyway, it leaves the place that a toast would have off the texts, as on a narrow
    // window's line-up, where only the sky between the ship's lines and its picture is free, and the attribute tips
    // come with the change: of the places that cover no more, one that leaves the toast its place.
    ClearPlace chosen = best;
    if (takesAToastsPlace(sized(best))) {
        const ClearPlace room = toastPlace({});
        ClearPlaceWish leaving = wish;
        leaving.alsoAvoid.push_back(boxOf(room.centre, kToastRoom));
        const ClearPlace beside = findClearPlace(leaving);
        if (beside.clear && readCovered(sized(beside)) <= readCovered(sized(best))) chosen = beside;
    }
    return sparingFrames(size, toasts, sparingRows(size, toasts, sparingMore(size, toasts, chosen)));
}

ClearPlace FightingCapacityNode::sparingRows(Size size, const std::vector<Rect>& toasts, const ClearPlace& chosen) {
    const Rect box = boxOf(chosen.centre, {chosen.width, size.height * chosen.width / size.width});
    if (!chosen.clear || readCovered(box) > 0) return chosen;
    const std::vector<Rect> rows = shownRows();
    const int covered = countCovered(box, rows);
    if (covered == 0) return chosen;
    // The texts and pictures come first: of the places that spare them all, the one that lies across the fewest rows,
    // at the largest size that has it, down to the smallest at which its figures still read.
    ClearPlace fewest = chosen;
    int fewestRows = covered;
    const std::vector<Rect> kept = keptOff();
    for (const float share : {1.f, kSmallestShare, kSmallestSparingShare}) {
        const Size scaled = size * share;
        const ClearPlace place = findClearPlace({.size = scaled,
                                                 .narrowest = scaled.width,
                                                 .wanted = homeCentre(),
                                                 .alsoAvoid = toasts,
                                                 .layer = TIPS_LYAER_II,
                                                 .obstacles = &kept,
                                                 .sparesTexts = true,
                                                 .alsoSpare = withMoreSpared(rows)});
        const Rect there = boxOf(place.centre, scaled);
        if (!place.clear || readCovered(there) > 0 || takesAToastsPlace(there)) continue;
        if (const int across = countCovered(there, rows); across < fewestRows) {
            fewestRows = across;
            fewest = {place.centre, scaled.width, true};
        }
        if (fewestRows == 0) break;
    }
    return fewest;
}

ClearPlace FightingCapacityNode::sparingFrames(Size size, const std::vector<Rect>& toasts, const ClearPlace& chosen) {
    const Rect box = boxOf(chosen.centre, {chosen.width, size.height * chosen.width / size.width});
    if (!chosen.clear || readCovered(box) > 0) return chosen;
    const std::vector<Rect> edges = frameEdges();
    if (coversNone(box, edges)) return chosen;
    // Of the places that spare every text and picture, and lie across no more rows of a list, the largest, no larger
    // than the chosen one, that stands within or beside the boxes rather than across a frame.
    const std::vector<Rect> rows = shownRows();
    const int acrossRows = countCovered(box, rows);
    std::vector<Rect> avoided = toasts;
    avoided.insert(avoided.end(), edges.begin(), edges.end());
    const std::vector<Rect> kept = keptOff();
    for (const float share : {1.f, kSmallestShare, kSmallestSparingShare}) {
        const Size scaled = size * share;
        if (scaled.width > chosen.width + 1) continue;
        const ClearPlace place = findClearPlace({.size = scaled,
                                                 .narrowest = scaled.width,
                                                 .wanted = homeCentre(),
                                                 .alsoAvoid = avoided,
                                                 .layer = TIPS_LYAER_II,
                                                 .obstacles = &kept,
                                                 .sparesTexts = true,
                                                 .alsoSpare = withMoreSpared(rows)});
        const Rect there = boxOf(place.centre, scaled);
        if (place.clear && readCovered(there) == 0 && countCovered(there, rows) <= acrossRows &&
            !takesAToastsPlace(there)) {
            return {place.centre, scaled.width, true};
        }
    }
    return chosen;
}

ClearPlace FightingCapacityNode::sparingMore(Size size, const std::vector<Rect>& toasts, const ClearPlace& chosen) {
    const auto sized = [&](const ClearPlace& place) {
        return boxOf(place.centre, {place.width, size.height * place.width / size.width});
    };
    int covered = readCovered(sized(chosen));
    ClearPlace smaller = chosen;
    const std::vector<Rect> kept = keptOff();
    // At its size first, as where a popup's card has come under it and the room below the card is free.
    for (const float share : {1.f, kSmallestShare, kSmallestSparingShare}) {
        if (covered == 0) break;
        const Size scaled = size * share;
        const ClearPlace place = findClearPlace({.size = scaled,
                                                 .narrowest = scaled.width,
                                                 .wanted = homeCentre(),
                                                 .alsoAvoid = toasts,
                                                 .layer = TIPS_LYAER_II,
                                                 .obstacles = &kept,
                                                 .sparesTexts = true,
                                                 .alsoSpare = moreSpared()});
        const Rect box = boxOf(place.centre, scaled);
        if (!place.clear || takesAToastsPlace(box)) continue;
        if (const int fewer = readCovered(box); fewer < covered) {
            covered = fewer;
            smaller = {place.centre, scaled.width, true};
        }
    }
    return smaller;
}

void FightingCapacityNode::standAt(const ClearPlace& place) {
    Node& panel = node("Image_1");
    const float share = place.width > 0 ? std::min(1.f, place.width / panel.getContentSize().width) : 1;
    placeAt(place.centre, share != restingScale_);
    if (share == restingScale_) return;
    restingScale_ = share;
    panel.stopActionByTag(kPopTag);
    panel.setScale(share);
}

void FightingCapacityNode::placeAt(Vec2 centre, bool resized) {
    Node& panel = node("Image_1");
    const Vec2 position = panel.getParent()->convertToNodeSpace(centre);
    const bool moved = std::abs(position.x - panel.getPosition().x) >= 1 ||
                       std::abs(position.y - panel.getPosition().y) >= 1 || resized;
    panel.setPosition(position);
    // Only one that a player has seen standing fades in: a new change shows at once where it is to stand.
    if (!moved || !inSight_ || !isVisible() || !panel.isVisible()) return;
    // Made to move by a screen that is still coming in or going, it would move again as the rest of it arrives.
    if (!waitedForTheScreen_ && screenComesOrGoes()) return waitForTheScreen();
    fadeIn();
}

void FightingCapacityNode::fadeIn() {
    Node& panel = node("Image_1");
    panel.stopActionByTag(kFadeTag);
    panel.setOpacity(0);
    panel.runAction(act::tagged(kFadeTag, act::fadeIn(kFadeIn)));
}

std::vector<Rect> FightingCapacityNode::othersRoom() {
    std::vector<Rect> taken = OverlayRoom::get().takenBesides(claim_);
    for (Rect& box : taken) box = grown(box, kApart);
    return taken;
}

Rect FightingCapacityNode::fullBox() {
    // It pops back from a smaller size: it takes the room of its size at rest.
    Node& panel = node("Image_1");
    const Size size = panel.getContentSize() * restingScale_;
    const Vec2 centre = panel.getParent()->convertToWorldSpace(panel.getPosition());
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

void FightingCapacityNode::keepClear() {
    if (!isVisible()) {
        stopAsking();
        return;
    }
    if (waitingForTheScreen_) {
        if (waitingUntil_ != TimerId{} && screenComesOrGoes()) return;
        return showOnceTheScreenStands();
    }
    // Not seen yet, it waits as well where the screen beneath has begun to come in or go since it came up.
    if (!inSight_ && !waitedForTheScreen_ && screenComesOrGoes()) return waitForTheScreen();
    Node& panel = node("Image_1");
    const Rect box = fullBox();
    const auto boxAt = [&](Vec2 centre) {
        return Rect{centre.x - box.width / 2, centre.y - box.height / 2, box.width, box.height};
    };
    const auto moveTo = [&](Vec2 centre) {
        stopAsking();
        placeAt(centre);
    };
    const std::vector<Rect> toasts = othersRoom();
    const std::vector<Rect> beneath = keptOff();
    if (asked_) {
        // It waits, out of sight, for the toast to leave the place that it asked for.
        if (coversNone(*asked_, toasts)) {
            // What came under that place while it waited may have made another better: it looks again before it shows.
            moveTo(asked_->center());
            return keepClear();
        }
        if (askedUntil_ != TimerId{}) return;
        askedInVain_ = true;
        ClearPlaceWish besideTheToast{.size = box.size(),
                                      .narrowest = box.width,
                                      .wanted = asked_->center(),
                                      .alsoAvoid = toasts,
                                      .layer = TIPS_LYAER_II,
                                      .obstacles = &beneath,
                                      .sparesTexts = true,
                                      .alsoSpare = moreSpared()};
        if (const ClearPlace beside = findClearPlace(besideTheToast); beside.clear) return moveTo(beside.centre);
        // A toast that stays where a player reads it, as an attribute tip in the one strip that a page of buttons
        // leaves, keeps its place: the panel stands smaller beside it, as it does where the controls leave no room for
        // all of it, rather than fade in over it.
        besideTheToast.size = panel.getContentSize();
        besideTheToast.narrowest = besideTheToast.size.width * kSmallestSparingShare;
        if (const ClearPlace smaller = findClearPlace(besideTheToast); smaller.clear) {
            stopAsking();
            return standAt(smaller);
        }
        return moveTo(asked_->center());
    }
    // What comes under it moves it. A toast that comes after it does not: that one is to keep off the panel.
    ClearPlaceWish wish{.narrowest = box.width,
                        .layer = TIPS_LYAER_II,
                        .obstacles = &beneath,
                        .sparesTexts = true,
                        .alsoSpare = moreSpared()};
    const auto away = placeToMoveTo(box, wish);
    if (!away && coversNone(box, beneath)) {
        // Over texts, with no place of its size that covers fewer, as when the guide comes to talk beside the ship's
        // lines, it stands smaller where that covers fewer; over nothing but the rows of a list that comes under it,
        // where a place across fewer rows spares the texts as well.
        const ClearPlace here{box.center(), box.width, true};
        const bool overTexts = readCovered(box) > 0;
        if (overTexts || lookingOffRows_ == TimerId{}) {
            const ClearPlace smaller = overTexts ? sparingMore(panel.getContentSize(), toasts, here)
                                                 : sparingRows(panel.getContentSize(), toasts, here);
            if (smaller.width != box.width || smaller.centre != box.center()) return standAt(smaller);
            // Where a list's rows hold it, it looks again now and then, as the list scrolls or another screen comes.
            if (!overTexts) lookingOffRows_ = after(kClearPlaceRecheck, [this] { lookingOffRows_ = {}; });
        }
        return leaveAToastItsPlace(box, toasts);
    }
    if (!away) {
        // Over a control with no place of its size clear while the screen beneath still comes in, as the campaign's
        // chart whose stages fade in under it beside the guide's talk while the harbour's buttons still take the foot
        // of the window, it waits out of sight for that screen to stand, and then takes the best place that it leaves.
        if (!waitedForTheScreen_ && screenComesOrGoes()) return waitForTheScreen();
        // Over a control with no place of its size clear, as when a crowded chart opens beneath it, it looks now and
        // then for a smaller place.
        if (lookingSmaller_ != TimerId{}) return;
        lookingSmaller_ = after(kClearPlaceRecheck, [this] { lookingSmaller_ = {}; });
        const ClearPlace smaller = bestPlace(panel.getContentSize(), toasts);
        if (smaller.clear) standAt(smaller);
        return;
    }
    // Made to move, it takes the place that it would have taken had it come now: of those that cover the fewest texts,
    // the nearest to where it first shows, rather than to where it stood over a screen that has gone.
    const ClearPlace home = bestPlace(panel.getContentSize(), {});
    // It is clear there, at its full size or, where none has room for that, smaller.
    if (home.clear && coversNone(boxOf(home.centre, fullSizeAt(home.width)), toasts)) {
        stopAsking();
        return standAt(home);
    }
    // A place found for another size than the one it stands at holds it only at that size.
    const bool homeHoldsIt = home.clear && away->clear && std::abs(home.width - box.width) < 1;
    const Vec2 to = homeHoldsIt ? home.centre : away->centre;
    if (coversNone(boxAt(to), toasts)) return moveTo(to);
    if (coversNone(box, beneath)) {
        // Over texts only, as when a notice comes up under it with the reply that a toast brings, it takes the best
        // place that the toasts leave where that spares as much as the one that a toast holds. Else it asks for that
        // one as below, once in a showing: where the toast kept it, the panel stays beside it.
        const ClearPlace aside = findClearPlace({.size = box.size(),
                                                 .narrowest = box.width,
                                                 .wanted = homeCentre(),
                                                 .alsoAvoid = toasts,
                                                 .layer = TIPS_LYAER_II,
                                                 .obstacles = &beneath,
                                                 .sparesTexts = true,
                                                 .alsoSpare = moreSpared()});
        const int asideCovers = aside.clear ? readCovered(boxAt(aside.centre)) : std::numeric_limits<int>::max();
        if (asideCovers <= readCovered(boxAt(to))) return moveTo(aside.centre);
        if (askedInVain_) {
            if (asideCovers < readCovered(box)) return moveTo(aside.centre);
            // A toast that has slid in and stays, as an attribute tip, holds only where it stands and where it will
            // slide out above it, not where it came from: below it, the panel may spare what it stands over, as the
            // guide's name beside her talk.
            if (readCovered(box) == 0) return;
            const auto below = [&](std::vector<Rect> room) {
                return findClearPlace({.size = box.size(),
                                       .narrowest = box.width,
                                       .wanted = homeCentre(),
                                       .alsoAvoid = leftToStandingToasts(std::move(room)),
                                       .layer = TIPS_LYAER_II,
                                       .obstacles = &beneath,
                                       .sparesTexts = true,
                                       .alsoSpare = moreSpared()});
            };
            const auto spares = [&](const ClearPlace& place) {
                return place.clear && readCovered(boxAt(place.centre)) < readCovered(box);
            };
            if (const ClearPlace apart = below(toasts); spares(apart)) return moveTo(apart.centre);
            // Where the gap that it keeps leaves no room there, as in the one strip below a narrow window's medal
            // detail, between the tip that stands in it and the buttons, it stands close under the tip rather than
            // over the lines.
            std::vector<Rect> close = toasts;
            for (Rect& one : close) one = grown(one, -kApart);
            if (const ClearPlace under = below(std::move(close)); spares(under)) moveTo(under.centre);
            return;
        }
    }
    // The best place, clear of what lies beneath and of the most texts, holds a toast, as when the reply that closes a
    // page brings both and the screen that shows again has that one place: rather than stand over the screen's
    // controls, the panel goes out of sight and asks for the place, the toast moves off to a place of its own, and the
    // panel shows there. A toast that finds no other place keeps it, and the panel takes the best place beside it.
    asked_ = boxAt(to);
    askedUntil_ = after(kLongestAsk, [this] { askedUntil_ = {}; });
    panel.setVisible(false);
}

void FightingCapacityNode::leaveAToastItsPlace(const Rect& box, const std::vector<Rect>& toasts) {
    // A screen that changes beneath it, as the line-up for the ship just sent into battle, may leave a toast no other
    // place: it moves aside where that covers no more.
    if (readCovered(box) == 0 || !takesAToastsPlace(box)) return;
    const ClearPlace better = bestPlace(node("Image_1").getContentSize(), toasts);
    const Rect there = boxOf(better.centre, fullSizeAt(better.width));
    if (!better.clear || better.width != box.width || takesAToastsPlace(there) || !coversNone(there, toasts) ||
        readCovered(there) > readCovered(box)) {
        return;
    }
    standAt(better);
}

void FightingCapacityNode::stopAsking() {
    if (!asked_) return;
    node("Image_1").setVisible(true);
    // It shows at the place that it asked for as it would after any move.
    if (inSight_) fadeIn();
    asked_.reset();
    unschedule(askedUntil_);
    askedUntil_ = {};
}

std::vector<Rect> FightingCapacityNode::room() {
    // With the gap that it keeps from the others.
    if (!isVisible() || waitingForTheScreen_) return {};
    if (asked_) return {grown(*asked_, kApart)};
    return {grown(fullBox(), kApart)};
}

void FightingCapacityNode::onOpen() {
    // The login record has usually come before the main scene exists.
    power_ = PlayerData::get().power;
    waiting_.reset();
    tankId_ = 0;
    setVisible(false);
    claim_ = OverlayRoom::get().claim([this] { return room(); });
    // The reply that changes the power often closes the page or popup that asked for it, and the screen beneath, which
    // that one hid, counts from the frame in which it shows again: while the panel stands it looks in every frame.
    every(0, [this] { keepClear(); });
    // A screen that enters or leaves the stack later in a frame changes what lies beneath it before that frame is
    // drawn.
    registerEventListener<event::View_State>([this](const event::View_State& state) {
        // It waits again for a screen that enters or leaves after it has shown once the last stood.
        waitedForTheScreen_ = false;
        if (state.entered) {
            unschedule(settingUp_);
            settingUp_ = after(kSettingUp, [this] { settingUp_ = {}; });
        }
        if (isVisible()) lookAtFrameEnd();
    });
    // The guide's talk opens on a layer that no stack tells of, often as a frame finishes a frame or two after the
    // change that the panel shows: where that layer has changed, it looks again before the frame is drawn, once all
    // else that finishes the frame has run.
    guideChanged_ = Director::get().frameFinishing.connect([this] {
        guideLooks_ = Director::get().frameFinishing.connect([this] {
            guideLooks_.cancel();
            std::vector<const Node*> views;
            for (const Ref<Node>& view : SceneHelper::get().getLayer(GUIDE_LYAER).getChildren()) {
                views.push_back(view.get());
            }
            if (std::exchange(guideViews_, views) != views && isVisible()) keepClear();
        });
    });
}

void FightingCapacityNode::lookAtFrameEnd() {
    if (frameEnd_) return;
    // What else finishes the frame may open a screen too, as the list whose cells the guide waits for: it looks once
    // more after all of those.
    frameEnd_ = Director::get().frameFinishing.connect([this] {
        keepClear();
        frameEnd_ = Director::get().frameFinishing.connect([this] {
            frameEnd_.cancel();
            keepClear();
        });
    });
}

void FightingCapacityNode::onClose() {
    guideChanged_.cancel();
    guideLooks_.cancel();
    OverlayRoom::get().release(std::exchange(claim_, 0));
}

void FightingCapacityNode::onDseUserData(const pb::DseUserData& record) {
    if (!record.has_power()) return;
    const Change change{std::exchange(power_, record.power()), record.power()};
    if (change.oldNum == 0 || change.newNum == 0 || change.oldNum == change.newNum) return;
    if (BattleStatus::get().isBattle) {
        waiting_ = change;
    } else {
        show(change);
    }
}

void FightingCapacityNode::onBattleEnd() {
    // A ship collected in this fight is announced with its power change or not at all, never after a later fight.
    const int tankId = std::exchange(tankId_, 0);
    if (!waiting_) return;
    if (tankId != 0) CollectionBonus::showNewTankBuffTips(tankId, true);
    show(*std::exchange(waiting_, std::nullopt));
}

void FightingCapacityNode::show(Change change) {
    const std::int64_t difference = change.newNum - change.oldNum;
    text("Text_FC").setString(std::to_string(change.oldNum));
    text("Text_FC_UP").setString(std::to_string(difference));
    text("Text_FC_UP").setColor(difference > 0 ? palette::good : palette::bad);
    node("com_arrowup").setVisible(difference > 0);
    node("com_arrowdown").setVisible(difference < 0);
    postEvent(event::Fight_Panel_Update{});
    Node& panel = node("Image_1");
    if (waitingForTheScreen_) {
        // It counts from this change once it shows.
        unschedule(count_);
        count_ = {};
        held_ = change;
        return;
    }
    if (!isVisible()) {
        askedInVain_ = false;
        waitedForTheScreen_ = false;
        panel.stopActionByTag(kFadeTag);
        panel.setOpacity(255);
        inSight_ = false;
        sighted_.cancel();
        // A screen that still comes in beneath it, as the victory that follows a fight, shows what it will cover only
        // as its parts arrive: it comes up once the screen stands.
        if (screenComesOrGoes()) {
            setVisible(true);
            held_ = change;
            return waitForTheScreen();
        }
        comeUp();
    } else {
        panel.stopActionByTag(kPopTag);
        panel.setScale(kPopScale * restingScale_);
        panel.runAction(act::tagged(kPopTag, act::scaleTo(kPopTime, restingScale_)));
    }
    setVisible(true);
    // The change often opens a screen beneath it later in the same frame, as the guide's talk that follows a step of
    // the tutorial: it looks again before the frame is drawn.
    lookAtFrameEnd();
    startCount(change);
}

void FightingCapacityNode::comeUp() {
    // Until the frame in which it comes up has been drawn, it may still move without a fade.
    inSight_ = false;
    sighted_ = Director::get().frameStarted.connect([this](float) {
        inSight_ = true;
        sighted_.cancel();
    });
    // It stays a second or two, so it takes a place that hides no control, no heading and no toast, and, where it can,
    // none of what the moment is about: a popup's before and after, a tab's labels, the figures that rise.
    standAt(bestPlace(node("Image_1").getContentSize(), othersRoom()));
}

void FightingCapacityNode::startCount(Change change) {
    counting_ = change;
    countStep_ = 0;
    text("Text_FC").setString(std::to_string(change.oldNum));
    countOn();
}

void FightingCapacityNode::countOn() {
    const Change change = *counting_;
    const std::int64_t difference = change.newNum - change.oldNum;
    const int times = std::abs(difference) <= kShortCount ? kShortCount : kLongCount;
    unschedule(count_);
    if (countStep_ >= times) return standThenGo(kFinalFigureTime);
    count_ = every(kStepTime, [this, change, difference, times] {
        const double gained = std::floor(static_cast<double>(difference * ++countStep_) / times);
        text("Text_FC").setString(std::to_string(change.oldNum + static_cast<std::int64_t>(gained)));
        if (countStep_ >= times) standThenGo(kFinalFigureTime);
    });
}

void FightingCapacityNode::standThenGo(double seconds) {
    unschedule(count_);
    count_ = after(seconds, [this] {
        count_ = {};
        setVisible(false);
    });
}

bool FightingCapacityNode::screenComesOrGoes() {
    return settingUp_ != TimerId{} || aScreenPlaysItsEntrance();
}

void FightingCapacityNode::waitForTheScreen() {
    if (waitingForTheScreen_) return;
    waitingForTheScreen_ = true;
    waitedForTheScreen_ = true;
    asked_.reset();
    unschedule(askedUntil_);
    askedUntil_ = {};
    node("Image_1").setVisible(false);
    waitingUntil_ = after(kLongestEntrance, [this] { waitingUntil_ = {}; });
    // Its count waits for it: one that nobody has seen begin begins once it shows, and one seen goes on there.
    if (count_ == TimerId{} || !counting_) return;
    unschedule(count_);
    count_ = {};
    if (!inSight_) held_ = counting_;
}

void FightingCapacityNode::showOnceTheScreenStands() {
    waitingForTheScreen_ = false;
    unschedule(waitingUntil_);
    waitingUntil_ = {};
    Node& panel = node("Image_1");
    panel.setVisible(true);
    if (inSight_) {
        // Seen before it went, it fades in at its new place.
        standAt(bestPlace(panel.getContentSize(), othersRoom()));
        fadeIn();
    } else {
        comeUp();
    }
    lookAtFrameEnd();
    if (held_) {
        startCount(*std::exchange(held_, std::nullopt));
    } else if (counting_) {
        countOn();
    }
}

}  // namespace zorvy
