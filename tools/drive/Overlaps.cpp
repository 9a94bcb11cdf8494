#include "tools/drive/Overlaps.h"

#include <fnmatch.h>

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include "base/Files.h"
#include "components/items/Comp_ItemIconNode.h"
#include "core/Utils.h"
#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "tools/drive/Rig.h"
#include "tools/drive/SceneView.h"
#include "ui/prompts/TipsManager.h"
#include "ui/screen/AnimatedViewLogic.h"
#include "ui/screen/BaseLogic.h"
#include "ui/screen/ClearPlace.h"

namespace zorvy::drive {
namespace {

/// Two boxes that share less than this on either side only touch, as the edges of a row's neighbours do.
constexpr float kTouch = 4;
/// A thing that has faded to less than this, of 255, is gone for a player, though it may still be leaving.
constexpr int kFaintest = 32;
/// A cover fainter than this, of 255, as a page that fades in or out, shows what lies beneath it more than itself.
constexpr int kHalfSeen = 128;
/// An overlay that stands may move by this much between two frames, as one that shrinks about a side, and has not
/// jumped.
constexpr float kFewPoints = 6;
/// An overlay that has moved and shows less than this, of 255, and less than it did, has faded out and is coming up
/// again at its new place.
constexpr int kFadedIn = 153;
/// How far, of 255, a fade's opacity may stand above its share of the frame, as it rounds.
constexpr double kFadeSlack = 2;
/// The clock, which counts seconds since 1970, stands off a sum of frame lengths by its rounding: far less than this,
/// which is far less than a frame.
constexpr double kTimeSlack = 1e-4;

/// What the check looks at, with what it needs to judge a pair.
struct Thing {
    Node* node = nullptr;
    Rect box;
    /// The screen that it is part of: what holds it directly on its layer.
    const Node* screen = nullptr;
    bool control = false;
    bool text = false;
    bool readable = false;
    /// A control or a heading, which an overlay keeps off wherever it stands; a text or a picture it spares where the
    /// window has room.
    bool keptOff = false;
    LAYER_TYPE layer = BASE_LYAER;
};

bool standsOn(const Rect& a, const Rect& b) {
    const Rect shared = a.intersection(b);
    return shared.width > kTouch && shared.height > kTouch;
}

float shareOf(int align) {
    return static_cast<float>(align) / 2;
}

/// Where a text's characters stand, which in a fixed box is less than the box.
Rect inkOf(const TextNode& text, const Rect& clipped) {
    const Size box = text.getContentSize();
    const Size ink = text.getTextSize();
    const Rect local{(box.width - ink.width) * shareOf(static_cast<int>(text.getAlignment())),
                     (box.height - ink.height) * (1 - shareOf(static_cast<int>(text.getVerticalAlignment()))),
                     ink.width, ink.height};
    return text.getWorldTransform().apply(local).intersection(clipped);
}

/// What holds the node directly on its layer.
const Node* screenOf(const Node& node, LAYER_TYPE layer) {
    const Node* layerNode = &SceneHelper::get().getLayer(layer);
    const Node* screen = &node;
    while (screen->getParent() && screen->getParent() != layerNode) screen = screen->getParent();
    return screen;
}

int opacityReaching(const Node& node) {
    float opacity = 255;
    for (const Node* above = &node; above; above = above->getParent()) opacity *= above->getOpacity() / 255.f;
    return static_cast<int>(opacity);
}

bool isShownWhole(const Node& node) {
    return node.isShown() && opacityReaching(node) >= kFaintest;
}

std::string quoted(const std::string& text) {
    return fmt::format("{:?}", text);
}

/// The paths of this look, which most pairs share with the look before; asked for each pair at each look.
std::unordered_map<const Node*, std::string>& knownPaths() {
    static std::unordered_map<const Node*, std::string> paths;
    return paths;
}

std::string walkPath(const Node& node);

/// Its path as `tree` names it, from its screen down: screens, cells and named nodes.
const std::string& pathOf(const Node& node) {
    auto& paths = knownPaths();
    if (const auto known = paths.find(&node); known != paths.end()) return known->second;
    return paths.emplace(&node, walkPath(node)).first->second;
}

std::string walkPath(const Node& node) {
    std::vector<std::string> segments;
    for (const Node* at = &node; at && at->getParent(); at = at->getParent()) {
        if (std::string screen = screenClassOf(*at); !screen.empty()) {
            segments.push_back(std::move(screen));
        } else if (const auto* cell = dynamic_cast<const TableViewCell*>(at)) {
            segments.push_back(fmt::format("cell[{}]", cell->getIndex() + 1));
        } else if (!at->getName().empty()) {
            segments.push_back(at->getName());
        }
    }
    std::ranges::reverse(segments);
    return fmt::format("{}", fmt::join(segments, "/"));
}

/// Its path, and a text's own words.
std::string nameOf(const Node& node) {
    std::string name = pathOf(node);
    const auto* button = dynamic_cast<const Button*>(&node);
    const auto* text = dynamic_cast<const TextNode*>(&node);
    if (const std::string words = button ? button->getCaption()
                                  : text ? text->getPlainText()
                                         : std::string();
        !words.empty()) {
        name += (name.empty() ? "" : " ") + quoted(words);
    }
    return name.empty() ? "an unnamed node" : name;
}

std::string boxText(const Rect& box) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", box.center().x, box.center().y, box.width, box.height);
}

bool isCovered() {
    const auto& covers = SceneHelper::get().getLayer(LOADING_LYAER).getChildren();
    return std::ranges::any_of(covers, [](const Ref<Node>& cover) { return cover->isShown(); });
}

struct ShownOverlay {
    Node* node = nullptr;
    Rect box;
    /// Its size once it has grown in, as the banner does from a line: the size of the places that it can take.
    Size restingSize;
    std::string name;
    std::string_view kind;
    LAYER_TYPE layer;
    double looksEvery = 0;
    float smallestShare = 1;
};

std::vector<ShownOverlay> shownOverlays() {
    std::vector<ShownOverlay> shown;
    for (const Overlay& overlay : kOverlays) {
        for (const Ref<Node>& root : SceneHelper::get().getLayer(overlay.layer).getChildren()) {
            Node* part = root->findChild(overlay.part);
            if (part && !isShownWhole(*part)) part = root->findChild("word");
            if (!part || !isShownWhole(*part)) continue;
            const std::vector<std::string> texts = textsOf(*root);
            std::string name(overlay.kind);
            if (!texts.empty()) name += " " + quoted(fmt::format("{}", fmt::join(texts, " ")));
            const Rect box = visibleBoxOf(*part);
            Size resting = box.size();
            if (part->getScaleX() > 0) resting.width /= part->getScaleX();
            if (part->getScaleY() > 0) resting.height /= part->getScaleY();
            // A start-up's toast stands where it comes, whatever comes beneath it.
            const double looksEvery =
                root->getName() == TipsManager::kStandingAlone ? kClearPlaceRecheck : overlay.looksEvery;
            shown.push_back(
                {part, box, resting, std::move(name), overlay.kind, overlay.layer, looksEvery, overlay.smallestShare});
        }
    }
    return shown;
}

/// An overlay as it stands in one frame: a toast at its view's place, about which it slides as it rises in and out;
/// the others at the middle of what a player sees of them.
struct Placed {
    Node* root = nullptr;
    Vec2 place;
    bool seen = false;
    int opacity = 0;
    std::string_view kind;
    double fadesInWithin = 0;
};

std::vector<Placed> placedOverlays() {
    std::vector<Placed> placed;
    for (const Overlay& overlay : kOverlays) {
        if (!overlay.heldToItsPlace) continue;
        for (const Ref<Node>& root : SceneHelper::get().getLayer(overlay.layer).getChildren()) {
            Node* part = root->findChild(overlay.part);
            if (part && !isShownWhole(*part)) part = root->findChild("word");
            if (!part) continue;
            const bool seen = isShownWhole(*part);
            const Vec2 place = overlay.layer == TIPS_LYAER && root->getParent()
                                   ? root->getParent()->convertToWorldSpace(root->getPosition())
                                   : (seen ? visibleBoxOf(*part).center() : Vec2{});
            placed.push_back({root.get(), place, seen, opacityReaching(*part), overlay.kind, overlay.fadesInWithin});
        }
    }
    return placed;
}

bool isPopupLayer(LAYER_TYPE layer) {
    return layer == SECOND_LYAER || layer == THIRD_LYAER || layer == DIALOG_LYAER;
}

bool isOverlayLayer(LAYER_TYPE layer) {
    return std::ranges::any_of(kOverlays, [&](const Overlay& overlay) { return overlay.layer == layer; });
}

/// A popup or a dialog that stands on an overlay's own layer, as the notice of a first recharge's bonus on the
/// toasts': it is a screen like those beneath, whose surround hides what it covers and whose texts, pictures and
/// controls the overlays keep off. The overlays themselves are none.
bool isDialogOnOverlayLayer(Node& view) {
    auto* logic = dynamic_cast<AnimatedViewLogic*>(view.getOwner());
    return logic && logic->isOpen() && &logic->getView() == &view && isOverlayLayer(logic->viewLevel) && view.isShown();
}

/// The dialogs that stand on the overlays' layers up to that one, by their layers.
std::vector<std::pair<Node*, LAYER_TYPE>> dialogsOnOverlayLayers(LAYER_TYPE upTo = TIPS_LYAER_II) {
    std::vector<std::pair<Node*, LAYER_TYPE>> dialogs;
    for (const Overlay& overlay : kOverlays) {
        if (overlay.layer > upTo) continue;
        for (const Ref<Node>& view : SceneHelper::get().getLayer(overlay.layer).getChildren()) {
            if (isDialogOnOverlayLayer(*view)) dialogs.emplace_back(view.get(), overlay.layer);
        }
    }
    return dialogs;
}

/// What a dialog's view shows short of the shades across the window that it holds: its panel.
Rect panelOf(const Node& node, const Rect& window) {
    if (!node.isVisible() || node.getOpacity() <= 0) return {};
    const Rect box = node.getWorldBox().intersection(window);
    if (box.empty() || box.width < window.width || box.height < window.height) return box;
    Rect panel;
    for (const Ref<Node>& child : node.getChildren()) {
        const Rect part = panelOf(*child, window);
        if (part.empty()) continue;
        if (panel.empty()) {
            panel = part;
            continue;
        }
        const float left = std::min(panel.x, part.x);
        const float bottom = std::min(panel.y, part.y);
        panel = {left, bottom, std::max(panel.right(), part.right()) - left,
                 std::max(panel.top(), part.top()) - bottom};
    }
    return panel;
}

/// A popup, a page, or a panel opened over part of its screen, as a bracket over the lines that it replaces: each is
/// laid on a backdrop of its own. A view across the whole window that is neither, as the harbour's menu, holds only
/// controls, and a reward icon is a thing of its own.
bool isCover(Node& node) {
    auto* logic = dynamic_cast<BaseLogic*>(node.getOwner());
    if (!logic || !logic->isOpen() || &logic->getView() != &node || dynamic_cast<Comp_ItemIconNode*>(logic)) {
        return false;
    }
    // An overlay hides nothing: what lies under a toast is what the check looks at it over. A dialog on its layer is a
    // popup like any other.
    if (isOverlayLayer(logic->viewLevel)) return isDialogOnOverlayLayer(node);
    if (isPopupLayer(logic->viewLevel) || logic->fullScene) return true;
    constexpr float kPanelShare = 0.9f;
    const Rect box = visibleBoxOf(node);
    const Size window = winSize();
    return box.width * box.height < kPanelShare * window.width * window.height;
}

/// The order in which the shown nodes are drawn, and the covers among them, which hide what lies beneath them.
struct Drawing {
    std::unordered_map<const Node*, int> order;
    std::vector<Node*> covers;

