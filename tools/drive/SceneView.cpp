/*
 * Finds, measures and describes the nodes of the running scene, so that a script can name what it
 * sees. A path is split at its slashes, and each segment searches below the nodes that the one
 * before it found. The search rests on a list of shown nodes in draw order, lowest first, which is
 * turned round at the end so that the topmost match leads. Nothing is cached, and the results are
 * plain pointers into the scene, to be used before it changes.
 */
#include "tools/drive/SceneView.h"

#include <fmt/format.h>
#include <optional>

#include "engine/scene/Director.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "tools/drive/Script.h"
#include "ui/screen/BaseLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {
namespace {

/// One step of a path.
struct Segment {
    // A node's name, a screen's class, the word "cell", or a text without its quotes.
    std::string word;
    bool isText = false;
    /// From 1; 0 for every match.
    int ordinal = 0;
};

Node& scene() {
    return Director::get().getScene();
}

// A negative size counts as empty too, which is what `overlap` returns for boxes that lie apart.
bool isEmpty(const Rect& box) {
    return box.width <= 0 || box.height <= 0;
}

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

// Boxes that do not meet give a negative size: spans of 0 to 10 and 15 to 20 give a width of 10 -
// 15 = -5. `isOnScreen` relies on that sign.
Rect overlap(const Rect& a, const Rect& b) {
    return between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()), std::min(a.top(), b.top()));
}

Rect around(const Rect& a, const Rect& b) {
    // An empty box adds nothing, or a node without a size would stretch the result to wherever it
    // happens to stand.
    if (isEmpty(a) || isEmpty(b)) return isEmpty(b) ? a : b;
    return between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()), std::max(a.top(), b.top()));
}

std::string textOf(const Node& node) {
    const auto* label = dynamic_cast<const TextNode*>(&node);
    return label ? label->getPlainText() : std::string();
}

/// A transparent node may still be there to be tapped, but a text that has faded out is gone.
bool isShowing(const Node& node) {
    return node.isVisible() && (node.getOpacity() > 0 || node.findComponent<Clickable>());
}

// Follows the order of drawing: children with a negative z-order come before their parent, the
// others after it, so whatever is later in the list lies on top. A node that is not showing hides
// all below it.
void collectShown(Node& node, std::vector<Node*>& found) {
    if (!isShowing(node)) return;
    const std::vector<Node*>& children = node.getChildrenInDrawOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collectShown(**child, found);
    found.push_back(&node);
    for (; child != children.end(); ++child) collectShown(**child, found);
}

Segment parseSegment(std::string word) {
    Segment segment;
    if (const std::size_t bracket = word.rfind('['); word.ends_with(']') && bracket != std::string::npos) {
        // `atoi` gives 0 for brackets without a number, which then means every match, as if there
        // were none.
        segment.ordinal = std::atoi(word.c_str() + bracket + 1);
        word.erase(bracket);
    }
    // The quote has to be looked for before `unquote` removes it.
    segment.isText = word.starts_with('"');
    segment.word = unquote(word);
    return segment;
}

/// The entry of its list that a node shows, from 0: a list's cell, or in a grid each of the entries in its cells.
std::optional<int> entryOf(const Node& node) {
    // A cell with several slots is no entry itself; the children that fill its slots are. In a
    // grid of 4 slots, slot 1 of the cell with index 2 is entry 2 * 4 + 1 = 9, which scripts write
    // as cell[10].
    if (const auto* line = dynamic_cast<const TableViewCell*>(&node)) {
        if (line->getSlots() == 1) return line->getIndex();
    } else if (const auto* grid = dynamic_cast<const TableViewCell*>(node.getParent()); grid && grid->getSlots() > 1) {
        const int slot = node.getTag() - TableViewCell::kFirstSlotTag;
        // Other children of a grid's cell have tags outside this range and are no entries.
        if (slot >= 0 && slot < grid->getSlots()) return grid->getIndex() * grid->getSlots() + slot;
    }
    return std::nullopt;
}

