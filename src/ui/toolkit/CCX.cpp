/*
 * Helpers that fit pictures into boxes, convert and set positions, write text files, and add touch
 * handling or looping effects to nodes. The touch helpers attach a listener to the node and keep
 * what they need in its callbacks, which refer to the node directly. The button effects add a
 * child sprite, start its endless action and return it, so the caller can adjust or remove it.
 */
#include "ui/toolkit/CCX.h"

#include <fstream>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/input/Clickable.h"
#include "engine/render/NineSlice.h"
#include "host/Storage.h"
#include "ui/screen/SceneHelper.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy::CCX {

namespace {

constexpr float kDragThreshold = 8;
constexpr float kButtonFrameTime = 0.048f;

struct Drag {
    Vec2 last;
    bool dragging = false;
    bool inHitArea = false;
};

}  // namespace

void setNodeImg(Sprite& sprite, std::string_view picture, ScaleMode mode, std::optional<Size> box) {
    // A row without a picture keeps the one that shows.
    if (picture.empty()) return logError("CCX.setNodeImg not u");
    // Measured before the picture changes, since the new picture can alter the bounding box that
    // it should fill.
    const Size target = box.value_or(sprite.getBoundingBox().size());
    sprite.setPicture(picture);
    setContentSizeByScale(sprite, target);
    if (mode == ScaleMode::Stretch) return;
    const float x = sprite.getScaleX();
    const float y = sprite.getScaleY();
    // A 100 by 50 picture in a 200 by 200 box gets scales 2 and 4. `Cover` takes 4 and overflows
    // to 400 by 200; the other mode takes 2 and fits as 200 by 100.
    sprite.setScale(mode == ScaleMode::Cover ? std::max(x, y) : std::min(x, y));
}

void setContentSizeByScale(Node& node, Size size) {
    const Size content = node.getContentSize();
    // An empty node keeps its scale, as the division below needs a size above zero.
    if (content.width <= 0 || content.height <= 0) return;
    node.setScaleX(size.width / content.width);
    node.setScaleY(size.height / content.height);
}

Vec2 getPointWithNodeToNode(const Node& from, const Node& to) {
    const Node* parent = from.getParent();
    // A node's position is in its parent's space, so the parent converts it. Without a parent it
    // is taken as a world position.
    return to.convertToNodeSpace(parent ? parent->convertToWorldSpace(from.getPosition()) : from.getPosition());
}

void setPosYInScreen(Node& node, Vec2 anchor) {
    // Only .5 and 1 count as shares of the window; other values go to 0. Anchor (.5, 1) in a 960
    // by 640 window gives (480, 640).
    const auto share = [](float value) { return value == .5f || value == 1 ? value : 0; };
    node.setAnchorPoint(anchor);
    node.setPosition({share(anchor.x) * winSize().width, share(anchor.y) * winSize().height});
}

void saveString(std::string_view text, std::string_view fileName, bool append) {
    if (!isContainedPath(fileName)) return;
    // Without `append` the old content is replaced. A file that cannot be opened goes unreported,
    // as streams do not throw by default.
    std::ofstream(Storage::get().writableFolder() / fileName, append ? std::ios::app : std::ios::trunc) << text;
}

TouchListener& addTapEvent(Node& node, std::function<void(TouchPhase, const Touch&, Color)> callback) {
    const auto report = [&node, callback = std::move(callback)](TouchPhase phase, const Touch& touch) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        // The pixel under the touch is read for sprites at the start and end. Moves and other
        // nodes report a default `Color`.
        const bool wantsColor = sprite && phase != TouchPhase::Moved;
        callback(phase, touch, wantsColor ? sprite->getPixel(node.convertToNodeSpace(touch.location)) : Color{});
    };
    TouchListener& listener = TouchListener::addTo(node);
    // Lets the touch go on to other listeners as well.
    listener.swallows = false;
    listener.onBegan = [report](const Touch& touch) {
        report(TouchPhase::Began, touch);
        return true;
    };
    listener.onMoved = [report](const Touch& touch) { report(TouchPhase::Moved, touch); };
    listener.onEnded = [report, &listener](const Touch& touch) {
        // A release outside the node is reported as `Cancelled`, so the callback can tell it from
        // a tap.
        report(listener.covers(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
    };
    return listener;
}

TouchListener& addDrag(Node& node, std::function<void(Vec2, bool)> onEnd, std::optional<Rect> hitArea,
                       std::function<void(Vec2)> onHit) {
    // Shared by the began and moved callbacks, and reset at the start of each touch.
    const auto drag = std::make_shared<Drag>();
    const auto hits = [hitArea](const Touch& touch) { return hitArea && hitArea->contains(touch.location); };
    TouchListener& listener = TouchListener::addTo(node);
    listener.exclusive = true;
    listener.onBegan = [drag](const Touch& touch) {
        *drag = {.last = touch.location};
        return true;
    };
    listener.onMoved = [&node, drag, hits, onHit = std::move(onHit)](const Touch& touch) {
        const Vec2 moved = touch.location - drag->last;
        // `last` stays put until the threshold is passed, so small moves add up: 5 and then 4
        // along x make 9, and the node catches up by all 9. After that every move counts, however
        // small.
        drag->dragging = drag->dragging || std::abs(moved.x) + std::abs(moved.y) > kDragThreshold;
        if (!drag->dragging) return;
        drag->last = touch.location;
        node.setPosition(node.getPosition() + moved);
        // Calls `onHit` on the move that enters the area, not while the touch stays inside;
        // leaving and coming back calls it again.
        if (!std::exchange(drag->inHitArea, hits(touch)) && drag->inHitArea && onHit) onHit(touch.location);
    };
    listener.onEnded = [hits, onEnd = std::move(onEnd)](const Touch& touch) {
        // Runs on every release, including a tap that never became a drag.
        if (onEnd) onEnd(touch.location, hits(touch));
    };
    return listener;
}

Sprite& setButtonSpriteFrameLoop(Button& button, const PictureRun& pictures) {
    const std::vector<std::string> names = pictures.names();
    // There must be at least one name, since the first is the picture that the sprite starts with.
    Sprite& sprite = button.add<Sprite>(names.front());
    sprite.setPosition(button.getContentSize().center());
    sprite.runAction(act::repeatForever(act::animate(names, kButtonFrameTime)));
    return sprite;
}

Sprite& fxBreatheWithBtn(Button& button) {
    Sprite& glow = button.add<NineSlice>();
    glow.setFrame(button.getFrame());
    glow.setContentSize(button.getContentSize());
    // With its corner as anchor and the button's own size, the glow lies exactly over the button
    // from the default position (0, 0).
    glow.setAnchorPoint({0, 0});
    glow.setBlend(kBlendAdditive);
    // Twice the default step: from .3 to 1 takes about 18 ticks.
    CCTween::opacityLoop(glow, .04f);
    return glow;
}

}  // namespace zorvy::CCX
