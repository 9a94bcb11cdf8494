#pragma once

#include <functional>
#include <optional>

#include "engine/input/TouchListener.h"
#include "engine/widgets/Panel.h"

namespace zorvy {

enum class ScrollDirection { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

/// A window onto a larger container, which is dragged, flung or moved with the wheel. Add content to `getContainer()`.
///
/// The content offset is the container's position: x runs from 0 at the left end down to the view's width less the
/// content's, and y from the view's height less the content's at the top up to 0 at the bottom.
class ScrollView : public Panel {
public:
    explicit ScrollView(Size size = {}, ScrollDirection direction = ScrollDirection::Vertical);

    Node& getContainer() const { return *container_; }
    /// At least the view's size. What is at the top left stays there.
    void setInnerSize(Size size);
    Size getInnerSize() const { return container_->getContentSize(); }

    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    void setBounce(bool bounce) { bounce_ = bounce; }
    /// The thin bar at the right of a view that can scroll up and down; on at first.
    void setBarVisible(bool visible) { barVisible_ = visible; }
    bool isBarVisible() const { return barVisible_; }
    /// While it is off, the view ignores touches and the wheel, and its children still get theirs.
    void setScrollEnabled(bool enabled) { listener_->enabled = enabled; }

    Vec2 getContentOffset() const { return container_->getPosition(); }
    /// Kept within the content. It stops any glide.
    void setContentOffset(Vec2 offset);
    /// Glides there.
    void scrollTo(Vec2 offset, float seconds);
    Vec2 getMinOffset() const;
    Vec2 getMaxOffset() const;
    void jumpToTop() { setContentOffset({getContentOffset().x, getMinOffset().y}); }
    void jumpToBottom() { setContentOffset({getContentOffset().x, getMaxOffset().y}); }
    void jumpToLeft() { setContentOffset({getMaxOffset().x, getContentOffset().y}); }
    void jumpToRight() { setContentOffset({getMinOffset().x, getContentOffset().y}); }
    bool isDragging() const { return dragging_; }
    bool isMoving() const;

    /// Whenever the offset has changed.
    std::function<void()> didScroll;

protected:
    void drawTree(DrawList& list, const DrawState& state) override;
    void update(float dt) override;
    void onSizeChanged() override;

    virtual void offsetChanged() {}
    /// A drag has ended at that speed, in units a second.
    virtual void release(Vec2 velocity) { velocity_ = velocity; }
    virtual void turnWheel(Vec2 distance);
    /// Whether content that is lower than the view rests at the bottom.
    virtual bool restsAtBottom() const { return false; }
    /// Sets size and offset in one step, and leaves a drag or fling going.
    void setContent(Size size, Vec2 offset);
    Vec2 clampOffset(Vec2 offset) const;
    bool isHorizontal() const { return direction_ == ScrollDirection::Horizontal; }

private:
    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        float elapsed = 0;
    };

    void beginTouch();
    void moveTouch(const Touch& touch);
    void endTouch();
    bool handleWheel(Vec2 notches);
    /// 1 for each axis along which there is something to scroll, and 0 otherwise.
    Vec2 getFreedom() const;
    void moveContainer(Vec2 offset);
    void coast(float dt);

    Ref<Node> container_;
    Ref<TouchListener> listener_;
    Size wantedInnerSize_;
    Size lastViewSize_;
    ScrollDirection direction_;
    bool bounce_ = true;
    bool barVisible_ = true;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 draggedThisFrame_;
    std::optional<Glide> glide_;
};

}  // namespace zorvy
