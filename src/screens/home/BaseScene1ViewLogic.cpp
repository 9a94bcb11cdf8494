/*
 * Draws the harbour strip, slides it sideways under a drag and turns taps on solid building pixels
 * into requests to open a feature. onOpen centres the strip, then sets up the drag, the buildings,
 * two drifting ships and two particle timers. Red dots come in as menu notices and are matched to
 * buildings through the same table that binds the taps. Both ships share one tick counter and one
 * switch, and their timers run until showShipFloat removes them.
 */
#include "screens/home/BaseScene1ViewLogic.h"

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "components/effects/Effects.h"
#include "engine/particles/ParticleSystem.h"
#include "model/fleet/TalentData.h"
#include "screens/home/MainUIManager.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr FrameRange TL_BASE_SPRAY{0, 605};

struct Building {
    int id;  ///< in the names of its nodes
    MenuView feature;
    MenuNotice notice;
};

constexpr Building kBuildings[] = {
    {2, MenuView::GoldSupply, MenuNotice::supply}, {3, MenuView::tank, MenuNotice::tankfactory},
    {5, MenuView::parts, MenuNotice::parts},       {6, MenuView::guild, MenuNotice::guild},
    {7, MenuView::tech, MenuNotice::tech},
};

/// A fainter pixel is not part of the building.
constexpr int kSolidAlpha = 10;
/// A finger that strays further is dragging.
constexpr float kTapSlack = 5;

constexpr double kFloatTick = 0.02;
constexpr float kFloatSeconds = 2;
constexpr float kBigShipRange = 1.5f;
constexpr float kSmallShipRange = 5;

constexpr double kForgeInterval = 7;
constexpr double kSignalInterval = 3;

/// Tells a tap from a drag.
struct Press {
    // The first move sets the reference, so the slack is measured from there and not from where
    // the finger came down. With a reference x of 100, 105 is still a tap and 106 a drag. Once
    // set, moved stays set, even when the finger comes back.
    void moveTo(Vec2 point) {
        if (!reference) reference = point;
        moved = moved || std::abs(point.x - reference->x) > kTapSlack || std::abs(point.y - reference->y) > kTapSlack;
    }

    std::optional<Vec2> reference;
    bool moved = false;
};

// The supply goes by its number and its level lock, and ignores the visible flag; a missing number
// compares as less than 0 and leaves it dark. The others go by the flag, and tech needs the
// consent of TalentData as well.
bool isLit(const event::Notice_MainUI_Update& notice) {
    if (notice.name == MenuNotice::supply) {
        return notice.number > 0 && MainUIManager::get().isUnlocked(MenuView::GoldSupply);
    }
    const bool visible = notice.visible.value_or(false);
    return notice.name == MenuNotice::tech ? visible && TalentData::get().showsHomeSceneNotice() : visible;
}

}  // namespace

BaseScene1ViewLogic::BaseScene1ViewLogic() : ViewBaseLogic("mainView/BaseSceneView_1", BASE_SCENE) {
    fullScene = true;
}

void BaseScene1ViewLogic::initEventListener() {
    registerEventListener<event::Notice_MainUI_Update>(
        [this](const event::Notice_MainUI_Update& notice) { showNotice(notice); });
}

void BaseScene1ViewLogic::onOpen() {
    openEffect(node("panel"), Effect::mainsceneanim2);
    playByName(TL_BASE_SPRAY, true);

    scrollTo(leftmostX() / 2);
    bindDrag();
    for (const Building& building : kBuildings) bindBuilding(building.id, building.feature);

    shipFloat(node("base_3_5"), true, kBigShipRange);
    shipFloat(node("scene_smallship"), true, kSmallShipRange);
    burstNowAndThen("Particle_peijianzhongxin", kForgeInterval);
    burstNowAndThen("Particle_zuozhanshiyanshi", kSignalInterval);
}

void BaseScene1ViewLogic::bindDrag() {
    // Dragging starts switched off, so setIsScroll(true) has to come after this call or it is
    // overwritten.
    isScroll_ = false;
    TouchListener& drag = TouchListener::addTo(node("panel"));
    drag.area = [this](Vec2) { return isScroll_; };
    drag.onMoved = [this](const Touch& touch) { scrollTo(node("panel").getPosition().x + touch.delta().x); };
}

