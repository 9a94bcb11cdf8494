// The ship unit as the attacker.
#include "core/events/BattleSkillEvents.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "model/battle/BattleTimer.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ShipMotion.h"
#include "screens/battle/SkillRecord.h"
#include "screens/battle/TankBullet.h"
#include "screens/battle/TankLogic.h"

namespace zorvy {

namespace {

/// The hits of one attack are at least this many seconds of game time apart, so that the battle speed scales the
/// spacing as it scales the delays that keep it, and a pause holds both.
constexpr double DELTA = .1;

/// The pause before the shot at a target, counted from the shot before it.
double shotDelay(SkillAttackKind kind, int index) {
    constexpr int kBombersInWave = 4;
    switch (kind) {
        case SkillAttackKind::Bombing: return .2 + .1 * (index < kBombersInWave ? index : index - kBombersInWave);
        case SkillAttackKind::Torpedo: return .05 * index;
        default: return .03 * index;
    }
}

/// What a shot was to show, shown without it, as the scene shows the hits of a ship that is not on the sea: the target
/// takes its hit at once, or, gone from the sea as well, reports at once. Either way the battle hears from it.
void hitWithoutShot(const AttackTarget& target, const std::function<void()>& attackEnd) {
    TankLogic& unit = *target.unit;
    if (!unit.isOnSea()) return attackEnd();
    unit.preHit(attackEnd);
    unit.beHit({}, target.battleUnit);
}

}  // namespace

bool TankLogic::isOnSea() {
    return isOpen() && getView().getParent();
}

void TankLogic::attack(AttackData data) {
    attack_ = std::move(data);
    const SkillDataTemplate& skill = SkillDataTemplate::findOrBlank(attack_.skillId);
    atkType_ = skill.atkType == SkillAttackKind::None ? SkillAttackKind::Gunfire : skill.atkType;
    const bool fullScreen = attack_.skillId == rageSkillId_ && !skill.action_new.empty();
    const bool announced = fullScreen || (attack_.targets.size() > 1 && skill.id != 0);
    firesSalvo_ = announced && atkType_ == SkillAttackKind::Missile;
    std::vector<AttackTarget> targets = std::exchange(attack_.targets, {});
    if (announced) return requestSkill(skill, fullScreen, std::move(targets));
    fire(targets);
}

// The targets are owed their hits whatever becomes of this ship before its shots leave: should it leave the sea, or be
// gone, by then, each is shown its hit without the shot.
template <class Shoot>
std::function<void()> TankLogic::whileOnSea(std::vector<AttackTarget> targets, Shoot shoot) {
    return [self = Weak<TankLogic>(this), targets = std::move(targets), attackEnd = attack_.attackEnd,
            shoot = std::move(shoot)] {
        if (TankLogic* ship = self.get(); ship && ship->isOnSea()) return shoot(*ship, targets);
        for (const AttackTarget& target : targets) hitWithoutShot(target, attackEnd);
    };
}

void TankLogic::requestSkill(const SkillDataTemplate& skill, bool fullScreen, std::vector<AttackTarget> targets) {
    SkillRecord record{.row = &skill, .fullScreen = fullScreen, .salvo = firesSalvo_, .from = this};
    for (const AttackTarget& target : targets) record.targets.push_back(target.unit);
    record.fire = whileOnSea(std::move(targets),
                             [](TankLogic& ship, const std::vector<AttackTarget>& aimed) { ship.fire(aimed); });
    postEvent(event::Battle_Skill_Play{&record});
}

void TankLogic::playAttackMovement() {
    if (isDead_) return;
    ship_->animation().play("attack");
    // A ship among its own targets may have been showing its hit, which now never completes.
    onHitMovementEnd();
}

void TankLogic::playRecoil() {
    motion_->recoil(25, .8f);
}

void TankLogic::fire(const std::vector<AttackTarget>& targets) {
    if (!isOnSea()) {
        for (const AttackTarget& target : targets) hitWithoutShot(target, attack_.attackEnd);
        return;
    }
    if (!firesSalvo_) {
        playAttackMovement();
        if (atkType_ != SkillAttackKind::Torpedo) muzzle_->play();
        if (atkType_ != SkillAttackKind::Bombing) playRecoil();
    }
    lastHitTime_ = -DELTA;
    double delay = 0;
    int index = 0;
    for (const AttackTarget& target : targets) {
        delay += shotDelay(atkType_, index++);
        afterBattleDelay(delay, whileOnSea({target}, [](TankLogic& ship, const std::vector<AttackTarget>& aimed) {
                             ship.shootAt(aimed.front());
                         }));
    }
}

void TankLogic::shootAt(const AttackTarget& target) {
    TankLogic& enemy = *target.unit;
    if (!enemy.isOnSea()) return hitWithoutShot(target, attack_.attackEnd);
    enemy.preHit(attack_.attackEnd);
    const std::function<void()> onHit = guard([this, target] { deliverHit(target); });
    if (firesSalvo_) {
        const BulletRecord bullet{enemy, onHit};
        return postEvent(event::Battle_Bullet{&bullet});
    }
    const bool torpedo = atkType_ == SkillAttackKind::Torpedo;
    const Node& scene = *attack_.view;
    // Every kind of shot leaves from the gun; a torpedo makes for the target's waterline.
    attack_.bullets->shootBullet(atkType_, onHit, toScene(gunPos_, scene),
                                 enemy.toScene(torpedo ? enemy.centerSpecialPos_ : enemy.centerPos_, scene), flipped_);
}

void TankLogic::deliverHit(const AttackTarget& target) {
    // A target that left the sea while the shot flew, or before its hit came after the one before, takes no hit of its
    // own, yet the attack ends as if it had: once, as a ship that closes reports the shot that it waited for.
    const auto deliver = [target, shot = IncomingShot{design_.tankType, firesSalvo_}] {
        TankLogic& unit = *target.unit;
        if (!unit.isOnSea()) return unit.endAwaitedShot();
        unit.beHit(shot, target.battleUnit);
    };
    const double now = Director::get().getScheduler().getTime();
    if (now - lastHitTime_ > DELTA) {
        lastHitTime_ = now;
        return deliver();
    }
    lastHitTime_ += DELTA;
    afterBattleDelay(lastHitTime_ - now, deliver);
}

Vec2 TankLogic::toScene(Vec2 point, const Node& scene) {
    return scene.convertToNodeSpace(getView().getParent()->convertToWorldSpace(point));
}

}  // namespace zorvy
