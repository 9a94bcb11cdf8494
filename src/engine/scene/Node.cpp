/*
 * Places nodes, changes their tree, ticks them and draws them. Setters mark the transform and draw
 * order stale, and the getters rebuild them when next asked. A node in the scene with an action or
 * updating switched on lists itself with the Director, which calls tick. Scene entry and exit run
 * from parent to child over copies of the child list, because onEnter and onExit may change it.
 * Drawing starts at visit, which combines the inherited state with the node's own for drawTree.
 */
#include "engine/scene/Node.h"

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace zorvy {

namespace {

template <class Match>
Node* findDescendant(const Node& node, const Match& matches) {
    for (const Ref<Node>& child : node.getChildren()) {
        if (matches(*child)) return child.get();
        if (Node* found = findDescendant(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another reference, so its raw parent pointer is
    // cleared, and its owner is let go as it no longer has a parent.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
        child->heldOwner_ = nullptr;
    }
}

void Node::setContentSize(Size size) {
    if (size == size_) return;
    change(size_, size);
    onSizeChanged();
}

const Transform& Node::getTransform() const {
    if (!transformStale_) return transform_;
    transformStale_ = false;
    Transform t{scale_.x, 0, 0, scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(toRadians(rotation_));
        const float cosine = std::cos(toRadians(rotation_));
        t = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
    }
    if (skew_ != Vec2{}) t = t * Transform{1, std::tan(toRadians(skew_.y)), std::tan(toRadians(skew_.x)), 1};
    // The anchor point must land on position_. With position (100, 50), size 40 by 20, anchor
    // (0.5, 0.5) and scale 2, the anchor maps to (40, 20), so the origin is (60, 30).
    const Vec2 origin = position_ - t.apply(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
    t.tx = origin.x;
    t.ty = origin.y;
    return transform_ = t;
}

Transform Node::getWorldTransform() const {
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

const std::vector<Node*>& Node::getChildrenInDrawOrder() const {
    if (std::exchange(drawOrderStale_, false)) {
        drawOrder_.clear();
        for (const Ref<Node>& child : children_) drawOrder_.push_back(child.get());
        // The stable sort keeps equal z-orders in the order of adding: children with 0, -1, 0
        // become -1, then the first 0, then the second. A list already in order skips the sort.
        if (!std::ranges::is_sorted(drawOrder_, {}, &Node::zOrder_)) {
            std::ranges::stable_sort(drawOrder_, {}, &Node::zOrder_);
        }
    }
    return drawOrder_;
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) parent_->drawOrderStale_ = true;
}

void Node::addChild(Ref<Node> child) {
    if (!child) return programmingError("a null child was added to \"{}\"", name_);
    // A cycle would make the walks up and down the tree endless, so neither this node nor an
    // ancestor of it is accepted.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
        if (child == ancestor) return programmingError("\"{}\" was added to itself", child->name_);
    }
    // Using detach rather than removeFromParent spares a moved child the exit from the scene,
    // which would stop its actions.
    child->detach();
    child->parent_ = this;
    child->heldOwner_ = child->owner_.get();
    children_.push_back(child);
    drawOrderStale_ = true;
    // Both calls do nothing when the child's state already matches, so a move within the scene
    // runs neither onEnter nor onExit.
    if (inScene_) {
        child->enterScene();
    } else {
        child->exitScene();
    }
}

void Node::addChild(Ref<Node> child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    addChild(std::move(child));
}

// Erasing the entry drops the parent's reference, so both callers hold one of their own across
// this call.
void Node::detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    std::exchange(parent_, nullptr)->drawOrderStale_ = true;
}

void Node::removeFromParent() {
    if (!parent_) return;
    const Ref<Node> self = this;
    detach();
    exitScene();
    // onExit may have given the node a new parent, and then the owner must stay held.
    if (!parent_) heldOwner_ = nullptr;
}

void Node::removeAllChildren() {
    for (const Ref<Node>& child : std::vector(children_)) {
        // An earlier child's onExit may have moved this one elsewhere; it is then left alone.
        if (child->parent_ == this) child->removeFromParent();
    }
}

void Node::enterScene() {
    // The flag is set before requestTicks, which reads it through wantsTicks; actions given
    // earlier start ticking here.
    if (std::exchange(inScene_, true)) return;
    requestTicks();
    onEnter();
    for (const Ref<Node>& child : std::vector(children_)) {
        // Checked for each child, since onEnter may take this node out of the scene or move a
        // child away.
        if (inScene_ && child->parent_ == this) child->enterScene();
    }
}

void Node::exitScene() {
    if (!std::exchange(inScene_, false)) return;
    // Actions stop before onExit, so one that onExit starts is kept and waits for the next entry.
    stopAllActions();
    onExit();
    for (const Ref<Node>& child : std::vector(children_)) {
        if (!inScene_ && child->parent_ == this) child->exitScene();
    }
}

Node* Node::findChild(std::string_view name) const {
    return findDescendant(*this, [name](const Node& node) { return node.name_ == name; });
}

Node* Node::findChildByTag(int tag) const {
    return findDescendant(*this, [tag](const Node& node) { return node.tag_ == tag; });
}

void Node::reportMissingChild(std::string_view name) const {
    programmingError("\"{}\" has no node \"{}\"{}", name_, name, findChild(name) ? " of the kind asked for" : "");
}

void Node::setOwner(Object* owner) {
    owner_ = owner;
    heldOwner_ = parent_ ? owner : nullptr;
}

Object* Node::findComponent(TypeId type) const {
    for (const auto& [componentType, component] : components_) {
        if (componentType == type) return component.get();
    }
    return nullptr;
}

void Node::runAction(Ref<Action> action) {
    // Running an action again on the same node restarts it instead of listing it twice. This sets
    // stopped_, so the flag is cleared afterwards.
    stopAction(action.get());
    action->stopped_ = false;
    actions_.push_back(action);
    requestTicks();
    action->start(*this);
}

void Node::stopAction(const Action* action) {
    // The assignment is also the test: the flag is set on the erased action, so that tick skips it
    // in its copied list.
    std::erase_if(actions_, [action](const Ref<Action>& running) { return running->stopped_ = running == action; });
}

void Node::stopActionByTag(int tag) {
    std::erase_if(actions_, [tag](const Ref<Action>& running) { return running->stopped_ = running->tag_ == tag; });
}

void Node::stopAllActions() {
    for (const Ref<Action>& action : actions_) action->stopped_ = true;
    actions_.clear();
}

void Node::setUpdating(bool updating) {
    updating_ = updating;
    requestTicks();
}

void Node::requestTicks() {
    // The flag mirrors membership of the Director's list, which keeps a node from being ticked
    // twice a frame. wantsTicks comes first, so the flag is not set without an entry.
    if (wantsTicks() && !std::exchange(ticking_, true)) Director::get().ticking_.emplace_back(this);
}

void Node::tick(float dt) {
    const auto step = [&](Action& action) {
        if (!action.stopped_ && action.step(*this, dt)) stopAction(&action);
    };
    // A step may start and stop actions. Those that it starts take their first step in the next frame.
    if (actions_.size() == 1) {
        step(*actions_.front());
    } else {
        for (const Ref<Action>& action : std::vector(actions_)) step(*action);
    }
    // An action may have taken the node out of the scene, so this is asked again after the steps.
    if (updating_ && inScene_) update(dt);
}

void Node::visit(DrawList& list, const DrawState& parent) {
    if (!visible_) return;
    const Color own = getCascadingColor();
    // Zero here hides the descendants too. With cascading opacity off, own.a is 255, so the
    // children of a node with opacity 0 are still drawn.
    if (own.a == 0) return;
    const Color color = own == palette::white ? parent.color : parent.color * own;
    drawTree(list, {parent.transform * getTransform(), color, parent.grey || grey_});
}

Color Node::getCascadingColor() const {
    return (cascadeColor_ ? color_ : palette::white).withAlpha(cascadeOpacity_ ? color_.a : 255);
}

void Node::drawOwnContent(DrawList& list, const DrawState& state) {
    if (cascadeColor_ && cascadeOpacity_) return draw(list, state);
    // The part that getCascadingColor left out is applied here, to the node's content alone. With
    // opacity 128 and cascading opacity off, children inherit 255 and the content gets 128.
    const Color kept = (cascadeColor_ ? palette::white : color_).withAlpha(cascadeOpacity_ ? 255 : color_.a);
    draw(list, {state.transform, state.color * kept, state.grey});
}

void Node::drawTree(DrawList& list, const DrawState& state) {
    const std::vector<Node*>& order = getChildrenInDrawOrder();
    std::size_t next = 0;
    // The list is sorted, so the first z-order of 0 or more ends this loop. For -1, 0 and 2, the
    // order is -1, own content, 0, 2.
    for (; next < order.size() && order[next]->zOrder_ < 0; ++next) order[next]->visit(list, state);
    drawOwnContent(list, state);
    for (; next < order.size(); ++next) order[next]->visit(list, state);
}

}  // namespace zorvy
