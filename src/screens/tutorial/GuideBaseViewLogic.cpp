/*
 * Darkens the screen around one rectangle, the hole, and lets touches through only there. A
 * repeating timer calls follow, which finds the control, tests whether it can be used and passes
 * its box to showHole, so the overlay keeps up with controls that move, vanish or get covered. A
 * tap in the hole goes on to the control and also reaches onHoleTapped, which acts by purpose.
 */
#include "screens/tutorial/GuideBaseViewLogic.h"

#include "base/Clock.h"
#include "components/effects/guideEffectView.h"
#include "core/events/BattleEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/input/Input.h"
#include "engine/render/DrawNode.h"
#include "model/battle/BattleManager.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

/// An entrance or a reply may keep the control away for this long before the overlay gives way.
constexpr double kPatience = 0.8;
/// A finger that has moved further was dragging.
constexpr float kTapSlack = 16;
/// The light reaches a little beyond the control.
constexpr float kMargin = 6;
/// The arrow needs this much room above the middle of the hole.
constexpr float kArrowRoom = 130;
/// On a control taller than this the arrow would be lost, so it stands beside it.
constexpr float kTallControl = 200;
constexpr float kSpotInset = 32;
constexpr int kHandAbove = 1;
constexpr int kHandBelow = 3;
constexpr int kHandLeft = 4;

// A node counts as within itself, and null is within nothing. A hit on a button's label therefore
// counts as a hit on the button.
bool isWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->getParent();
    return node != nullptr;
}

// One ancestor with zero opacity is enough, even when the node itself is opaque.
bool isFadedOut(const Node* node) {
    while (node && node->getOpacity() > 0) node = node->getParent();
    return node != nullptr;
}

// A box at (100, 100) of 200 by 50 becomes one at (94, 94) of 212 by 62.
Rect withMargin(const Rect& box) {
    return {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
}

}  // namespace

GuideBaseViewLogic::GuideBaseViewLogic(Purpose purpose, const event::GuideTarget& target, int maskOpacity)
    : ViewBaseLogic("guide/NewPlayerBaseView", GUIDE_LYAER),
      purpose_(purpose),
      maskOpacity_(maskOpacity),
      control_(target) {}

void GuideBaseViewLogic::initEventListener() {
    if (purpose_ != Purpose::Introduction) return;
    registerEventListener<event::Guide_Fun_Update>([this](const event::Guide_Fun_Update& update) {
        // An update without a target keeps the former control, and the hole stays with it.
        if (update.pos) pointAt(update.pos);
    });
}

void GuideBaseViewLogic::onOpen() {
    shade_ = &node("mask").add<DrawNode>();
    pointer_ = &openChild<guideEffectView>(node("guide_arrow"));
    onClick("btn_go_home", [this] { goHome(); });
    listenToTouches();
    lastSeen_ = Clock::get().monotonic();
    // The hole is still empty, so this only hides the frame and the arrow until follow finds a
    // control.
    showHole(std::nullopt);
    every(0, [this] { follow(); });
}

// Two listeners share the mask: the first takes touches outside the hole, the second watches those
// inside without swallowing them. Without a hole the first takes them all. Both stand back while
// probing_ is set.
void GuideBaseViewLogic::listenToTouches() {
    const auto isInHole = [this](Vec2 point) { return hole_ && hole_->contains(point); };
    TouchListener::addTo(node("mask")).area = [=, this](Vec2 point) { return !probing_ && !isInHole(point); };

    TouchListener& watcher = TouchListener::addTo(node("mask"));
    watcher.swallows = false;
    watcher.area = [=, this](Vec2 point) { return !probing_ && isInHole(point); };
    watcher.onEnded = [=, this](const Touch& touch) {
        // The control hears the tap after this, and usually ends the step itself.
        if (isInHole(touch.location) && (touch.location - touch.start).length() <= kTapSlack) {
            after(0, [this] { onHoleTapped(); });
        }
    };
}

// An introduction only turns its dialogue's page; the other purposes end the step.
void GuideBaseViewLogic::onHoleTapped() {
    if (purpose_ == Purpose::Introduction) return postEvent(event::Guide_Talk_OnNext{});
    if (purpose_ == Purpose::GoHome) return goHome();
    postEvent(event::Guide_Exit{});
}

// Serves the overlay's own button, a tap in the hole, and a player who got home unaided. A running
// battle is left before the main screen is asked for.
void GuideBaseViewLogic::goHome() {
    postEvent(event::Guide_Exit{});
    if (BattleManager::get().isBattle()) postEvent(event::Battle_Exit{});
    postEvent(event::MenuOpt_BackHome{});
    postEvent(event::Guide_MainBeTop{});
}

