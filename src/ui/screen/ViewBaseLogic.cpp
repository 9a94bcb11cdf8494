/*
 * Runs a screen from loading its layout to closing it. Opening loads the view on first need, binds
 * its listeners, attaches it to a parent or an animated frame, centres it and then enters. Closing
 * goes through the frame when there is one, and otherwise straight to `realCloseView`. The frame
 * is held weakly, so `getFrame` gives null once it is gone. The timeline methods reach the layout
 * through `getView`, so calling one on a dropped view loads it again.
 */
#include "ui/screen/ViewBaseLogic.h"

#include "core/Lang.h"
#include "core/ResConfig.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Clickable.h"
#include "engine/layout/Layout.h"
#include "engine/timeline/Timeline.h"
#include "ui/screen/LevelXViewLogic.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

ViewBaseLogic::ViewBaseLogic(std::string layout, LAYER_TYPE layer) : csbName(std::move(layout)) {
    viewLevel = layer;
    fullScene = layer == BASE_II_LYAER;
}

ViewBaseLogic::~ViewBaseLogic() = default;

Node& ViewBaseLogic::getView() {
    if (!root_) {
        root_ = loadLayout(csbName).root;
        root_->setOwner(this);
        // `root_` is already set, so the `getView` inside `timeline()` returns at once instead of
        // loading again. A layout that plays from the start is left running; others rest on frame
        // 0.
        if (!timeline().isPlaying()) timeline().gotoFrameAndPause(0);
    }
    return *root_;
}

void ViewBaseLogic::dropView() {
    // The owner is cleared before the reference goes, because another holder may keep the node
    // alive. There must be a view at this point; the next `getView` loads a new one.
    root_->setOwner(nullptr);
    root_ = nullptr;
}

Node& ViewBaseLogic::openView(Node* parent, BaseLogic* parentLogic) {
    // Posted on every call, even when the screen is already open and nothing more happens.
    postEvent(event::ViewOpt{event::ViewOpt::Kind::openview});
    // A screen that is leaving takes all that lies above it along, so it must be gone before another opens.
    if (!parent && (ViewStack::tracks(viewLevel) || LevelXViewLogic::wraps(viewLevel))) ViewStack::get().finishExits();
    Node& view = getView();
    if (isOpen() || opening_) return view;

    // Binding and placing can run code that calls `openView` again, for instance by playing an
    // animation. The flag makes such a call return the view without starting a second opening.
    opening_ = true;
    bindListeners();
    place(parent, parentLogic);
    center();
    opening_ = false;
    enter();
    // Entering can already have closed the screen again, so it is asked before it is made the top
    // one.
    if (isOpen()) beTop();
    // A listener of the frame's opening may have closed it before there was anything in it.
    if (const LevelXViewLogic* frame = getFrame(); frame && !frame->isOpen()) realCloseView();
    return view;
}

void ViewBaseLogic::place(Node* parent, BaseLogic* parentLogic) {
    frame_ = nullptr;
    addToParent(parent, parentLogic);
    // A caller that gives its own parent gets no frame, even on a popup layer.
    if (parent || !LevelXViewLogic::wraps(viewLevel)) return;
    // `frame_` is weak, so this local reference keeps the frame alive while it opens. The view is
    // moved into its action node only afterwards.
    const Ref<LevelXViewLogic> frame = LevelXViewLogic::around(*this);
    frame_ = frame;
    frame->openView();
    frame->getActionNode().addChild(getView());
}

void ViewBaseLogic::center() {
    Node& view = getView();
    const Size size = view.getContentSize();
    const Vec2 anchor = view.getAnchorPoint();
    // Makes up for the anchor so that the middle of the view lands on the middle of the parent. A
    // 200 by 100 view with anchor (0, 0) gets (-100, -50), which in a 960 by 640 parent puts it at
    // (380, 270).
    const Vec2 fromMiddle{size.width * (anchor.x - .5f), size.height * (anchor.y - .5f)};
    // `value_or` evaluates its argument even when `pos_` is set, so the view needs a parent by
    // now; `place` has to run first.
    view.setPosition(pos_.value_or(view.getParent()->getContentSize().center() + fromMiddle));
}

