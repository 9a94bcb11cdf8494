#include "tools/drive/Gallery.h"

#include <unistd.h>

#include <algorithm>
#include <set>
#include <span>
#include <vector>

#include "core/Digest.h"
#include "engine/armature/Armature.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "tools/drive/Overlaps.h"
#include "tools/drive/Rig.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {
namespace {

/// How long a screen may take to come in.
constexpr double kLongestEntrance = 3;
/// Actions may run for ever, as a glow does, and a node's actions do not tell whether they will end; so once the same
/// nodes have had actions for this long, they are taken to be such.
constexpr double kLoopProof = 1;
/// How long a toast stands before the gallery takes it, of the two seconds that it lasts.
constexpr double kToastStands = 0.8;
/// How many screens that come up one after another during the waits are waited for in turn.
constexpr int kMostWaits = 3;
/// Sums of look intervals fall short by rounding.
constexpr double kSlack = 1e-6;

/// What still moves under the node by itself: the nodes with actions, and whether a timeline or a skeletal animation
/// plays to its end. A hidden node counts, for an entrance may show it later, but what lies under it does not.
struct Motion {
    std::set<const Node*> withActions;
    bool playsToEnd = false;

    void take(Node& node) {
        takeOwn(node);
        if (auto* armature = dynamic_cast<Armature*>(&node)) {
            const ArmatureAnimation& animation = armature->animation();
            playsToEnd = playsToEnd || (animation.isPlaying() && !animation.isLooping());
        }
        if (!node.isVisible()) return;
        for (const Ref<Node>& child : node.getChildren()) take(*child);
    }

    /// What holds a screen moves it too: a page's frame fades it in, and keeps it hidden until its entrance starts.
    void takeHolders(const Node& node) {
        for (Node* holder = node.getParent(); holder; holder = holder->getParent()) {
            takeOwn(*holder);
            waitsToShow = waitsToShow || !holder->isVisible();
        }
    }

