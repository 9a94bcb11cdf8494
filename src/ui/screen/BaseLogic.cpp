/*
 * Carries a logic through opening and closing, and ties child logics, timers and clean-ups to that
 * span. Opening places the view with `addToParent` and then calls `enter`, which pushes it on the
 * view stack; `leave` undoes both and empties the lists that were filled meanwhile. Covering is
 * kept apart from the view's own visibility, so that uncovering can bring back what was there
 * before.
 */
#include "ui/screen/BaseLogic.h"

#include <utility>

#include "base/Log.h"
#include "base/TypeName.h"
#include "core/Scheduler.h"
#include "core/Time.h"
#include "ui/screen/ArmatureDataCache.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

namespace {

struct LogicIds : Service<LogicIds> {
    int last = 0;
};

// Depth first. A child that has an owner can match by its own name, but its inside is skipped, so
// a nested logic's nodes do not shadow this one's.
Node* findOwnNode(const Node& parent, std::string_view name) {
    for (const Ref<Node>& child : parent.getChildren()) {
        if (child->getName() == name) return child.get();
        if (child->getOwner()) continue;
        if (Node* found = findOwnNode(*child, name)) return found;
    }
    return nullptr;
}

void copyPlace(const Node& from, Node& to) {
    to.setPosition(from.getPosition());
    to.setZOrder(from.getZOrder());
    to.setScaleX(from.getScaleX());
    to.setScaleY(from.getScaleY());
    to.setTag(from.getTag());
    to.setName(from.getName());
}

}  // namespace

BaseLogic::BaseLogic() : logicId_(++LogicIds::get().last) {}

BaseLogic::~BaseLogic() = default;

std::string BaseLogic::getClassName() const {
    return typeName(typeid(*this));
}

void BaseLogic::closeAtOnce() {
    closeView(kAtOnce);
    // An override of `closeView` may have left the view open, for instance to play an exit
    // animation.
    if (isOpen()) forceClose();
}

void BaseLogic::bindListeners() {
    initNetListener();
    initWebListener();
    initEventListener();
}

void BaseLogic::addToParent(Node* parent, BaseLogic* parentLogic) {
    customParent_ = parent;
    if (!parent) {
        customParentLogic_ = nullptr;
        SceneHelper::get().addChild(getView(), viewLevel);
        return;
    }
    if (!parentLogic) parentLogic = owning(*parent);
    customParentLogic_ = parentLogic;
    // The parent logic holds a strong reference to its child, while the child refers back weakly,
    // so the two form no cycle.
    if (parentLogic) parentLogic->childLogics_.emplace_back(this);
    parent->addChild(getView());
}

void BaseLogic::enter() {
    viewState_ = VIEW_STATE::OPEN;
    cover_.uncovered = true;
    cover_.restoredVisibility.reset();
    ViewStack::get().pushView(*this);
    // Skipped if pushing the view has led to its closing.
    if (isOpen()) onOpen();
}

// `closing_` turns away a second call made from within the steps below. The state stays OPEN until
// the view is dropped, so `onClose` and the clean-ups still find `isOpen` true.
bool BaseLogic::leave() {
    if (!isOpen() || closing_) return false;
    closing_ = true;
    clearChildLogic();
    if (BaseLogic* parent = customParentLogic_.get()) std::erase(parent->childLogics_, this);
    onClose();
    ViewStack::get().popView(*this);
    // Again, for children opened by `onClose` or while the stack was being popped.
    clearChildLogic();
    for (TimerId& timer : std::exchange(timersUntilClose_, {})) unschedule(timer);
    for (const auto& cleanUp : std::exchange(cleanUps_, {})) cleanUp();
    getView().removeFromParent();
    dropView();
    pos_.reset();
    viewState_ = VIEW_STATE::CLOSE;
    closing_ = false;
    unregisterListeners();
    return true;
}

void BaseLogic::clearChildLogic() {
    // The list is emptied before the loop, because each child that closes erases itself from its
    // parent's list. The exchanged copy also keeps the children alive meanwhile.
    for (const Ref<BaseLogic>& child : std::exchange(childLogics_, {})) child->closeAtOnce();
}

BaseLogic* BaseLogic::owning(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent()) {
        if (auto* logic = dynamic_cast<BaseLogic*>(at->getOwner())) return logic;
    }
    return nullptr;
}

void BaseLogic::setPosition(Vec2 position) {
    pos_ = position;
    if (isOpen()) getView().setPosition(position);
}

Node* BaseLogic::getChildByName(std::string_view name) {
    Node* own = findOwnNode(getView(), name);
    // Only when no node of its own matches does the search take in the nested logics.
    return own ? own : getView().findChild(name);
}

void BaseLogic::reportMissingNode(std::string_view name) {
    // The name is looked up again without a type, which tells a node of another class from one
    // that is absent.
    programmingError("{} ({}) has no node \"{}\"{}", getClassName(), getCSBName(), name,
                     getChildByName(name) ? " of the kind asked for" : "");
}