bool matches(const Node& node, const Segment& segment) {
    if (segment.isText) return textOf(node).find(segment.word) != std::string::npos;
    if (segment.word == "cell") {
        const std::optional<int> entry = entryOf(node);
        // The number is the entry's place in its list, not among the cells on show: cell[12] finds
        // the twelfth entry even when the list has been scrolled and it is the third in view.
        return entry && (segment.ordinal == 0 || *entry + 1 == segment.ordinal);
    }
    return node.getName() == segment.word || screenClassOf(node) == segment.word;
}

/// Rows from the top, and each from the left.
void sortForReading(std::vector<Node*>& nodes) {
    // Centres that round to the same multiple of 8 make one row, so small differences in height do
    // not upset the order from the left: 100 and 103 both give 13.
    constexpr float kRowHeight = 8;
    std::ranges::stable_sort(nodes, {}, [](Node* node) {
        const Vec2 middle = boxOf(*node).center();
        // Heights grow upwards, so they are negated to put the top row first.
        return std::pair(-std::lround(middle.y / kRowHeight), middle.x);
    });
}

// The root itself is among the candidates. Without an ordinal the matches stay in draw order,
// which `findNodes` needs to put the topmost first.
std::vector<Node*> findBelow(Node& root, const Segment& segment) {
    std::vector<Node*> found = shownNodes(root);
    std::erase_if(found, [&](const Node* node) { return !matches(*node, segment); });
    // Exact matches are moved to the end, which becomes the front when `findNodes` reverses the
    // list. The sort is stable, so draw order holds within both groups.
    if (segment.isText) {
        // Of the labels that hold the text, those that hold nothing else end up on top.
        std::ranges::stable_sort(found, {}, [&](const Node* node) { return textOf(*node) == segment.word; });
    }
    // For cells, `matches` has already used the ordinal, and it must not be applied a second time
    // as a position.
    if (segment.ordinal <= 0 || segment.word == "cell") return found;
    if (segment.ordinal > std::ssize(found)) return {};
    sortForReading(found);
    return {found[segment.ordinal - 1]};
}

// Searches every child, hidden ones included, so a screen that is open but not shown counts too.
bool holdsScreen(const Node& node, std::string_view className) {
    return screenClassOf(node) == className || std::ranges::any_of(node.getChildren(), [&](const Ref<Node>& child) {
               return holdsScreen(*child, className);
           });
}

// Returns an empty string for a node with nothing to tell, which `writeTree` leaves out. A
// disabled button as third entry could read: cell[3] buy "Buy" (disabled). Entries count from 1
// here, so that they can be copied into a path.
std::string describeNode(Node& node) {
    std::string line = screenClassOf(node);
    if (!line.empty()) line = "<" + line + "> ";
    if (const std::optional<int> entry = entryOf(node)) line += fmt::format("cell[{}] ", *entry + 1);
    if (!node.getName().empty()) line += node.getName() + " ";
    const auto* button = dynamic_cast<const Button*>(&node);
    if (const std::string text = button ? button->getCaption() : textOf(node); !text.empty()) {
        line += fmt::format("{:?} ", text);
    }
    if (button && !button->isEnabled()) line += "(disabled) ";
    if (button && button->isSelected()) line += "(selected) ";
    return line;
}

void writeTree(Node& node, int depth, std::string& out) {
    if (!isShowing(node)) return;
    const auto* button = dynamic_cast<const Button*>(node.getParent());
    // The button's own line already has its caption.
    const bool isCaption = button && node.getName() == "txt";
    const std::string line = isCaption || !isOnScreen(node) ? std::string() : describeNode(node);
    if (!line.empty()) {
        const Rect box = boxOf(node);
        // The empty string is padded to two spaces for each level. The position is the box's
        // centre, followed by its size.
        out += fmt::format("{:{}}{}{:.0f},{:.0f} {:.0f}x{:.0f}\n", "", 2 * depth, line, box.center().x, box.center().y,
                           box.width, box.height);
    }
    // Children are visited even when their parent has no line, and then keep its depth, so that
    // containers without a name add no indentation.
    for (Node* child : node.getChildrenInDrawOrder()) writeTree(*child, line.empty() ? depth : depth + 1, out);
}

}  // namespace