    bool waitsToShow = false;

private:
    void takeOwn(Node& node) {
        if (node.hasActions()) withActions.insert(&node);
        if (const Timeline* timeline = node.findComponent<Timeline>()) {
            playsToEnd = playsToEnd || (timeline->isPlaying() && !timeline->isLooping());
        }
    }
};

/// The top screen, and the panels that it shows.
std::vector<BaseLogic*> shownScreens(Rig& rig) {
    BaseLogic* top = rig.hasQuit() ? nullptr : ViewStack::get().getTopLogic();
    if (!top) return {};
    BaseLogic& screen = top->getFramedLogic();
    std::vector<BaseLogic*> shown{top, &screen};
    for (const Ref<BaseLogic>& child : screen.getChildLogics()) {
        if (child->getView().isShown()) shown.push_back(child.get());
    }
    return shown;
}

Motion motionOf(Rig& rig) {
    Motion motion;
    const std::vector<BaseLogic*> shown = shownScreens(rig);
    for (BaseLogic* logic : shown) motion.take(logic->getView());
    if (!shown.empty()) motion.takeHolders(shown[1]->getView());
    return motion;
}

/// The top screen's picture is named by its class and its panels; empty without one.
std::string pictureName(Rig& rig) {
    const std::vector<BaseLogic*> shown = shownScreens(rig);
    if (shown.empty()) return {};
    const BaseLogic& screen = *shown[1];
    std::set<std::string_view> panels;
    for (const BaseLogic* panel : std::span(shown).subspan(2)) panels.insert(panel->getCSBName());
    const std::string variant = md5Hex(fmt::format("{}{}", screen.getCSBName(), fmt::join(panels, ","))).substr(0, 4);
    return fmt::format("{}-{}.png", screen.getClassName(), variant);
}

/// Where those overlays stand.
std::vector<Rect> boxesOf(std::span<const Overlay> overlays) {
    std::vector<Rect> boxes;
    for (const Overlay& kind : overlays) {
        for (const Ref<Node>& overlay : SceneHelper::get().getLayer(kind.layer).getChildren()) {
            const Node* part = overlay->isShown() ? overlay->findChild(kind.part) : nullptr;
            if (part && part->isShown()) boxes.push_back(part->getWorldBox());
        }
    }
    return boxes;
}

struct Covering {
    std::string_view overlay;
    Rect box;
    Rect covered;
};

/// The first overlay that hides a control or a heading of the screens below it.
std::optional<Covering> coveringOverlay() {
    for (const Overlay& kind : kOverlays) {
        const std::vector<Rect> below = controlsAndHeadings(kind.layer);
        for (const Ref<Node>& overlay : SceneHelper::get().getLayer(kind.layer).getChildren()) {
            const Node* part = overlay->isShown() ? overlay->findChild(kind.part) : nullptr;
            if (!part || !part->isShown()) continue;
            const Rect box = part->getWorldBox();
            const auto covered =
                std::ranges::find_if(below, [&](const Rect& other) { return !box.intersection(other).empty(); });
            if (covered != below.end()) return Covering{kind.part, box, *covered};
        }
    }
    return std::nullopt;
}

/// Says so when an overlay in the picture hides a control or a heading of the screens below it.
void reportCoveringOverlays(const std::filesystem::path& file) {
    if (const std::optional<Covering> found = coveringOverlay()) {
        fmt::print(stderr, "{}: the {} at {},{} {}x{} covers a control or a heading at {},{} {}x{}\n", file.string(),
                   found->overlay, found->box.x, found->box.y, found->box.width, found->box.height, found->covered.x,
                   found->covered.y, found->covered.width, found->covered.height);
    }
}

/// What a list or another clipping node holds may scroll out of the window.
bool mayScroll(const Node& node) {
    for (const Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (holder->clipsChildren() || dynamic_cast<const ScrollView*>(holder) ||
            dynamic_cast<const TableViewCell*>(holder)) {
            return true;
        }
    }
    return false;
}

/// The first button of the screens on top that a player cannot reach whole: one that stands partly outside the window,
/// as one pushed along by the hidden controls of its row does.
const Node* buttonOutsideTheWindow(Node& node, const Rect& window) {
    if (!node.isVisible() || node.getOpacity() == 0) return nullptr;
    if (dynamic_cast<Button*>(&node)) {
        const Rect box = node.getWorldBox();
        const bool inside =
            box.x >= -0.5f && box.y >= -0.5f && box.right() <= window.width + 0.5f && box.top() <= window.height + 0.5f;
        return box.empty() || inside || mayScroll(node) ? nullptr : &node;
    }
    for (const Ref<Node>& child : node.getChildren()) {
        if (const Node* found = buttonOutsideTheWindow(*child, window)) return found;
    }
    return nullptr;
}

/// Says so when a button of the screen in the picture stands partly outside the window.
void reportButtonsOutsideTheWindow(Rig& rig, const std::filesystem::path& file) {
    const Rect window{0, 0, winSize().width, winSize().height};
    const std::vector<BaseLogic*> shown = shownScreens(rig);
    for (BaseLogic* logic : std::span(shown).subspan(std::min<std::size_t>(shown.size(), 1))) {
        if (const Node* button = buttonOutsideTheWindow(logic->getView(), window)) {
            const Rect box = button->getWorldBox();
            fmt::print(stderr, "{}: the button {} at {},{} {}x{} stands outside the window\n", file.string(),
                       button->getName(), box.x, box.y, box.width, box.height);
            return;
        }
    }
}

/// Lets the top screen and its panels end their entrances, and the toasts and the banner stand still, for a while at
/// most. An overlay looks for a clear place only now and then: one that a screen has just come to lie under is given
/// the time to move away before it is judged.
void letSettle(Rig& rig) {
    std::optional<std::vector<Rect>> overlays;
    double coveringFor = 0;
    std::optional<std::vector<Rect>> toasts;
    double toastsStillFor = 0;
    std::set<const Node*> withActions;
    double sameActionsFor = 0;
    rig.passUntil(
        [&] {
            std::vector<Rect> now = boxesOf(kOverlays);
            coveringFor = coveringOverlay() ? coveringFor + Rig::kLookInterval : 0;
            const bool still =
                now.empty() || (overlays == now && (coveringFor == 0 || coveringFor > kClearPlaceRecheck));
            overlays = std::move(now);
            // A toast is taken once it has stood a while, before it leaves, so that the journey still finds it.
            now = boxesOf(kShortLivedOverlays);
            toastsStillFor = toasts == now ? toastsStillFor + Rig::kLookInterval : 0;
            toasts = std::move(now);
            if (!toasts->empty() && toastsStillFor >= kToastStands - kSlack) return true;
            Motion motion = motionOf(rig);
            sameActionsFor = motion.withActions == withActions ? sameActionsFor + Rig::kLookInterval : 0;
            withActions = std::move(motion.withActions);
            return still && !motion.playsToEnd && !motion.waitsToShow &&
                   (withActions.empty() || sameActionsFor >= kLoopProof - kSlack);
        },
        kLongestEntrance);
}

bool isCovered() {
    const auto& covers = SceneHelper::get().getLayer(LOADING_LYAER).getChildren();
    return std::ranges::any_of(covers, [](const Ref<Node>& cover) { return cover->isShown(); });
}

}  // namespace

std::optional<Error> addToGallery(Rig& rig, const std::filesystem::path& folder) {
    // Each screen is waited for the first time that the journey comes to it, and then taken; how long the journey waits
    // must not hang on what other journeys have saved meanwhile.
    static std::set<std::string> seen;
    std::string name = pictureName(rig);
    if (name.empty() || !seen.insert(name).second) return std::nullopt;
    // A screen that comes up while another one's entrance is waited for, as a result popup after a long battle map,
    // has an entrance of its own to end before it is taken.
    for (int waits = 0;; ++waits) {
        const std::string waitedFor = name;
        letSettle(rig);
        // The doors that cover the screen while a battle loads hide it whole: a later step takes the screen.
        if (isCovered()) {
            seen.erase(waitedFor);
            return std::nullopt;
        }
        name = pictureName(rig);
        if (name.empty()) return std::nullopt;
        if (name == waitedFor || waits == kMostWaits || !seen.insert(name).second) break;
    }
    seen.insert(name);
    const std::filesystem::path file = folder / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::exists(file, error)) return std::nullopt;
    // Drivers run side by side and reach the same screens: each writes its own file and puts it in place whole.
    std::filesystem::path part = file;
    part += fmt::format(".{}.part", getpid());
    if (std::optional<Error> failure = rig.camera().save(part)) return failure;
    std::filesystem::rename(part, file, error);
    if (error) return Error{fmt::format("{} could not be saved: {}", file.string(), error.message())};
    reportCoveringOverlays(file);
    reportButtonsOutsideTheWindow(rig, file);
    return std::nullopt;
}

}  // namespace zorvy::drive
