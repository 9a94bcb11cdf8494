/*
 * Moves a container behind a clipped view by touch, wheel, glide or fling. Touches set the drag
 * state and move the container directly; update measures the drag's speed, and once the finger is
 * up it runs a glide or lets the content coast and spring back. Each move ends in moveContainer,
 * which calls the hooks. Updating is switched on by whatever starts a movement and switches itself
 * off when all is at rest.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"

namespace zorvy {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 96;
constexpr float kWheelSeconds = 0.15f;
/// Beyond its ends the content follows this share of the finger.
constexpr float kOverscrollGive = 0.4f;

// Speeds are in units a second.
constexpr float kFastestFling = 4000;
constexpr float kRestSpeed = 12;
/// A touch on content that moves faster than this stops it, and taps nothing.
constexpr float kCatchSpeed = 120;

// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kOverscrollFriction = 36;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

constexpr float kBarWidth = 4;
constexpr float kBarInset = 2;
constexpr float kShortestBar = 24;

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// Moves one coordinate on by its speed, and springs it back into its range.
void coastAxis(float& offset, float& speed, float low, float high, bool bounce, float dt) {
    offset += speed * dt;
    const float inside = std::clamp(offset, low, high);
    // Exponential decay makes two half frames slow the content as much as one whole frame. Beyond
    // an end the stronger rate applies.
    speed *= std::exp(-(offset == inside ? kFriction : kOverscrollFriction) * dt);
    if (std::abs(speed) < kRestSpeed || (!bounce && offset != inside)) speed = 0;
    const float beyond = bounce ? (offset - inside) * std::exp(-kSpring * dt) : 0;
    // The spring alone would never quite arrive, so the last half unit is skipped.
    offset = std::abs(beyond) < 0.5f ? inside : inside + beyond;
}

}  // namespace

ScrollView::ScrollView(Size size, ScrollDirection direction)
    : Panel(size),
      container_(add<Node>()),
      listener_(TouchListener::addTo(*this)),
      lastViewSize_(size),
      direction_(direction) {
    // Panel's constructor has turned clipping off.
    setClipping(true);
    container_->setContentSize(size);
    listener_->watchesDescendants = true;
    listener_->onBegan = [this](const Touch&) {
        beginTouch();
        return true;
    };
    listener_->onMoved = [this](const Touch& touch) { moveTouch(touch); };
    listener_->onEnded = listener_->onCancelled = [this](const Touch&) { endTouch(); };
    listener_->onWheel = [this](Vec2 notches) { return handleWheel(notches); };
}

void ScrollView::setInnerSize(Size size) {
    // The size asked for is kept apart from the enlarged one, so that a later change of the view
    // starts from it again.
    wantedInnerSize_ = size;
    const Size view = getContentSize();
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // The height of content hidden above the view, measured with the view height the offset was
    // made for. With view 100, content 300 and offset -150 it is 50; content of 500 then gets
    // offset -350, and 50 stays hidden.
    const float aboveView = getContentOffset().y + getInnerSize().height - std::exchange(lastViewSize_, view).height;
    setContent(inner, {getContentOffset().x, view.height - inner.height + aboveView});
}

void ScrollView::onSizeChanged() {
    setInnerSize(wantedInnerSize_);
}

void ScrollView::setContent(Size size, Vec2 offset) {
    // The size goes first because clampOffset reads it. A glide is dropped, as its target was
    // clamped to the old size.
    container_->setContentSize(size);
    glide_.reset();
    moveContainer(clampOffset(offset));
}

Vec2 ScrollView::getMinOffset() const {
    const float y = getContentSize().height - getInnerSize().height;
    // Content lower than the view gives a positive y, which holds it at the top unless it rests at
    // the bottom.
    return {std::min(0.f, getContentSize().width - getInnerSize().width), restsAtBottom() ? std::min(0.f, y) : y};
}

Vec2 ScrollView::getMaxOffset() const {
    // Never below the minimum, as clamping needs. For low content held at the top both are equal,
    // so it cannot scroll.
    return {0, std::max(0.f, getMinOffset().y)};
}

Vec2 ScrollView::clampOffset(Vec2 offset) const {
    const Vec2 low = getMinOffset();
    const Vec2 high = getMaxOffset();
    // Written so that a NaN comes out as the low end.
    return {std::min(high.x, std::max(low.x, offset.x)), std::min(high.y, std::max(low.y, offset.y))};
}

void ScrollView::setContentOffset(Vec2 offset) {
    velocity_ = {};
    glide_.reset();
    moveContainer(clampOffset(offset));
}

void ScrollView::scrollTo(Vec2 offset, float seconds) {
    if (seconds <= 0) return setContentOffset(offset);
    velocity_ = {};
    glide_ = Glide{getContentOffset(), clampOffset(offset), seconds};
    setUpdating(true);
}

bool ScrollView::isMoving() const {
    // The last test covers content that is beyond an end and still has to spring back.
    return dragging_ || glide_ || velocity_ != Vec2{} || clampOffset(getContentOffset()) != getContentOffset();
}

void ScrollView::moveContainer(Vec2 offset) {
    const bool moved = offset != getContentOffset();
    container_->setPosition(offset);
    // Called even if the offset is the same, since setContent may have changed the size; didScroll
    // waits for a real move.
    offsetChanged();
    if (const auto handler = didScroll; handler && moved) handler();
}

Vec2 ScrollView::getFreedom() const {
    // A range below one unit, such as a rounding remainder, does not count as scrollable.
    const Vec2 range = getMaxOffset() - getMinOffset();
    const bool both = direction_ == ScrollDirection::Both;
    return {(both || isHorizontal()) && range.x >= 1,
            (both || direction_ == ScrollDirection::Vertical) && range.y >= 1};
}

void ScrollView::beginTouch() {
    held_ = true;
    // Content caught at speed is a drag at once, without the threshold. A glide runs on until the
    // finger has really dragged.
    dragging_ = std::exchange(velocity_, {}).length() > kCatchSpeed;
    draggedThisFrame_ = {};
    if (dragging_) Input::get().capture(*listener_);
    setUpdating(true);
}

void ScrollView::moveTouch(const Touch& touch) {
    const Vec2 freedom = getFreedom();
    // Both points are converted to the view's own space, so steps fit the offset even if the view
    // is scaled.
    const Vec2 location = convertToNodeSpace(touch.location);
    Vec2 step = times(location - convertToNodeSpace(touch.previous), freedom);
    if (!dragging_) {
        // Measured from where the touch began, so the distance spent on reaching the threshold is
        // not lost. Movement along an axis that cannot scroll is zeroed and never starts a drag.
        step = times(location - convertToNodeSpace(touch.start), freedom);
        if (step.length() <= kDragThreshold) return;
        dragging_ = true;
        glide_.reset();
        Input::get().capture(*listener_);
    }
    draggedThisFrame_ += step;
    const Vec2 inside = clampOffset(getContentOffset());
    // Undoes the give to find where the finger would have the content. At 20 beyond an end the
    // finger is 50 beyond; a step of 10 makes 60, which is shown as 24.
    const Vec2 free = inside + (getContentOffset() - inside) / kOverscrollGive + step;
    const Vec2 clamped = clampOffset(free);
    moveContainer(bounce_ ? clamped + (free - clamped) * kOverscrollGive : clamped);
}

void ScrollView::endTouch() {
    held_ = false;
    const Vec2 velocity = std::exchange(velocity_, {});
    // Scales both axes alike, so a fling of 8000 is halved to 4000 and keeps its direction.
    if (std::exchange(dragging_, false))
        release(velocity * (kFastestFling / std::max(kFastestFling, velocity.length())));
    setUpdating(true);
}

bool ScrollView::handleWheel(Vec2 notches) {
    const Vec2 freedom = getFreedom();
    // The usual wheel moves a strip sideways.
    const Vec2 distance = times(isHorizontal() ? Vec2(notches.y - notches.x, 0) : -notches, freedom) * kWheelStep;
    // False tells the caller that there was nothing to scroll this way.
    if (distance == Vec2{}) return false;
    if (!dragging_) turnWheel(distance);
    return true;
}

void ScrollView::turnWheel(Vec2 distance) {
    // Counting from the running glide's target lets quick notches add up: a second one aims at
    // 192, not at 96 from wherever the content is.
    scrollTo((glide_ ? glide_->to : getContentOffset()) + distance, kWheelSeconds);
}

void ScrollView::update(float dt) {
    if (dragging_) {
        if (dt <= 0) return;
        // A frame without movement counts as speed 0, so a finger that rests before it lifts
        // leaves little or no fling.
        const Vec2 latest = std::exchange(draggedThisFrame_, {}) / dt;
        velocity_ += (latest - velocity_) * (1 - std::exp(-kVelocitySmoothing * dt));
    } else if (glide_) {
        glide_->elapsed += dt;
        const float left = std::max(0.f, 1 - glide_->elapsed / glide_->seconds);
        // Squaring slows the glide towards its end: at half the time a quarter of the way is left.
        const Vec2 offset = glide_->to + (glide_->from - glide_->to) * (left * left);
        // Cleared before the move, so that a handler can start a new glide without losing it.
        if (left == 0) glide_.reset();
        moveContainer(offset);
    } else if (isMoving()) {
        coast(dt);
    } else if (!held_) {
        // A held finger keeps updates running, as it may yet start a drag.
        setUpdating(false);
    }
}

void ScrollView::coast(float dt) {
    Vec2 offset = getContentOffset();
    coastAxis(offset.x, velocity_.x, getMinOffset().x, getMaxOffset().x, bounce_, dt);
    coastAxis(offset.y, velocity_.y, getMinOffset().y, getMaxOffset().y, bounce_, dt);
    moveContainer(offset);
}

void ScrollView::drawTree(DrawList& list, const DrawState& state) {
    // The bar comes after the children and so lies on top of them.
    Panel::drawTree(list, state);
    if (!barVisible_ || getFreedom().y == 0) return;
    const Size view = getContentSize();
    const float track = view.height - 2 * kBarInset;
    // View 400 and content 1600 give a quarter of the 396 track, 99.
    const float length = std::min(track, std::max(kShortestBar, track * view.height / getInnerSize().height));
    // 0 at the bottom and 1 at the top. The check of freedom above guarantees a minimum of -1 or
    // less, so this never divides by zero.
    const float fromBottom = clampOffset(getContentOffset()).y / getMinOffset().y;
    const Rect bar{view.width - kBarWidth - kBarInset, kBarInset + (track - length) * fromBottom, kBarWidth, length};
    list.addBox(state.transform, bar, {palette::muted.withAlpha(isMoving() ? 200 : 90) * state.color, kBlendNormal});
}

}  // namespace zorvy