    void take(Node& node) {
        if (!node.isVisible() || node.getOpacity() <= 0) return;
        const std::vector<Node*>& children = node.getChildrenInDrawOrder();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getZOrder() < 0; ++child) take(**child);
        order.emplace(&node, static_cast<int>(order.size()));
        // A page that fades in or out hides what lies beneath it only once a player sees it more than what it lies on.
        if (isCover(node) && opacityReaching(node) >= kHalfSeen) covers.push_back(&node);
        for (; child != children.end(); ++child) take(**child);
    }

    /// Whether a popup or a page drawn after the thing hides its middle.
    bool hides(const Thing& thing) const {
        const auto at = order.find(thing.node);
        if (at == order.end()) return false;
        return std::ranges::any_of(covers, [&](Node* cover) {
            return order.at(cover) > at->second && !isWithin(*thing.node, *cover) &&
                   visibleBoxOf(*cover).contains(thing.box.center());
        });
    }
};

/// Whether the window had a place of the overlay's size clear of every control, heading, text, picture and popup
/// beneath it, and of the other overlays, which it must not stand on either, or, for a text beneath it, of the smallest
/// size that it takes to spare one. Where it had none, as on a screen that its list fills, the overlay may stand over
/// texts, though never over a control or a heading. An overlay that grows in or shrinks away is judged by its size at
/// rest, which is what the places that it could take must hold.
bool hadRoomToSpare(const ShownOverlay& overlay, const std::vector<ShownOverlay>& overlays, bool atSmallest) {
    std::vector<Rect> spared = shownTexts(overlay.layer);
    // And of the open popups, which the overlays spare as a whole.
    for (const std::vector<Rect>& more :
         {shownFigures(overlay.layer), shownPopups(overlay.layer), rollingStrips(overlay.layer)}) {
        spared.insert(spared.end(), more.begin(), more.end());
    }
    for (const ShownOverlay& other : overlays) {
        if (other.node != overlay.node) spared.push_back(other.box);
    }
    // And of a dialog that stands on its layer or on one beneath it among the overlays', which the layers below leave
    // out: all of its panel.
    const Rect window{0, 0, winSize().width, winSize().height};
    for (const auto& [dialog, layer] : dialogsOnOverlayLayers(overlay.layer)) {
        if (const Rect panel = panelOf(*dialog, window); !panel.empty()) spared.push_back(panel);
    }
    const Size size = overlay.restingSize * (atSmallest ? overlay.smallestShare : 1);
    return findClearPlace({.size = size, .wanted = overlay.box.center(), .alsoAvoid = spared, .layer = overlay.layer})
        .clear;
}

