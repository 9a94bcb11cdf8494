/*
 * Keeps one looping effect per buff kind, made on the kind's first use and restarted after that,
 * until all of them are dropped together.
 */
#include "screens/battle/TankBuffLogic.h"

#include "screens/battle/EffectLayout.h"

namespace zorvy {

namespace {

/// By BuffStatus, from 1.
constexpr std::array<const char*, 5> kLayouts{"fx/TankBuff_rageAdd", "fx/TankBuff_rageSub", "fx/TankBuff_rageUnabled",
                                              "fx/TankBuff_rageDisabled", "fx/TankBuff_tankDisabled"};
/// The signs of several buffs stand side by side.
constexpr float kSignSpacing = 42;

}  // namespace

void TankBuffLogic::addBuff(BuffStatus kind) {
    if (kind == BuffStatus::None) return;
    // Counted before the lookup below inserts the kind: the first sign moves by 0, the second by
    // 42, the third by 84.
    const auto earlier = static_cast<float>(effects_.size());
    EffectLayout*& effect = effects_[kind];
    if (!effect) {
        effect = &add<EffectLayout>(kLayouts[static_cast<std::size_t>(kind) - 1]);
        Node& sign = effect->child("sign");
        sign.setPositionX(sign.getPosition().x - kSignSpacing * earlier);
    }
    effect->loop();
}

void TankBuffLogic::removeAllBuff() {
    effects_.clear();
    removeAllChildren();
}

}  // namespace zorvy