std::vector<Node*> shownNodes(Node& root) {
    std::vector<Node*> found;
    collectShown(root, found);
    return found;
}

std::vector<Node*> shownNodes() {
    return shownNodes(scene());
}

// A node without a size of its own, such as a plain container, gets the box around its visible
// children, found in the same way. If they have none either, its own empty box is returned with
// its position.
Rect boxOf(Node& node) {
    Rect box = node.getWorldBox();
    if (!isEmpty(box)) return box;
    for (const Ref<Node>& child : node.getChildren()) {
        if (child->isVisible()) box = around(box, boxOf(*child));
    }
    return box;
}

Rect visibleBoxOf(Node& node) {
    Rect box = overlap(boxOf(node), scene().getLocalBox());
    // Every ancestor that clips cuts the box further, so an entry scrolled out of its list ends up
    // with a negative size even within the screen.
    for (const Node* above = node.getParent(); above; above = above->getParent()) {
        if (above->clipsChildren()) box = overlap(box, above->getWorldBox());
    }
    return box;
}

bool isOnScreen(Node& node) {
    // Something without a size, such as a particle system, counts by its position.
    const Rect box = visibleBoxOf(node);
    // Zero passes and only a negative size fails, as that alone shows that the node lies outside.
    return box.width >= 0 && box.height >= 0;
}

// A node counts as within itself.
bool isWithin(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.getParent() && isWithin(*node.getParent(), ancestor));
}

std::vector<Node*> findNodes(std::string_view path) {
    std::vector<Node*> found{&scene()};
    for (const std::string& word : splitOutsideQuotes(path, '/')) {
        std::vector<Node*> below;
        // Each segment is searched for below every match so far; once one finds nothing, the
        // result stays empty.
        for (Node* root : found) std::ranges::copy(findBelow(*root, parseSegment(word)), std::back_inserter(below));
        found = std::move(below);
    }
    std::ranges::reverse(found);
    return found;
}

std::vector<std::string> textsOf(Node& node) {
    std::vector<std::string> texts;
    for (const Node* shown : shownNodes(node)) {
        // Keeps labels with an empty text as well, in draw order.
        if (dynamic_cast<const TextNode*>(shown)) texts.push_back(textOf(*shown));
    }
    return texts;
}

std::string screenClassOf(const Node& node) {
    const auto* logic = dynamic_cast<const BaseLogic*>(node.getOwner());
    // A screen whose logic is no longer open has no class here, even while its nodes are still in
    // the scene.
    return logic && logic->isOpen() ? logic->getClassName() : std::string();
}

bool isScreenOpen(std::string_view className) {
    return holdsScreen(scene(), className);
}

// Names each class once, in the draw order of its first shown node, so the lowest comes first.
// Hidden screens are missing here, unlike in `isScreenOpen`.
std::vector<std::string> shownScreens() {
    std::vector<std::string> classes;
    for (const Node* node : shownNodes()) {
        std::string name = screenClassOf(*node);
        if (!name.empty() && std::ranges::count(classes, name) == 0) classes.push_back(std::move(name));
    }
    return classes;
}

std::string describeScreens() {
    const std::vector<std::string> classes = shownScreens();
    return classes.empty() ? "none" : fmt::format("{}", fmt::join(classes, ", "));
}

// Asks the view stack and not the scene, so what is drawn on top has no part in the answer.
std::string topScreen() {
    const BaseLogic* top = ViewStack::get().getTopLogic();
    return top ? std::string(top->getClassName()) : "none";
}

std::string describeTree(Node& root) {
    std::string out;
    writeTree(root, 0, out);
    return out;
}

}  // namespace zorvy::drive