std::vector<Thing> shownThings() {
    Drawing drawing;
    drawing.take(Director::get().getScene());
    std::vector<Thing> things;
    // The screens beneath the overlays, and the dialogs that stand on their layers.
    std::vector<ShownPart> parts = shownParts(VIDEO_LYAER, kFaintest);
    const auto dialogs = dialogsOnOverlayLayers();
    if (!dialogs.empty()) {
        for (const ShownPart& part : shownParts(static_cast<LAYER_TYPE>(TIPS_LYAER_II + 1), kFaintest)) {
            if (part.layer < VIDEO_LYAER) continue;
            const Node* screen = screenOf(*part.node, part.layer);
            if (std::ranges::any_of(dialogs, [&](const auto& dialog) { return dialog.first == screen; })) {
                parts.push_back(part);
            }
        }
    }
    for (const ShownPart& part : parts) {
        Thing thing{.node = part.node,
                    .box = part.box,
                    .screen = screenOf(*part.node, part.layer),
                    // Of the controls, those a player can see: a transparent one may take taps, but covers nothing.
                    .control = part.control && part.opacity >= kFaintest,
                    .text = part.text && dynamic_cast<const TextNode*>(part.node),
                    .readable = part.opacity >= kFaintest,
                    .keptOff = (part.control || part.heading) && part.opacity >= kFaintest,
                    .layer = part.layer};
        if (thing.text) thing.box = inkOf(*static_cast<const TextNode*>(part.node), part.box);
        if (!thing.box.empty() && !drawing.hides(thing)) things.push_back(thing);
    }
    return things;
}