void BaseLogic::replaceWithLogicByNode(Node& placeholder, BaseLogic& logic) {
    if (!placeholder.getParent()) return;
    logic.openView(placeholder.getParent(), this);
    if (logic.isOpen()) {
        Node& view = logic.getView();
        // The copied position is provisional. A placeholder of 40 by 20 anchored at its lower left
        // corner at (100, 100) has its middle at (120, 110); an unrotated view anchored at its
        // centre lands on (100, 100) and is then moved by (20, 10).
        copyPlace(placeholder, view);
        // The two may be anchored differently, so it is their middles that meet.
        view.setPosition(view.getPosition() + placeholder.getBoundingBox().center() - view.getBoundingBox().center());
        logic.pos_ = view.getPosition();
    }
    // A placeholder may itself be the view of a logic, which has to close along with it.
    if (auto* former = dynamic_cast<BaseLogic*>(placeholder.getOwner())) former->closeAtOnce();
    placeholder.removeFromParent();
}

void BaseLogic::replaceWithNodeByNode(Node& placeholder, Ref<Node> replacement) {
    // Fetched first, since the placeholder has no parent once it is removed.
    Node* parent = placeholder.getParent();
    if (!parent) return;
    copyPlace(placeholder, *replacement);
    replacement->setAnchorPoint(placeholder.getAnchorPoint());
    replacement->setVisible(placeholder.isVisible());
    placeholder.removeFromParent();
    parent->addChild(std::move(replacement));
}

TimerId BaseLogic::after(double delay, std::function<void()> handler) {
    return endOnClose(Scheduler::get().scheduleOnce(guard(std::move(handler)), delay));
}

TimerId BaseLogic::every(double interval, std::function<void()> handler) {
    return endOnClose(Scheduler::get().schedule(std::function<void()>(guard(std::move(handler))), interval));
}

TimerId BaseLogic::everySecond(std::function<void()> handler) {
    // Often enough that a new second shows within a frame or two of its start.
    constexpr double kLook = 0.05;
    // Starting from the current second keeps the first look from firing. A clock that jumps from
    // 100 to 103 between two looks calls the handler once, not three times.
    return every(kLook, [handler = std::move(handler), second = Time::getTime()]() mutable {
        const std::int64_t now = Time::getTime();
        if (std::exchange(second, now) != now) handler();
    });
}

TimerId BaseLogic::endOnClose(TimerId id) {
    // Timers that have ended are dropped here, so the list does not keep growing while a view
    // stays open and sets one delay after another.
    std::erase_if(timersUntilClose_, [](TimerId timer) { return !Scheduler::get().isScheduled(timer); });
    timersUntilClose_.push_back(id);
    return id;
}

TimerId BaseLogic::schedule(std::function<void()> handler, double interval) {
    return Scheduler::get().schedule(std::function<void()>(retained(std::move(handler))), interval);
}

TimerId BaseLogic::scheduleOnce(std::function<void()> handler, double delay) {
    return Scheduler::get().scheduleOnce(retained(std::move(handler)), delay);
}

TimerId BaseLogic::scheduleForRepeat(std::function<void(int)> handler, double interval, int count) {
    return Scheduler::get().scheduleForRepeat(retained(std::move(handler)), interval, count);
}

void BaseLogic::unschedule(TimerId& id) {
    Scheduler::get().unschedule(id);
}

void BaseLogic::setCovered(bool visible, std::optional<LAYER_TYPE> by) {
    cover_.uncovered = visible;
    cover_.pending = true;
    // A full screen stays under a page until the page has faded in over it (its frame then hides it): hidden at once,
    // it left the window black for the page to fade in over.
    if (visible || !(delayCoverd || fullScene) || by != BASE_II_LYAER) realSetCovered();
}

void BaseLogic::showAheadOfUncover() {
    if (cover_.uncovered || !isOpen()) return;
    cover_.pending = false;
    // `restoredVisibility` is kept, so the uncovering that follows sets the same value again.
    if (cover_.restoredVisibility) setVisible(*cover_.restoredVisibility);
}

void BaseLogic::realSetCovered() {
    // Without a pending change this does nothing, so repeated calls are harmless.
    if (!std::exchange(cover_.pending, false) || !isOpen()) return;
    if (!cover_.uncovered) {
        // Only the first cover records the visibility; a second one would record the false set by
        // the first, and the view would stay hidden after uncovering.
        if (!cover_.restoredVisibility) cover_.restoredVisibility = isVisible();
        setVisible(false);
        return;
    }
    if (const auto visible = std::exchange(cover_.restoredVisibility, std::nullopt)) setVisible(*visible);
    if (clean && isVisible()) cleanCache();
}

}  // namespace zorvy