void ViewBaseLogic::closeView(CloseRequest request) {
    if (!isOpen() || isClosing()) return;
    if (LevelXViewLogic* frame = getFrame()) {
        // The whole request goes to the frame, callback included, so the callback is not run here
        // as well.
        frame->closeView(std::move(request));
    } else {
        realCloseView(request.callback);
    }
}

void ViewBaseLogic::forceClose() {
    // The qualified name bypasses a subclass's own `closeView`, and with it an exit that the
    // subclass may play.
    ViewBaseLogic::closeView(kAtOnce);
}

void ViewBaseLogic::realCloseView(const std::function<void()>& callback) {
    // If `leave` refuses, neither the callback nor the event follows. Otherwise the frame is
    // forgotten before the callback runs, so the callback finds the screen without one.
    if (!leave()) return;
    frame_ = nullptr;
    if (callback) callback();
    postEvent(event::ViewOpt{event::ViewOpt::Kind::realclose});
}

void ViewBaseLogic::finishExit() {
    if (LevelXViewLogic* frame = getFrame()) frame->finishExit();
}

bool ViewBaseLogic::isExiting() const {
    return getFrame() && getFrame()->isExiting();
}

LevelXViewLogic* ViewBaseLogic::getFrame() const {
    return frame_.get();
}

void ViewBaseLogic::setButtonName(std::string_view name, std::string_view langKey) {
    node(name).child<Label>("txt").setString(getLang(langKey));
}

Node& ViewBaseLogic::onClick(Node& target, std::function<void()> handler) {
    setOnClick(target, guard(std::move(handler)));
    setTouchEnabled(target, true);
    return target;
}

Node& ViewBaseLogic::onTouch(Node& target, std::function<void(TouchPhase, const Touch&)> handler) {
    setOnTouch(target, guard(std::move(handler)));
    setTouchEnabled(target, true);
    return target;
}

void ViewBaseLogic::removeClickEventListener(Node& target) {
    // Turns off touch but does not clear the handler here.
    setTouchEnabled(target, false);
}

void ViewBaseLogic::closeOnClick(std::string_view name) {
    setClickSound(onClick(name, [this] { closeView(); }), ResConfig::AUDIO_CLOSE_CLICK);
}

Timeline& ViewBaseLogic::timeline() {
    return Timeline::of(getView());
}

void ViewBaseLogic::play(bool loop) {
    playByName({0, timeline().getDuration()}, loop);
}

void ViewBaseLogic::playByName(FrameRange range, bool loop) {
    // A view that already has a parent is played where it is, even if the screen does not count as
    // open.
    if (!isOpen() && !getView().getParent()) openView();
    timeline().play(range, loop);
}

void ViewBaseLogic::gotoFrameAndPause(int frame) {
    timeline().gotoFrameAndPause(frame);
}

void ViewBaseLogic::stop() {
    // A range ending at 30 stops on 29. With an end of 0 the frame is left alone, as it would
    // become -1.
    if (timeline().getEndFrame() > 0) timeline().setCurrentFrame(timeline().getEndFrame() - 1);
    timeline().pause();
}

void ViewBaseLogic::setFrameEventCallFunc(std::function<void(const std::string&)> handler) {
    // An empty handler is passed on unwrapped, so the timeline receives an empty function.
    if (handler) handler = guard(std::move(handler));
    timeline().setFrameEventCallFunc(std::move(handler));
}

void ViewBaseLogic::setLastFrameCallFunc(std::function<void()> handler) {
    if (handler) handler = guard(std::move(handler));
    timeline().setLastFrameCallFunc(std::move(handler));
}

void ViewBaseLogic::copyAnimByName(Node& fromRoot, const std::vector<std::string>& fromNames,
                                   const std::vector<std::string>& toNames) {
    for (std::size_t i = 0; i < fromNames.size(); ++i) {
        // A missing target name falls back to the source name: from {a, b} to {x} copies a to x
        // and b to b.
        Node& target = node(i < toNames.size() ? toNames[i] : fromNames[i]);
        timeline().copyTracks(Timeline::of(fromRoot), fromRoot.child(fromNames[i]), target);
    }
}

void ViewBaseLogic::removeAnimByNames(const std::vector<std::string>& names) {
    for (const std::string& name : names) timeline().removeTracks(node(name));
}

}  // namespace zorvy