/// What holds each thing and is an entry of a list or a reward: the cells, and the icons.
std::vector<Thing> holders(const std::vector<Thing>& things, const auto& isOne) {
    std::vector<Thing> found;
    std::set<const Node*> known;
    // Of the nodes looked at, the holder that each lies in, or none; most things share their ancestors.
    std::unordered_map<const Node*, Node*> holderOf;
    for (const Thing& thing : things) {
        std::vector<const Node*> walked;
        Node* holder = nullptr;
        for (Node* at = thing.node; at; at = at->getParent()) {
            if (const auto seen = holderOf.find(at); seen != holderOf.end()) {
                holder = seen->second;
                break;
            }
            walked.push_back(at);
            if (isOne(*at)) {
                holder = at;
                break;
            }
        }
        for (const Node* node : walked) holderOf.emplace(node, holder);
        if (!holder || !known.insert(holder).second) continue;
        const Rect box = visibleBoxOf(*holder);
        if (!box.empty()) found.push_back({.node = holder, .box = box, .screen = thing.screen, .layer = thing.layer});
    }
    return found;
}

bool isIcon(const Node& node) {
    return dynamic_cast<const Comp_ItemIconNode*>(node.getOwner()) != nullptr;
}

bool isCell(const Node& node) {
    return dynamic_cast<const TableViewCell*>(&node) != nullptr;
}

