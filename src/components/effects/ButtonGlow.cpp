/*
 * Pulses a looping effect over a button from a repeating timer. Opening the view or a ViewOpt
 * event restarts the wait, and each tick then decides in glow() whether a pulse may run.
 */
#include "components/effects/ButtonGlow.h"

#include "base/Random.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "model/player/NextFunctionData.h"
#include "model/player/PlayerData.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

namespace {
constexpr int kFirstYoungLevel = 6;
constexpr int kLastYoungLevel = 15;
constexpr double kYoungPeriod = 1.5;
constexpr double kUsualPeriod = 30;
constexpr double kNextFeaturePeriod = 5;
constexpr float kFadeTime = .5f;
}  // namespace

ButtonGlow::ButtonGlow(Kind kind)
    : EffectView(kind == EffectBtnPve ? "effect/EffectBtnPve" : "effect/EffectBtnNextFunc", {Playback::Mode::Loops}),
      kind_(kind) {}

void ButtonGlow::initEventListener() {
    registerEventListener<event::ViewOpt>([this] { restart(); });
}

void ButtonGlow::onOpen() {
    EffectView::onOpen();
    restart();
}

// The old timer goes first, or two would tick side by side. The period is chosen here, so a new
// level counts only from the next restart.
void ButtonGlow::restart() {
    getView().stopAllActions();
    getView().setOpacity(0);
    unschedule(timer_);
    timer_ = every(waitPeriod(), [this] { glow(); });
}

double ButtonGlow::waitPeriod() const {
    if (kind_ == EffectBtnNextFunc) return kNextFeaturePeriod;
    const int level = PlayerData::get().level;
    return level >= kFirstYoungLevel && level <= kLastYoungLevel ? kYoungPeriod : kUsualPeriod;
}

void ButtonGlow::glow() {
    // The view stack is asked about the outermost logic, since this view is nested inside its
    // screen.
    const BaseLogic* screen = this;
    while (screen->getCustomParentLogic()) screen = screen->getCustomParentLogic();
    if (getView().hasActions() || !ViewStack::get().isTopLogic(*screen)) return;
    if (kind_ == EffectBtnNextFunc && !NextFunctionData::get().getCurFunctionData()) return;
    // A campaign pulse lasts 3 to 4 seconds with its fades, longer than the 1.5 second period, so
    // the ticks that fall within it are skipped above.
    const float hold = kind_ == EffectBtnPve ? Random::get().real(2, 3) : kFadeTime;
    getView().runAction(act::sequence(act::fadeIn(kFadeTime), act::delay(hold), act::fadeOut(kFadeTime)));
}

}  // namespace zorvy
