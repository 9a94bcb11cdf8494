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

}  // namespace

void TankLogic::attack(AttackData data) {
    attack_ = std::move(data);
    const SkillDataTemplate& skill = SkillDataTemplate::findOrBlank(attack_.skillId);
    atkType_ = skill.atkType == SkillAttackKind::None ? SkillAttackKind::Gunfire : skill.atkType;
    const bool fullScreen = attack_.skillId == rageSkillId_ && !skill.action_new.empty();
    const bool announced = fullScreen || (attack_.targets.size() > 1 && skill.id != 0);
    firesSalvo_ = announced && atkType_ == SkillAttackKind::Missile;
    if (announced) return requestSkill(skill, fullScreen);
    fire();
}

void TankLogic::requestSkill(const SkillDataTemplate& skill, bool fullScreen) {
    SkillRecord record{.row = &skill, .fullScreen = fullScreen, .salvo = firesSalvo_, .from = this};
    for (const AttackTarget& target : attack_.targets) record.targets.push_back(target.unit);
    record.fire = guard([this] { fire(); });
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

void TankLogic::fire() {
    if (!firesSalvo_) {
        playAttackMovement();
        if (atkType_ != SkillAttackKind::Torpedo) muzzle_->play();
        if (atkType_ != SkillAttackKind::Bombing) playRecoil();
    }
    lastHitTime_ = -DELTA;
    double delay = 0;
    int index = 0;
    for (const AttackTarget& target : std::exchange(attack_.targets, {})) {
        delay += shotDelay(atkType_, index++);
        afterBattleDelay(delay, guard([this, target] { shootAt(target); }));
    }
}

void TankLogic::shootAt(const AttackTarget& target) {
    TankLogic& enemy = *target.unit;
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
    const auto deliver = [target, shot = IncomingShot{design_.tankType, firesSalvo_}] {
        target.unit->beHit(shot, target.battleUnit);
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
