// The ship unit as the target. The battle goes on only when every presentation of a shot has reported its end.
#include "base/Random.h"
#include "core/AudioManager.h"
#include "core/Utils.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "model/battle/BattleTimer.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ShipMotion.h"
#include "screens/battle/TankBuffLogic.h"
#include "screens/battle/TankEffectLogic.h"
#include "screens/battle/TankLogic.h"
#include "screens/battle/TankTextLogic.h"

namespace zorvy {

namespace {

// Plays a shot's outcome on the ship that takes it and tells the attack when the show is over.
// `preHit` stores the attack's callback, and `beHit` starts the bar, effect, movement and number,
// which add to `awaitedEnds_` as they begin. Their ends take the count down again, and the one
// that brings it to zero calls back. A killing hit adds a wait for the death to the same count
// before its effect lets go.
constexpr event::Battle_Shake kCritShake{4, .3f};
constexpr event::Battle_Shake kDeadShake{4, .4f};
constexpr Color kHitTint{255, 50, 50};
constexpr double kDeathReportDelay = .1;
constexpr int kHurtSpread = 70;
/// The deck falls towards the bow.
constexpr float kDeckSlope = -.19f;

// The less health is left, the bigger the fire. The percentage is rounded before it is compared: a
// fraction of .796 becomes 80 and gives .7, while .79 stays 79 and gives 1.
float fireSize(float hpFraction) {
    const double percent = roundHalfUp(hpFraction * 100);
    return percent >= 80 ? .7f : percent >= 40 ? 1 : 1.2f;
}

}  // namespace

// Must run before `beHit`, which counts up from the zero set here.
void TankLogic::preHit(std::function<void()> attackEnd) {
    attackEnd_ = std::move(attackEnd);
    awaitedEnds_ = 0;
}

// Ends the shot without regard to the count. The callback is taken out before it is called, so
// presentations that end later find none and report nothing.
void TankLogic::endAwaitedShot() {
    if (const auto attackEnd = std::exchange(attackEnd_, nullptr)) attackEnd();
}

// Each call must be matched by one run of the callback that it returns: one that is dropped leaves
// the count above zero.
std::function<void()> TankLogic::awaited() {
    ++awaitedEnds_;
    return guard([this] { onHitAnimEnd(); });
}

// The callback is emptied before it is called, so that an attack which begins its next shot from
// inside it can store a new one through `preHit`.
void TankLogic::onHitAnimEnd() {
    if (--awaitedEnds_ != 0) return;
    if (const auto attackEnd = std::exchange(attackEnd_, nullptr)) attackEnd();
}

// An ordinary hit with an effect, on a ship that is no guild boss, counts 1 for `allBegun`, then
// the bar 2, the effect 3, the movement 4 and the number 5. The release at the end leaves 4, and
// the last of those four ends reports.
void TankLogic::beHit(IncomingShot shot, const pb::BattleUnit& battleUnit) {
    // Nothing that ends at once may report the shot before the rest has begun.
    const auto allBegun = awaited();
    // The salvo's own effect is counted for a hit and a miss alike, and `onSkillEffectEnd` gives
    // this count back.
    if (shot.salvo) ++awaitedEnds_;
    if (battleUnit.hit()) {
        hit(shot, battleUnit);
    } else {
        miss();
    }
    allBegun();
}

// After a salvo's hit this gives back two counts, the hit effect's and the salvo's; after a miss
// the flag is down and it gives back the salvo's alone. The hit effect goes first, so that a death
// can add its wait while the salvo's count still holds the report.
void TankLogic::onSkillEffectEnd() {
    if (std::exchange(awaitsSalvoEffect_, false)) onHitEffectEnd();
    onHitAnimEnd();
}

// Of what starts here the report waits for the word alone; the effect and the sound are not
// counted.
void TankLogic::miss() {
    effects_->playHit(TankEffectLogic::Kind::Miss);
    AudioManager::get().play(ResConfig::AUDIO_BATTLE_MISS);
    text_->playMiss(awaited());
}

void TankLogic::hit(IncomingShot shot, const pb::BattleUnit& battleUnit) {
    // Comes first because the steps after it read the `hp_` and `isDead_` that it sets.
    showHp(battleUnit);
    showHurt();
    playHitEffect(shot);
    playHitMovement();
    showBuffAndNumber(battleUnit);
    if (battleUnit.cri()) postEvent(kCritShake);
}

void TankLogic::showHp(const pb::BattleUnit& battleUnit) {
    hp_ = battleUnit.hp();
    maxHp_ = battleUnit.maxhp();
    isDead_ = hp_ <= 0;
    // The unit brings the health left after the hit, so the bar starts from the sum: 300 left
    // after a damage of 200 runs from the fraction for 500 down to that for 300. Adding in double
    // keeps large figures from overflowing.
    const float before = fractionOf(static_cast<double>(hp_) + battleUnit.damage());
    if (!bossBar_) return hpBar_.setPercentage(before, fractionOf(hp_), awaited());
    bossBar_->setFigures(hp_, maxHp_);
    bossBar_->setPercentage(before, fractionOf(hp_), awaited());
}

void TankLogic::showHurt() {
    // The fire is lit by the first hit and keeps its place; later hits change its size.
    if (!hurt_) {
        hurt_ = node("tankNode").add<EffectLayout>("fx/effect_hurt_1");
        const auto along = static_cast<float>(bossBar_ ? 0 : Random::get().integer(-kHurtSpread, kHurtSpread));
        // An offset of 50 along the deck gives a height of 50 * -.19 - 4 = -13.5 from the centre.
        hurt_->setPosition(centerPos_ + Vec2{along, along * kDeckSlope - 4});
        hurt_->loop();
    }
    hurt_->setScale(bossBar_ ? 1.2f : fireSize(fractionOf(hp_)));
}

void TankLogic::playHitEffect(IncomingShot shot) {
    // Counted ahead of the branches, since each of them ends in `onHitEffectEnd`, the salvo's by
    // way of `onSkillEffectEnd`.
    ++awaitedEnds_;
    if (shot.salvo) {
        awaitsSalvoEffect_ = true;
        return effects_->playHit(TankEffectLogic::Kind::MissileSkill, isDead_);
    }
    const auto kind = TankEffectLogic::kindOfHitBy(shot.firedBy);
    if (!kind) return onHitEffectEnd();
    effects_->playHit(*kind, isDead_, [this] { onHitEffectEnd(); });
}

void TankLogic::onHitEffectEnd() {
    // The death's wait is added before this effect's count is given back below. The other way
    // round, the count could reach zero and report the shot before the ship had begun to die.
    if (isDead_) {
        spray_.hide();
        afterBattleDelay(kNextMoment, guard([this] { dead(); }));
        afterBattleDelay(kNextMoment + kDeathReportDelay, awaited());
    }
    onHitAnimEnd();
}

// The movement also tints the hull red. A guild boss does not flinch, and only reddens.
void TankLogic::playHitMovement() {
    motion_->shake();
    if (boss_ == BossKind::Guild) {
        // A tint still running from an earlier hit is stopped, or both would drive the colour at
        // once. This one is not counted, so the report does not wait for it.
        ship_->stopAllActions();
        ship_->runAction(act::sequence(act::tintTo(.1f, kHitTint), act::delay(.3f), act::tintTo(.2f, palette::white)));
        return;
    }
    ++awaitedEnds_;
    awaitsHitMovement_ = true;
    ship_->animation().play("hit");
}

// The attack and sink movements cut the hit movement off and end it through here. The flag lets
// its count be given back once, however many ends arrive.
void TankLogic::onHitMovementEnd() {
    if (std::exchange(awaitsHitMovement_, false)) onHitAnimEnd();
}

void TankLogic::showBuffAndNumber(const pb::BattleUnit& battleUnit) {
    // The count is taken now, though the number may have to follow a buff's word, so the report
    // waits for both.
    const auto showNumber = [text = text_.get(), critical = battleUnit.cri(), damage = battleUnit.damage(),
                             done = awaited()] {
        critical ? text->playCrit(damage, done) : text->playHit(damage, done);
    };
    if (battleUnit.bufflist().empty()) {
        buffs_->removeAllBuff();
        return showNumber();
    }
    // Of several buffs the last in the list decides the sign and the word.
    const BuffStatus kind = getBuffEffectType(battleUnit.bufflist().rbegin()->id());
    // Rage raised or lowered shows only the number, and leaves the signs that the ship carries.
    if (kind < BuffStatus::RageUnabled) return showNumber();
    buffs_->addBuff(kind);
    text_->playBuff(kind, showNumber);
}

void TankLogic::dead() {
    postEvent(kDeadShake);
    // Both flags are up before the effect starts, so that a `hide` which comes during it is put
    // off until the callbacks below.
    isPlayingDead_ = isExploding_ = true;
    buffs_->removeAllBuff();
    effects_->playDead([this] { sink(); },
                       [this] {
                           isPlayingDead_ = false;
                           if (shouldHideAfterAnim_) hide();
                       },
                       [this] {
                           isExploding_ = false;
                           if (shouldHideAfterAnim_) hide();
                       });
}

// The model goes down and leaves its own burning wreck.
void TankLogic::sink() {
    node("other_all").setVisible(false);
    node("active_sprite").setVisible(false);
    // A death follows from `hit`, where `showHurt` has made the fire, so `hurt_` is set by now.
    hurt_->stop();
    ship_->animation().play("sink");
    onHitMovementEnd();
}

// A ship that another takes the place of goes once it has gone down, and leaves only its explosion to burn out.
void TankLogic::hide() {
    // A call during the death notes the wish, and the ends of the two parts call again. If the
    // sinking ends first, that call hides all but the explosion, and the explosion's end hides the
    // whole ship.
    shouldHideAfterAnim_ = isPlayingDead_ || isExploding_;
    if (isPlayingDead_) return;
    if (!isExploding_) return setVisible(false);
    Node& explosion = node("effectNode");
    for (const Ref<Node>& part : explosion.getParent()->getChildren()) {
        if (part.get() != &explosion) part->setVisible(false);
    }
}

}  // namespace zorvy
