/*
 * Puts one weather at a time over the scene, with all its parts under a single node, so that
 * removing that node ends the layers and the lightning together. A storm's lightning is driven by
 * actions on the flash sprite: a timer that repeats starts bursts, and each burst strikes one to
 * three times.
 */
#include "screens/battle/WeatherSystem.h"

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "screens/battle/EffectLayout.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {

namespace {

constexpr float kBurstInterval = 5;
constexpr int kLongestLull = 10;
constexpr int kMostFlashes = 3;
constexpr float kFlashTime = .2f;
constexpr int kFlashOpacity = 100;
/// The bolt strikes from one place in the sky, leaning by up to a right angle.
constexpr Vec2 kBoltPlace{-250, 300};
constexpr int kMostLean = 90;

// The bolt stands at full strength while the sky's flash fades, and goes with it.
void strike(Node& thunder, Node& flash) {
    // Drops the hiding left by the strike before, which would cut this one short. The flash must
    // not be cleared the same way, since it carries the burst timer and the strikes still to come.
    thunder.stopAllActions();
    thunder.setRotation(static_cast<float>(Random::get().integer(0, kMostLean)));
    thunder.setVisible(true);
    thunder.runAction(act::sequence(act::delay(kFlashTime), act::hide()));
    flash.setOpacity(kFlashOpacity);
    flash.runAction(act::fadeOut(kFlashTime));
}

void startBurst(Node& thunder, Node& flash) {
    // The step lasts as long as the fade, so the strikes follow one another without overlap: a
    // burst of three comes .2, .4 and .6 seconds after its lull.
    const act::Step oneFlash = act::after(kFlashTime, [&thunder, &flash] { strike(thunder, flash); });
    Random& random = Random::get();
    // The lull may outlast the five seconds between bursts, so a later burst can strike before an
    // earlier one.
    flash.runAction(act::sequence(act::delay(static_cast<float>(random.integer(0, kLongestLull))),
                                  act::repeat(oneFlash, random.integer(1, kMostFlashes))));
}

}  // namespace

void WeatherSystem::randomWeather(Node& container, const std::vector<int>& ids, bool replay) {
    clear();
    // An empty list means no weather, and is tested first because there is no index to draw from
    // it.
    if (!replay) current_ = ids.empty() ? NONE : ids[Random::get().integer(0, static_cast<int>(ids.size()) - 1)];
    shown_ = container.add<Node>();
    // `NONE` and `SUNDOWN` match no branch and leave the node empty.
    if (current_ == RAIN) showLayer("fx/fighting_rain");
    if (current_ == SNOW) showLayer("fx/fighting_snow");
    if (current_ == STORMRAIN) {
        showLayer("fx/fighting_storm");
        addLightning();
    }
}

void WeatherSystem::clear() {
    if (shown_) shown_->removeFromParent();
    shown_ = nullptr;
}

void WeatherSystem::showLayer(std::string_view layout) {
    shown_->add<EffectLayout>(layout).loop();
}

void WeatherSystem::addLightning() {
    auto& thunder = shown_->add<Sprite>("battle_shandian.png");
    thunder.setName("thunder");
    thunder.setPosition(kBoltPlace);
    thunder.setVisible(false);
    auto& flash = shown_->add<Sprite>("kit/white");
    flash.setContentSize(winSize() * 1.2f);
    // This blend adds to the scene its own colours times the flash's, so the flash brightens what
    // is there and does not cover it.
    flash.setBlend({BlendFactor::DstColor, BlendFactor::One});
    flash.setOpacity(0);
    flash.runAction(act::repeatForever(act::after(kBurstInterval, [&thunder, &flash] { startBurst(thunder, flash); })));
}

}  // namespace zorvy