/// Each pair of the things whose boxes stand on each other, neither holding the other, and of one screen.
template <typename Visit>
void eachPairOnOneScreen(std::vector<Thing> things, const Visit& visit) {
    std::ranges::sort(things, {}, [](const Thing& thing) { return thing.box.x; });
    for (auto first = things.begin(); first != things.end(); ++first) {
        for (auto second = std::next(first); second != things.end() && second->box.x < first->box.right(); ++second) {
            if (first->screen != second->screen || first->layer != second->layer) continue;
            if (!standsOn(first->box, second->box)) continue;
            if (isWithin(*first->node, *second->node) || isWithin(*second->node, *first->node)) continue;
            visit(*first, *second);
        }
    }
}

/// Whether the one box lies wholly within the other, as a control on the panel of its row that takes taps too.
bool liesOn(const Rect& a, const Rect& b) {
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - kTouch && inner.y >= outer.y - kTouch && inner.right() <= outer.right() + kTouch &&
               inner.top() <= outer.top() + kTouch;
    };
    return within(a, b) || within(b, a);
}

struct Pairing {
    std::string_view what;
    /// A thing that lies wholly on the other is on its panel, as a check box on its row.
    bool onItsPanel = false;
};

void addPairs(std::vector<Overlap>& found, const std::vector<Thing>& things, Pairing pairing, const auto& counts) {
    std::vector<Thing> chosen;
    std::ranges::copy_if(things, std::back_inserter(chosen), counts);
    const std::string_view what = pairing.what;
    eachPairOnOneScreen(std::move(chosen), [&](const Thing& first, const Thing& second) {
        if (pairing.onItsPanel && liesOn(first.box, second.box)) return;
        std::string a = nameOf(*first.node);
        std::string b = nameOf(*second.node);
        std::string how = fmt::format("{}, {} at {} and {} at {}, stand on each other", what, a, boxText(first.box), b,
                                      boxText(second.box));
        std::pair key(pathOf(*first.node), pathOf(*second.node));
        if (key.second < key.first) std::swap(key.first, key.second);
        found.push_back({std::move(a), std::move(b), std::move(how), std::move(key), first.node, second.node});
    });
}

/// Of two rows that stand on each other, their entries do too: only the outermost pair counts.
void keepOutermost(std::vector<Overlap>& found, std::size_t from) {
    const auto holds = [](const Overlap& outer, const Overlap& inner) {
        return &outer != &inner &&
               ((isWithin(*inner.firstNode, *outer.firstNode) && isWithin(*inner.secondNode, *outer.secondNode)) ||
                (isWithin(*inner.firstNode, *outer.secondNode) && isWithin(*inner.secondNode, *outer.firstNode)));
    };
    std::vector<Overlap> kept;
    for (std::size_t index = from; index < found.size(); ++index) {
        const bool held = std::any_of(found.begin() + static_cast<long>(from), found.end(),
                                      [&](const Overlap& outer) { return holds(outer, found[index]); });
        if (!held) kept.push_back(std::move(found[index]));
    }
    found.resize(from);
    std::ranges::move(kept, std::back_inserter(found));
}

}  // namespace

