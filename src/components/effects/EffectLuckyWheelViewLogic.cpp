/*
 * Lights lamps at random on a repeating timer of the wheel's screen. The screen is held weakly,
 * and a start first removes the timer that may be running, so that there is one at a time.
 */
#include "components/effects/EffectLuckyWheelViewLogic.h"

#include <fmt/format.h>

#include "base/Random.h"

namespace zorvy {

namespace {
constexpr int kLamps = 10;
constexpr int kLitAtOnce = 2;
constexpr double kInterval = .8;
}  // namespace

EffectLuckyWheelViewLogic::EffectLuckyWheelViewLogic(ViewBaseLogic& view) : view_(view) {
    for (int i = 1; i <= kLamps; ++i) {
        lamps_.emplace_back(view.image(fmt::format("Sprite_flash_{}", i)))->setBlend(kBlendAdditive);
    }
    createFlashEffect();
}

void EffectLuckyWheelViewLogic::createFlashEffect() {
    removeFlashEffect();
    if (!view_) return;
    // The callback holds a strong reference, so this object lives at least as long as its timer.
    tickRandom_ = view_->every(kInterval, [self = Ref(this)] {
        self->putOut();
        for (int i = 0; i < kLitAtOnce; ++i) {
            // The draws are independent: 2 and 7 light two lamps, 4 and 4 just one.
            Sprite& lamp = *self->lamps_[Random::get().integer(0, kLamps - 1)];
            lamp.setOpacity(255);
            lamp.setVisible(true);
        }
    });
}

void EffectLuckyWheelViewLogic::removeFlashEffect() {
    putOut();
    if (view_) view_->unschedule(tickRandom_);
}

void EffectLuckyWheelViewLogic::putOut() {
    for (const Ref<Sprite>& lamp : lamps_) lamp->setVisible(false);
}

}  // namespace zorvy
