#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "base/TypeId.h"
#include "engine/scene/Action.h"

namespace zorvy {

class DrawList;

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Transform transform;
    /// Tint, with the opacity as its alpha.
    Color color;
    bool grey = false;
};

/// An element of the scene graph. Its children are placed from its bottom left corner, with y pointing up.
class Node : public Object {
public:
    Node();
    ~Node() override;

    const std::string& getName() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement. The position is where the anchor, a fraction of the size, lies in the parent.

    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 position) { change(position_, position); }
    void setPositionX(float x) { change(position_.x, x); }
    void setPositionY(float y) { change(position_.y, y); }
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor) { change(anchor_, anchor); }
    Size getContentSize() const { return size_; }
    void setContentSize(Size size);
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { change(scale_, {scale, scale}); }
    void setScaleX(float scale) { change(scale_.x, scale); }
    void setScaleY(float scale) { change(scale_.y, scale); }
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { change(rotation_, degrees); }
    /// Degrees along x and y.
    Vec2 getSkew() const { return skew_; }
    void setSkew(Vec2 degrees) { change(skew_, degrees); }

    const Transform& getTransform() const;
    Transform getWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const { return getWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return getWorldTransform().inverse().apply(world); }
    /// In the parent's coordinates.
    Rect getBoundingBox() const { return getTransform().apply(getLocalBox()); }
    Rect getWorldBox() const { return getWorldTransform().apply(getLocalBox()); }
    Rect getLocalBox() const { return {0, 0, size_.width, size_.height}; }

    // Look. Opacity, tint and grey mode carry over to the children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    /// 0 to 255.
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    Color getColor() const { return color_.withAlpha(255); }
    void setColor(Color tint) { color_ = tint.withAlpha(color_.a); }
    bool isGrey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    /// Switched off, this node's own opacity or tint does not reach its children.
    void setCascadeOpacity(bool cascade) { cascadeOpacity_ = cascade; }
    void setCascadeColor(bool cascade) { cascadeColor_ = cascade; }

    // Tree.

    Node* getParent() const { return parent_; }
    /// In the order of their adding. Copy the list to change the tree while walking it.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// By z-order, then by the order of their adding. Those with a negative z-order are drawn behind this node.
    const std::vector<Node*>& getChildrenInDrawOrder() const;
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    bool isInScene() const { return inScene_; }

    /// A child that has another parent is moved here, and its actions go on.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int zOrder);
    /// Makes a child: `auto& flag = add<Sprite>("flag.png");`
    template <class T = Node, class... Args>
    T& add(Args&&... args) {
        Ref<T> child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }
    void removeFromParent();
    void removeAllChildren();

    /// The first descendant of that name, depth first and the oldest first; null without one.
    Node* findChild(std::string_view name) const;
    Node* findChildByTag(int tag) const;
    /// The descendant that must be there. A missing one, or one of another kind, is a programming error and gives a
    /// stand-in that is shown nowhere.
    template <class T = Node>
    T& child(std::string_view name) const {
        if (T* found = dynamic_cast<T*>(findChild(name))) return *found;
        reportMissingChild(name);
        return *make<T>();
    }

    /// The object that drives this node, such as a screen. The node keeps it alive for as long as the node has a
    /// parent, so the owner may in turn hold the node without making a cycle.
    void setOwner(Object* owner);
    Object* getOwner() const { return owner_.get(); }

    /// Something that another part of the engine keeps on this node, one of each type; made on first use.
    template <class T>
    T& component() {
        if (T* found = findComponent<T>()) return *found;
        Ref<T> made = make<T>();
        components_.emplace_back(typeId<T>, made);
        return *made;
    }
    template <class T>
    T* findComponent() const {
        return static_cast<T*>(findComponent(typeId<T>));
    }

    // Time.

    /// An action given to a node outside the scene waits until the node enters it.
    void runAction(Ref<Action> action);
    void stopAction(const Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }

    /// Whether its descendants are cut off at its box, and so take no touches outside it.
    virtual bool clipsChildren() const { return false; }

    /// Draws this node and its descendants.
    void visit(DrawList& list, const DrawState& parent);

protected:
    /// Draws the node's own content, between the children behind it and those in front.
    virtual void draw(DrawList& /*list*/, const DrawState& /*state*/) {}
    /// Draws content and children; a clipping node wraps it.
    virtual void drawTree(DrawList& list, const DrawState& state);
    /// Runs every frame in the scene, hidden or not, after `setUpdating(true)`.
    virtual void update(float /*dt*/) {}
    void setUpdating(bool updating);
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onSizeChanged() {}

private:
    friend class Director;

    template <class T>
    void change(T& field, T value) {
        field = value;
        transformStale_ = true;
    }
    Color getCascadingColor() const;
    void drawOwnContent(DrawList& list, const DrawState& state);
    void detach();
    void enterScene();
    void exitScene();
    void requestTicks();
    bool wantsTicks() const { return inScene_ && (updating_ || !actions_.empty()); }
    void tick(float dt);
    Object* findComponent(TypeId type) const;
    void reportMissingChild(std::string_view name) const;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Size size_;
    float rotation_ = 0;
    mutable Transform transform_;
    Color color_;
    int zOrder_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool grey_ = false;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    bool inScene_ = false;
    bool updating_ = false;
    bool ticking_ = false;
    mutable bool transformStale_ = false;
    mutable bool drawOrderStale_ = false;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    mutable std::vector<Node*> drawOrder_;
    std::vector<Ref<Action>> actions_;
    std::vector<std::pair<TypeId, Ref<Object>>> components_;
    std::string name_;
    Weak<Object> owner_;
    Ref<Object> heldOwner_;
};

}  // namespace zorvy