void GuideBaseViewLogic::follow() {
    if (purpose_ == Purpose::GoHome && ViewStack::get().isMainViewLogic()) return goHome();

    const double now = Clock::get().monotonic();
    const Node* control = findControl();
    if (control && isUsable(*control)) {
        lastSeen_ = now;
        node("btn_go_home").setVisible(false);
        setVisible(true);
        return showHole(control->getWorldBox());
    }
    // Counts from the last tick on which the control was usable: last seen at 10.0, it is still
    // awaited at 10.5 and given up at 10.9.
    const bool givesWay = now - lastSeen_ > kPatience;
    if (purpose_ == Purpose::GoHome && givesWay) {
        // The overlay's own button becomes the hole, so it must be shown before its box is used.
        node("btn_go_home").setVisible(true);
        return showHole(node("btn_go_home").getWorldBox());
    }
    // Until patience runs out, the overlay stays up without a hole and blocks taps while a screen
    // comes in. An introduction hides at once.
    setVisible(!givesWay && purpose_ != Purpose::Introduction);
    showHole(std::nullopt);
}

const Node* GuideBaseViewLogic::findControl() const {
    BaseLogic* top = ViewStack::get().getTopLogic();
    if (control_ || purpose_ != Purpose::GoHome || !top) return control_.get();
    // The order is a preference: a shown "btn_base" wins over "btn_close", and hidden buttons are
    // passed over.
    for (const char* name : {"btn_base", "btn_home", "btn_close"}) {
        if (const Node* found = top->getView().findChild(name); found && found->isShown()) return found;
    }
    return nullptr;
}

bool GuideBaseViewLogic::isUsable(const Node& control) {
    if (!control.isInScene() || !control.isShown() || isFadedOut(&control)) return false;
    // An introduction also points at what cannot be tapped, and from under its own dialogue.
    if (purpose_ == Purpose::Introduction) return true;
    // Without the flag the hit test would find this overlay's own mask. It must be cleared
    // straight after, or the mask would let every touch through.
    probing_ = true;
    const Node* taker = Input::get().hitTest(control.getWorldBox().center());
    probing_ = false;
    if (isWithin(taker, control)) return true;
    // A disabled control lets the touch through to its own screen, and tapping it still ends the step.
    BaseLogic* top = ViewStack::get().getTopLogic();
    // A taker outside the top screen means that something covers the control, so it is not usable.
    return top && isWithin(&control, top->getView()) && (!taker || isWithin(taker, top->getView()));
}

void GuideBaseViewLogic::showHole(std::optional<Rect> hole) {
    // Compares the old hole with the new, so a tick on a resting control redraws nothing.
    const bool moved = std::exchange(hole_, hole) != hole;
    node("guide_outside").setVisible(hole.has_value());
    node("guide_arrow").setVisible(hole.has_value());
    if (moved) drawShade();
    if (!hole || !moved) return;

    node("guide_outside").setContentSize(withMargin(*hole).size());
    node("guide_outside").setPosition(hole->center());
    const bool tall = hole->height > kTallControl;
    node("guide_arrow").setPosition({tall ? hole->x + kSpotInset : hole->center().x, hole->center().y});
    // In a window 720 high, a control centred at 640 gets the hand below, since 640 + 130 exceeds
    // 720; one centred at 500 gets it above.
    const int hand = tall ? kHandLeft : hole->center().y + kArrowRoom > winSize().height ? kHandBelow : kHandAbove;
    // The animation changes only with the hand, or it would start over whenever the hole moves.
    // The initial 0 matches no hand, so the first one is played.
    if (std::exchange(hand_, hand) != hand) pointer_->playAni(hand);
}

// Draws four strips that meet without overlapping, as a translucent overlap would look darker. In
// a window of 1000 by 600, a light at (400, 200) of 100 by 50 leaves strips 200 high below, 350
// high above, 400 wide to the left and 500 wide to the right.
void GuideBaseViewLogic::drawShade() {
    shade_->clear();
    if (!hole_) return;
    const Color color = palette::black.withAlpha(static_cast<std::uint8_t>(maskOpacity_));
    const Size window = winSize();
    // Clipped to the window, so that a control partly outside it gives no strip a negative size.
    const Rect light = withMargin(*hole_).intersection({0, 0, window.width, window.height});
    shade_->drawRect({0, 0, window.width, light.y}, color);
    shade_->drawRect({0, light.top(), window.width, window.height - light.top()}, color);
    shade_->drawRect({0, light.y, light.x, light.height}, color);
    shade_->drawRect({light.right(), light.y, window.width - light.right(), light.height}, color);
}

}  // namespace zorvy
