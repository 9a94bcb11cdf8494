/*
 * Turns an expanded LayoutDocument into live nodes. `buildLayout` runs a fresh Builder, whose
 * recursion makes a node and its LayoutBox for an element, then those of the children, and hangs a
 * child where its parent's kind wants it. The finished tree of boxes moves into the root's
 * LayoutFlow. The timelines of the root and of nested layouts are noted on the way and read last.
 * A malformed attribute throws a LayoutError and ends the build.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutFlow.h"
#include "engine/layout/NodeMakers.h"
#include "engine/timeline/TimelineReader.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"

namespace zorvy {
namespace {

void applyTouch(const LayoutElement& element, Node& node, const std::string& layout) {
    if (element.has("sound")) setClickSound(node, element.text("sound"));
    const auto callback = element.choice<CallbackKind>(
        "callback", {{"Click", CallbackKind::Click}, {"Touch", CallbackKind::Touch}, {"Event", CallbackKind::Event}});
    if (callback) Clickable::of(node).declare(*callback, layout);
    if (!element.has("touch")) return;
    // On a scrolling view, touch switches the scrolling. Elsewhere touch="false" takes effect
    // where the node has a Clickable and is passed over where it has none.
    if (auto* view = dynamic_cast<ScrollView*>(&node)) {
        view->setScrollEnabled(element.flag("touch"));
    } else if (element.flag("touch") || node.findComponent<Clickable>()) {
        setTouchEnabled(node, element.flag("touch"));
    }
}

// An absent tag or opacity keeps what the node has, while visible, z, scale and rotation fall back
// to fixed defaults and overwrite what was set before. grey="false" changes nothing.
void applyCommon(const LayoutElement& element, Node& node) {
    node.setName(element.text("name"));
    node.setTag(element.integer("tag", node.getTag()));
    node.setVisible(element.flag("visible", true));
    node.setZOrder(element.integer("z"));
    node.setOpacity(element.integer("opacity", node.getOpacity()));
    if (const std::optional<Color> tint = element.color("tint")) node.setColor(*tint);
    if (element.flag("grey")) node.setGrey(true);
    const Vec2 scale = element.pair("scale", {1, 1});
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
    node.setRotation(element.number("rotation"));
}

/// Gives the node that became the child's parent.
Node& attach(Node& parent, const Ref<Node>& child, const LayoutBox& box) {
    auto* view = dynamic_cast<ScrollView*>(&parent);
    auto* list = dynamic_cast<ListView*>(view);
    auto* pages = dynamic_cast<PageView*>(view);
    // Floating children skip the items and pages and go straight into the view's container, as
    // they take no part in the flow.
    if (list && !box.floats()) {
        list->addItem(child);
    } else if (pages && !box.floats()) {
        pages->addPage(child);
    } else {
        (view ? view->getContainer() : parent).addChild(child);
    }
    // Asked of the child, because a list or page view may put a node of its own in between.
    return *child->getParent();
}

void addOwnTimeline(const pugi::xml_node& element, Node& root, const LayoutDocument& source) {
    const auto timeline = readTimeline(element, root, source.file, source.text);
    if (!timeline) throw LayoutError{timeline.error().message};
}

/// With `src`, the element stands for the timeline of that file.
void addTimeline(const pugi::xml_node& element, Node& root, const LayoutDocument& source) {
    if (!element.attribute("src")) return addOwnTimeline(element, root, source);
    // The file is taken as written, without expansion. Its name and text go along so that problems
    // are reported against it, and a src on the timeline found there is not followed.
    const LayoutDocument shared(element.attribute("src").value());
    addOwnTimeline(shared.xml.document_element().child("timeline"), root, shared);
}

class Builder {
public:
    Ref<Panel> build(const LayoutDocument& document) {
        LayoutBox box(document.root, flowOf(document.root), nullptr);
        const Ref<Panel> root = dynamic_cast<Panel*>(buildNode(document.root, box, nullptr, document).get());
        if (!root) document.root.fail("the root must be a panel, row, column or grid");
        // Nested layouts were added during the recursion, so their timelines are read before the
        // root's. The bare pointers stay good while `document` lives, since its elements share
        // ownership of the nested ones.
        timelines_.emplace_back(root, &document);
        root->component<LayoutFlow>().start(std::move(box));
        // Timelines refer to where their nodes stand, so they come last.
        for (const auto& [node, source] : timelines_) {
            for (const pugi::xml_node& element : source->xml.document_element().children("timeline")) {
                addTimeline(element, *node, *source);
            }
        }
        return root;
    }

private:
    Ref<Node> buildNode(const LayoutElement& element, LayoutBox& box, const LayoutBox* parent,
                        const LayoutDocument& document) {
        const Ref<Node> node = makeNode(element, box, parent);
        box.node = node;
        node->setAnchorPoint(box.anchor);
        applyCommon(element, *node);
        applyTouch(element, *node, document.name);
        if (element.nested) timelines_.emplace_back(node, element.nested.get());

        // Room is made first, so that adding a child does not move the finished boxes before it.
        box.children.reserve(element.children.size());
        for (const LayoutElement& child : element.children) {
            LayoutBox& childBox = box.children.emplace_back(child, flowOf(child), &box);
            // From the root of a nested layout downwards, callbacks are declared under that
            // layout's name.
            const Ref<Node> childNode = buildNode(child, childBox, &box, child.nested ? *child.nested : document);
            childBox.holder = attach(*node, childNode, childBox);
        }
        box.finish();
        return node;
    }

    std::vector<std::pair<Ref<Node>, const LayoutDocument*>> timelines_;
};

}  // namespace

Ref<Panel> buildLayout(const LayoutDocument& document) {
    return Builder().build(document);
}

}  // namespace zorvy