Result<std::vector<AllowedOverlap>> readAllowedOverlaps(const std::filesystem::path& file) {
    const Result<std::string> text = readFile(file);
    if (!text) return text.error();
    std::vector<AllowedOverlap> allowed;
    int number = 0;
    for (std::string line : split(*text, '\n')) {
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) {
            line.erase(hash);
        }
        const std::vector<std::string> fields = split(line, '|');
        if (trim(line).empty()) continue;
        if (fields.size() != 3 || trim(fields[0]).empty() || trim(fields[1]).empty() || trim(fields[2]).empty()) {
            return Error{fmt::format("{}:{}: an entry is FIRST | SECOND | REASON", file.string(), number)};
        }
        allowed.push_back({std::string(trim(fields[0])), std::string(trim(fields[1])), std::string(trim(fields[2]))});
    }
    return allowed;
}

/// Whether a dialog on a higher overlay's layer, shown at half its opacity or more, is drawn over the overlay's middle,
/// as over the banner: its dim hides it, and the overlays above stand on nothing that a player reads there.
bool hiddenByDialog(const ShownOverlay& overlay, const std::vector<std::pair<Node*, LAYER_TYPE>>& dialogs) {
    return std::ranges::any_of(dialogs, [&](const auto& dialog) {
        const auto& [view, layer] = dialog;
        return layer > overlay.layer && opacityReaching(*view) >= kHalfSeen &&
               visibleBoxOf(*view).contains(overlay.box.center());
    });
}

std::vector<Overlap> findOverlaps(std::vector<Ref<Node>>* seen) {
    knownPaths().clear();
    std::vector<Overlap> found;
    if (isCovered()) return found;
    std::vector<ShownOverlay> overlays = shownOverlays();
    std::erase_if(overlays, [dialogs = dialogsOnOverlayLayers()](const ShownOverlay& overlay) {
        return hiddenByDialog(overlay, dialogs);
    });
    const std::vector<Thing> things = shownThings();
    if (seen) {
        for (const Thing& thing : things) {
            if (thing.readable) seen->emplace_back(thing.node);
        }
    }

    // An overlay keeps off every other, and off all that a player reads, looks at or taps beneath it.
    for (auto overlay = overlays.begin(); overlay != overlays.end(); ++overlay) {
        for (auto other = std::next(overlay); other != overlays.end(); ++other) {
            if (!standsOn(overlay->box, other->box)) continue;
            found.push_back({overlay->name,
                             other->name,
                             fmt::format("the {} at {} and the {} at {} stand on each other", overlay->name,
                                         boxText(overlay->box), other->name, boxText(other->box)),
                             {std::string(overlay->kind), std::string(other->kind)},
                             overlay->node,
                             other->node});
        }
        std::vector<const Thing*> under;
        for (const Thing& thing : things) {
            // A dialog on a layer above the overlay's is drawn over it.
            if (thing.layer > overlay->layer) continue;
            if (thing.readable && standsOn(overlay->box, thing.box)) under.push_back(&thing);
        }
        // A control or a panel counts for what it holds.
        const auto isHeld = [&](const Thing* thing) {
            return std::ranges::any_of(
                under, [&](const Thing* other) { return other != thing && isWithin(*thing->node, *other->node); });
        };
        // Of its size, and of the smallest that it takes to spare a text.
        std::optional<bool> room[2];
        for (const Thing* thing : under) {
            if (isHeld(thing)) continue;
            const bool smallest = thing->text && overlay->smallestShare < 1;
            // A control or a heading it keeps off wherever it stands; the search for room costs most of a look.
            if (!thing->keptOff) {
                std::optional<bool>& had = room[smallest ? 1 : 0];
                if (!had) had = hadRoomToSpare(*overlay, overlays, smallest);
                if (!*had) continue;
            }
            std::string name = nameOf(*thing->node);
            std::string how = fmt::format("the {} at {} lies over {} at {}", overlay->name, boxText(overlay->box), name,
                                          boxText(thing->box));
            found.push_back({overlay->name,
                             std::move(name),
                             std::move(how),
                             {std::string(overlay->kind), pathOf(*thing->node)},
                             overlay->node,
                             thing->node,
                             overlay->node,
                             overlay->looksEvery,
                             thing->keptOff});
        }
    }

    // Within one screen, the words of two texts, two controls, two reward icons and two cells of one list.
    const std::size_t pairsFrom = found.size();
    addPairs(found, things, {"two texts"}, [](const Thing& thing) { return thing.text; });
    addPairs(found, things, {"two controls", true}, [](const Thing& thing) { return thing.control; });
    addPairs(found, holders(things, isIcon), {"two reward icons"}, [](const Thing&) { return true; });
    std::vector<Thing> cells = holders(things, isCell);
    // Only cells of the same list count against each other.
    for (Thing& cell : cells) cell.screen = cell.node->getParent();
    addPairs(found, cells, {"two cells of one list"}, [](const Thing&) { return true; });
    keepOutermost(found, pairsFrom);
    return found;
}

