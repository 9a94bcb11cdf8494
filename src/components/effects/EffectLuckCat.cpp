/*
 * Runs a chase over a row of additive lights, beside two particle emitters. The node's own action
 * is the clock that sets off one light after another, while each fade runs on the light itself, so
 * starting and ending have to stop both. A repeated effectStart begins again from the first light,
 * and effectEnd trades the chase for a common flash.
 */
#include "components/effects/EffectLuckCat.h"

#include <algorithm>

#include "core/Config.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"

namespace zorvy {

namespace {
constexpr float kTick = .016f;
constexpr float kFromLightToLight = 3 * kTick;
constexpr float kRound = Config::FPS * kTick;
constexpr float kLightUpTime = .08f;
}  // namespace

EffectLuckCat::EffectLuckCat(Size panel, const std::vector<Vec2>& places) {
    add<ParticleSystem>("particle/huodong2/huodong2_2.plist").setPosition({panel.width / 2, panel.height});
    add<ParticleSystem>("particle/huodong2/huodong2_4.plist").setPosition({panel.width * .37f, panel.height * .8f});
    // The chase runs from left to right, whatever order the digits' places come in.
    std::vector<Vec2> leftToRight = places;
    std::ranges::stable_sort(leftToRight, {}, &Vec2::x);
    for (const Vec2 place : leftToRight) {
        Sprite& light = *lights_.emplace_back(add<Sprite>("zszcm_faguang.png"));
        light.setBlend(kBlendAdditive);
        light.setPosition(place);
        light.setOpacity(0);
    }
}

void EffectLuckCat::effectStart() {
    started_ = true;
    stopAllActions();
    std::vector<act::Step> chase;
    for (const Ref<Sprite>& light : lights_) {
        light->stopAllActions();
        light->setOpacity(0);
        chase.push_back(act::after(kFromLightToLight, [light] {
            light->runAction(act::sequence(act::fadeIn(kLightUpTime), act::fadeOut(.4f)));
        }));
    }
    // The spawn lasts as long as its longer part: five lights take 5 * .048 = .24 s, and the delay
    // holds the next round back until kRound has passed.
    runAction(act::repeatForever(act::spawn(act::sequence(std::move(chase)), act::delay(kRound))));
}

void EffectLuckCat::effectEnd() {
    // Before the first start there is no chase to end, so there is no flash either.
    if (!started_) return;
    stopAllActions();
    for (const Ref<Sprite>& light : lights_) {
        light->stopAllActions();
        light->runAction(act::sequence(act::fadeIn(kLightUpTime), act::delay(.2f), act::fadeOut(.6f)));
    }
}

}  // namespace zorvy
