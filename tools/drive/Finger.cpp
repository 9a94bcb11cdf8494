#include "tools/drive/Finger.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TableView.h"
#include "tools/drive/Rig.h"
#include "tools/drive/SceneView.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy::drive {
namespace {

/// Lists are left alone for this long, since the target may be about to appear without scrolling.
constexpr double kWaitBeforeScrolling = 1;
/// Some buttons pulse or bob for ever.
constexpr int kMostFramesToRest = 30;
constexpr int kDragFrames = 12;
constexpr int kMostCellsSearched = 500;
/// Fractions of a box, tried in turn: a badge or a neighbour may lie over its middle.
constexpr Vec2 kAimingPoints[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

/// The button that the node is part of, or else the node.
Node& controlOf(Node& node) {
    for (Node* above = &node; above; above = above->getParent()) {
        if (dynamic_cast<Button*>(above)) return *above;
    }
    return node;
}

bool isDrawnBelow(const Node& lower, const Node& upper) {
    const std::vector<Node*> order = shownNodes();
    return std::ranges::find(order, &lower) < std::ranges::find(order, &upper);
}

/// A button must take the touch itself. A text or a picture only marks a spot, which nothing foreign may cover.
bool reaches(Vec2 point, Node& target) {
    const Node* taker = Input::get().hitTest(point);
    if (!taker) return false;
    if (isWithin(*taker, target)) return true;
    if (dynamic_cast<Button*>(&target)) return false;
    return BaseLogic::owning(*taker) == BaseLogic::owning(target) || isDrawnBelow(*taker, target);
}

bool isUncovered(Node& list) {
    const Node* taker = Input::get().hitTest(visibleBoxOf(list).center());
    return taker && isWithin(*taker, list);
}

void bringIntoView(Node& node) {
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (!view || dynamic_cast<PageView*>(view) || !isUncovered(*view)) continue;
        const Vec2 place = view->convertToNodeSpace(boxOf(node).center());
        if (view->getLocalBox().contains(place)) continue;
        view->setContentOffset(view->getContentOffset() + view->getLocalBox().center() - place);
    }
}

/// A table holds only the cells in view, so the others are seen by leafing through it.
bool leafTo(TableView& table, std::string_view path) {
    const Vec2 start = table.getContentOffset();
    for (int index = 0; index < std::min(table.getCellCount(), kMostCellsSearched); ++index) {
        table.jumpToIndex(index);
        if (std::ranges::any_of(findNodes(path), [&](Node* node) { return isWithin(*node, table); })) return true;
    }
    table.setContentOffset(start);
    return false;
}

Error explainMiss(std::string_view path) {
    const std::vector<Node*> found = findNodes(path);
    if (found.empty()) return {fmt::format("{} is not shown", path)};
    Node& target = controlOf(*found.front());
    if (!isOnScreen(target)) return {fmt::format("{} is out of view", path)};
    if (auto* button = dynamic_cast<Button*>(&target); button && !button->isEnabled()) {
        return {fmt::format("{} is disabled", path)};
    }
    const Node* taker = Input::get().hitTest(visibleBoxOf(target).center());
    if (!taker) return {fmt::format("nothing takes a tap on {}", path)};
    const BaseLogic* screen = BaseLogic::owning(*taker);
    return {fmt::format("{} is covered by \"{}\" of {}", path, taker->getName(),
                        screen ? screen->getClassName() : "no screen")};
}

void waitForRest(Rig& rig, std::string_view path) {
    std::optional<Vec2> before;
    for (int frame = 0; frame < kMostFramesToRest; ++frame) {
        const Node* node = findTappable(path);
        if (!node) return;
        const Vec2 corner = node->convertToWorldSpace({});
        if (std::exchange(before, corner) == corner) return;
        rig.pass(0);
    }
}

}  // namespace

std::optional<Vec2> tapPointOf(Node& node) {
    const Rect box = visibleBoxOf(node);
    if (!isOnScreen(node)) return std::nullopt;
    for (const Vec2 aim : kAimingPoints) {
        const Vec2 point{box.x + box.width * aim.x, box.y + box.height * aim.y};
        if (reaches(point, controlOf(node))) return point;
    }
    return std::nullopt;
}

Node* findTappable(std::string_view path) {
    for (Node* node : findNodes(path)) {
        if (tapPointOf(*node)) return node;
    }
    return nullptr;
}

Result<Vec2> reach(Rig& rig, std::string_view path) {
    const auto isTappable = [path] { return findTappable(path) != nullptr; };
    for (double waited = 0; waited < Rig::kPatience; waited += kWaitBeforeScrolling) {
        if (rig.passUntil(isTappable, kWaitBeforeScrolling)) {
            waitForRest(rig, path);
            if (Node* node = findTappable(path)) return *tapPointOf(*node);
        }
        scrollTo(path);
    }
    return explainMiss(path);
}

void scrollTo(std::string_view path) {
    if (findNodes(path).empty()) {
        // Leafing lets cells go, but they live on until the end of the frame.
        for (Node* node : shownNodes()) {
            auto* table = dynamic_cast<TableView*>(node);
            if (table && table->isInScene() && isUncovered(*table) && leafTo(*table, path)) break;
        }
    }
    if (const std::vector<Node*> found = findNodes(path); !found.empty()) bringIntoView(*found.front());
}

void tapAt(Rig& rig, Vec2 point, double heldSeconds) {
    Input::get().touchBegan(point);
    rig.pass(heldSeconds);
    Input::get().touchEnded(point);
}

void drag(Rig& rig, Vec2 from, Vec2 to) {
    Input::get().touchBegan(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        rig.pass(0);
        Input::get().touchMoved(from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    }
    rig.pass(0);
    Input::get().touchEnded(to);
}

}  // namespace zorvy::drive