double timeToLeave(const Overlap& overlap, bool cameWithIt, double frameLength) {
    // A control or a heading that comes under one that looks in every frame it leaves at once; one that it came over
    // it should not have come over at all.
    if (!overlap.overlay || cameWithIt || (overlap.keptOff && overlap.looksEvery == 0)) return kGlance;
    // Its look falls due at the end of a frame, which is drawn before it leaves.
    const double looksEvery = std::max(overlap.looksEvery, kClearPlaceRecheck);
    return (std::ceil(looksEvery / frameLength - kTimeSlack) + 1) * frameLength;
}

OverlapWatch::OverlapWatch(Rig& rig, std::vector<AllowedOverlap> allowed) : rig_(rig), allowed_(std::move(allowed)) {
    rig_.onFrame = [this] {
        watchPlaces();
        look();
    };
}

OverlapWatch::~OverlapWatch() {
    rig_.onFrame = nullptr;
}

void OverlapWatch::tell(const std::string& what, const std::string& step, double intoStep) {
    std::fflush(stdout);
    if (std::exchange(printedUnder_, step) != step) fmt::print(stderr, "{}\n", step);
    fmt::print(stderr, "  {}, {:.2f} s into the step, on {}: {}\n", what.substr(0, what.find('|')), intoStep,
               topScreen(), what.substr(what.find('|') + 1));
}

void OverlapWatch::watchPlaces() {
    const double frameTime =
        (rig_.clock().now() - std::exchange(lastFrameAt_, rig_.clock().now())) * Director::get().getTimeScale();
    if (!on_ || rig_.hasQuit() || isCovered()) {
        standing_.clear();
        return;
    }
    const std::vector<Placed> now = placedOverlays();
    const auto known = [&](const Node* root) {
        return std::ranges::find_if(standing_, [&](const Placing& before) { return before.root.get() == root; });
    };
    // A toast that comes up raises the earlier ones a step at once, which is how the stack reads.
    const bool toastCame = std::ranges::any_of(
        now, [&](const Placed& placed) { return placed.kind == "toast" && known(placed.root) == standing_.end(); });
    std::vector<Placing> next;
    for (const Placed& placed : now) {
        const auto before = known(placed.root);
        // Where frames are long, a fade out and in again takes less than one: it has come up again only faintly.
        // One that fades in from nothing at its new place shows no more than its fade reaches within the frame.
        const bool fadedIn = placed.fadesInWithin > 0 &&
                             placed.opacity <= std::min(255.0, 255 * frameTime / placed.fadesInWithin) + kFadeSlack;
        if (placed.seen && before != standing_.end() && before->seen &&
            !(placed.opacity < before->opacity && placed.opacity < kFadedIn) && !fadedIn) {
            const Vec2 moved = placed.place - before->place;
            const bool stackStep = placed.kind == "toast" && toastCame && std::abs(moved.x) <= kFewPoints &&
                                   std::abs(moved.y - TipsManager::kStackStep) <= kFewPoints;
            if (std::max(std::abs(moved.x), std::abs(moved.y)) > kFewPoints && !stackStep) {
                const std::vector<std::string> texts = textsOf(*placed.root);
                std::string name(placed.kind);
                if (!texts.empty()) name += " " + quoted(fmt::format("{}", fmt::join(texts, " ")));
                const Overlap jump{name, "a jump", {}, {name, "a jump"}};
                if (!isAllowed(jump) && seen_.insert(jump.key).second) {
                    tell(
                        fmt::format("jump|the {} jumped from {:.0f},{:.0f} to {:.0f},{:.0f} while it was seen, without "
                                    "fading out between",
                                    name, before->place.x, before->place.y, placed.place.x, placed.place.y),
                        step_, intoStep_);
                }
            }
        }
        next.push_back({Ref<Node>(placed.root), placed.place, placed.seen, placed.opacity});
    }
    standing_ = std::move(next);
}