float BaseScene1ViewLogic::leftmostX() {
    // A window 1136 wide over a strip of 1600 gives -464. A strip narrower than the window gives
    // 0, which keeps the lower bound of the clamp in scrollTo from passing the upper one.
    return std::min(winSize().width - node("panel").getContentSize().width, 0.f);
}

void BaseScene1ViewLogic::scrollTo(float x) {
    Node& strip = node("panel");
    strip.setPosition({std::clamp(x, leftmostX(), 0.f), strip.getPosition().y});
}

void BaseScene1ViewLogic::bindBuilding(int id, MenuView feature) {
    Node& highlight = node(fmt::format("base_{}a", id));
    highlight.setVisible(false);
    node(fmt::format("notice_{}", id)).setVisible(false);

    // The captured pointer carries the state from one touch phase to the next; each building has
    // its own.
    const auto press = std::make_shared<Press>();
    const auto touched = [&highlight, press, feature](TouchPhase phase, const Touch& touch, Color pixel) {
        if (phase == TouchPhase::Moved) return press->moveTo(touch.location);
        const bool onBuilding = pixel.a >= kSolidAlpha;
        highlight.setVisible(phase == TouchPhase::Began && onBuilding);
        // A press that begins on a faint pixel counts as moved from the start, so it opens nothing
        // even if the finger lifts over the building. The assignment also clears the reference of
        // the previous press.
        if (phase == TouchPhase::Began) *press = {.moved = !onBuilding};
        if (phase == TouchPhase::Ended && onBuilding && !press->moved) postEvent(event::MenuOpt_OpenView{feature});
    };
    CCX::addTapEvent(node(fmt::format("base_{}", id)), touched).onCancelled = [&highlight](const Touch&) {
        highlight.setVisible(false);
    };
}

void BaseScene1ViewLogic::showNotice(const event::Notice_MainUI_Update& notice) {
    // Notices for features without a building here end at the next line.
    const auto* building = std::ranges::find(kBuildings, notice.name, &Building::notice);
    if (building == std::end(kBuildings)) return;
    node(fmt::format("notice_{}", building->id))
        .setVisible(MainUIManager::get().exists(building->feature) && isLit(notice));
    if (notice.name != MenuNotice::supply) return;
    text(fmt::format("Text_notice_{}", building->id)).setString(std::to_string(notice.number.value_or(0)));
}

void BaseScene1ViewLogic::burstNowAndThen(std::string_view particles, double interval) {
    // The node is looked up once, when the timer is made. At even odds, an interval of 7 seconds
    // gives a burst about every 14 seconds while the harbour is visible.
    every(interval, [this, &system = node<ParticleSystem>(particles)] {
        if (isVisible() && Random::get().chance(0.5)) system.resetSystem();
    });
}

void BaseScene1ViewLogic::shipFloat(Node& ship, bool isFloat, float range) {
    floatCounter_ = FLOATFRAME;
    floating_ = isFloat;
    // The resting place is captured now, so each move aims near it and the ship cannot wander off
    // step by step.
    floatTimers_.push_back(every(kFloatTick, [this, &ship, rest = ship.getPosition(), range] {
        // The counter goes 30, 29, down to 0, so every 31st call moves a ship. With two timers
        // ticking in turn, the first ship gets call 31 and the second call 62, because 31 is odd.
        // While the drift is off the counter stands still.
        if (!floating_ || floatCounter_-- > 0) return;
        floatCounter_ = FLOATFRAME;
        ship.runAction(act::moveTo(kFloatSeconds, randomPos(rest, range)));
    }));
}

void BaseScene1ViewLogic::showShipFloat(bool isFloat, bool remove) {
    floating_ = isFloat;
    // Without remove the timers go on ticking idly, so that the drift can be switched on again;
    // after a removal only shipFloat starts it anew.
    if (!remove) return;
    for (TimerId& timer : floatTimers_) unschedule(timer);
    floatTimers_.clear();
}

Vec2 BaseScene1ViewLogic::randomPos(Vec2 point, float range) {
    const auto offset = [range] {
        // Doubling before the cast keeps the half: a range of 1.5 draws whole numbers between 0
        // and 3, for offsets between -1.5 and 1.5.
        return static_cast<float>(Random::get().integer(0, static_cast<int>(2 * range))) - range;
    };
    return {point.x + offset(), point.y + offset()};
}

}  // namespace zorvy