void OverlapWatch::startStep(std::string where) {
    step_ = std::move(where);
    intoStep_ = 0;
}

bool OverlapWatch::isAllowed(const Overlap& overlap) const {
    const auto matches = [](const std::string& pattern, const std::string& name) {
        return ::fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    };
    return std::ranges::any_of(allowed_, [&](const AllowedOverlap& allowed) {
        return (matches(allowed.first, overlap.first) && matches(allowed.second, overlap.second)) ||
               (matches(allowed.first, overlap.second) && matches(allowed.second, overlap.first));
    });
}

bool OverlapWatch::cameOverIt(const Overlap& overlap) const {
    const auto isIn = [](const std::vector<Ref<Node>>& nodes, const Node* node) {
        return std::ranges::any_of(nodes, [&](const Ref<Node>& held) { return held.get() == node; });
    };
    return overlap.overlay && overlap.keptOff && !isIn(overlaysBefore_, overlap.overlay) &&
           isIn(thingsBefore_, overlap.secondNode);
}

void OverlapWatch::look() {
    if (!on_ || rig_.hasQuit()) return;
    const double now = rig_.clock().now();
    if (std::exchange(lookedAt_, now) == now) return;
    intoStep_ += rig_.frameLength();
    std::vector<Ref<Node>> things;
    const std::vector<Overlap> found = findOverlaps(&things);
    // A pair that a frame has not seen has gone: should it come again, its time starts again.
    const auto keyOf = [](const Overlap& overlap) {
        return StandingKey(overlap.key, overlap.firstNode, overlap.secondNode);
    };
    std::erase_if(standingPairs_, [&](const auto& standing) {
        return std::ranges::none_of(found, [&](const Overlap& overlap) { return keyOf(overlap) == standing.first; });
    });
    for (const Overlap& overlap : found) {
        if (isAllowed(overlap) || seen_.contains(overlap.key)) continue;
        const auto [at, came] = standingPairs_.try_emplace(keyOf(overlap));
        Standing& standing = at->second;
        const std::pair opacities(opacityReaching(*overlap.firstNode), opacityReaching(*overlap.secondNode));
        if (came) {
            standing = {now, step_, intoStep_, timeToLeave(overlap, cameOverIt(overlap), rig_.frameLength()),
                        opacities};
            continue;
        }
        // Past its time, one of the two that shows less than in the frame before is going, as a toast that fades off.
        const bool fainter = opacities.first < standing.opacities.first || opacities.second < standing.opacities.second;
        standing.opacities = opacities;
        const double stood = now - standing.since - kTimeSlack;
        if (stood <= standing.mayStand || (fainter && stood <= standing.mayStand + kLeaving)) continue;
        seen_.insert(overlap.key);
        tell("overlap|" + overlap.how, standing.step, standing.intoStep);
    }
    overlaysBefore_.clear();
    for (const ShownOverlay& overlay : shownOverlays()) overlaysBefore_.emplace_back(overlay.node);
    thingsBefore_ = std::move(things);
}

}  // namespace zorvy::drive
