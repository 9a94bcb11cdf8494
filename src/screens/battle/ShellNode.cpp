/*
 * Flies a projectile along a parabola, driven by one progress value from 0 to 1. `shoot` stores
 * the end points and the arc, places the shell and runs a tween that calls `fly`, which sets
 * place, heading and opacity and moves the bomb, if there is one. Call `dropBombOn` before
 * `shoot`, so that the bomb is placed from the first step on. At the end the node leaves its
 * parent first, and then the callback runs.
 */
#include "screens/battle/ShellNode.h"

#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {

namespace {

struct BulletTemplate {
    const char* bullet;
    float slope;  ///< 0 flies straight.
    float speed;  ///< A factor of `kPace`.
    float scale;
    const char* trail;
};

const BulletTemplate& templateOf(SkillAttackKind kind) {
    static constexpr BulletTemplate kGun{"battle_fire.png", .5f, 1.2f, 1, nullptr};
    static constexpr BulletTemplate kBomber{"battle_feiji1.png", 0, 1, .72f, nullptr};
    static constexpr BulletTemplate kTorpedo{"battle_torpedo_body.png", 0, 1.1f, .6f, nullptr};
    static constexpr BulletTemplate kMissile{"battle_daodan_new.png", .5f, 1, .55f, nullptr};
    switch (kind) {
        case SkillAttackKind::Bombing: return kBomber;
        case SkillAttackKind::Torpedo: return kTorpedo;
        case SkillAttackKind::Missile: return kMissile;
        default: return kGun;
    }
}

constexpr float kPace = 760;
/// Even a short flight lasts long enough to be followed.
constexpr float kLeastTime = .2f;
/// The height of an arc of slope 1, as a share of its length.
constexpr float kArcShare = .4f;
constexpr float kFadeShare = .12f;
constexpr float kBombRelease = .3f;

/// A torpedo runs under water: its body shows faintly, and the bubbles that it churns up in full.
constexpr int kTorpedoOpacity = 35;
constexpr Vec2 kChurnPlace{10, 0};
constexpr Vec2 kChurnScale{2, 2.8f};
constexpr float kChurnTurn = -90;

}  // namespace

ShellNode::ShellNode(SkillAttackKind kind) : kind_(kind) {
    const BulletTemplate& look = templateOf(kind);
    if (look.trail) {
        trail_ = &add<ParticleSystem>(look.trail);
        trail_->setPositionType(ParticlePositionType::Free);
    }
    body_ = &add<Sprite>(look.bullet);
    // The bomber is placed by its middle, the others by a point near the front end, so that their
    // tip follows the path.
    body_->setAnchorPoint({kind == SkillAttackKind::Bombing ? .5f : .9f, .5f});
    body_->setScale(look.scale);
    if (kind == SkillAttackKind::Torpedo) churnUnderWater();
}

void ShellNode::dropBombOn(Vec2 target) {
    // A second call keeps the bomb and only changes its target.
    if (!bomb_) bomb_ = &add<Sprite>("battle/bomb");
    bomb_->setZOrder(-1);
    bombTarget_ = target;
}

void ShellNode::churnUnderWater() {
    // Otherwise the bubbles, a child of the body, would take on its faint opacity too.
    body_->setCascadeOpacity(false);
    Ref<ParticleSystem> churn = CCX::getBulletParticial("battle_torpedo_circle");
    churn->setPosition(kChurnPlace);
    churn->setScaleX(kChurnScale.x);
    churn->setScaleY(kChurnScale.y);
    churn->setRotation(kChurnTurn);
    body_->addChild(churn);
    trail_ = churn.get();
}

void ShellNode::shoot(Vec2 from, Vec2 to, std::function<void()> onArrival) {
    const BulletTemplate& look = templateOf(kind_);
    const float distance = (to - from).length();
    from_ = from;
    to_ = to;
    // A gun's shell over a distance of 500 rises .5 * .4 * 500 = 100 at the middle of its way, and
    // flies for .2 + 500 / (760 * 1.2), about .75 seconds.
    arcHeight_ = look.slope * kArcShare * distance;
    // Flying left turns the body by about 180 degrees, which would leave it upside down without
    // the flip.
    body_->setFlippedY(to.x < from.x);
    // The shell must stand at its start before the trail restarts, or the first particles could
    // appear at its old place.
    fly(0);
    if (trail_) trail_->resetSystem();

    const float seconds = kLeastTime + distance / (kPace * look.speed);
    runAction(act::sequence(act::tween(seconds, [this](float progress) { fly(progress); }),
                            act::call([this, onArrival = std::move(onArrival)] {
                                removeFromParent();
                                if (onArrival) onArrival();
                            })));
}

void ShellNode::clear() {
    stopAllActions();
    removeFromParent();
}

Vec2 ShellNode::pointAt(float progress) const {
    return from_ + (to_ - from_) * progress + Vec2{0, 4 * arcHeight_ * progress * (1 - progress)};
}

void ShellNode::fly(float progress) {
    setPosition(pointAt(progress));
    // Looks a hundredth ahead for the direction. `pointAt` carries on past 1, so there is still a
    // heading at the end.
    const Vec2 heading = pointAt(progress + .01f) - getPosition();
    body_->setRotation(-toDegrees(std::atan2(heading.y, heading.x)));
    // Only a bomber that lets a bomb fall is still in the air at the end of its flight.
    const float shown = bomb_ ? std::min(progress, 1 - progress) : progress;
    const int opacity = kind_ == SkillAttackKind::Torpedo ? kTorpedoOpacity : 255;
    body_->setOpacity(static_cast<int>(static_cast<float>(opacity) * std::min(1.f, shown / kFadeShare)));
    if (bomb_) moveBomb(progress);
}

void ShellNode::moveBomb(float progress) {
    // Stays negative, and the bomb hidden, until progress .3; at .65 it is .5.
    const float fall = (progress - kBombRelease) / (1 - kBombRelease);
    bomb_->setVisible(fall > 0);
    const Vec2 release = pointAt(kBombRelease);
    const Vec2 way = bombTarget_ - release;
    // Across, the bomb slows down, and in height it speeds up: at a fall of .5 it has covered .75
    // of the one and .25 of the other. The node's own position is taken off because the bomb is
    // its child and would otherwise move with it.
    bomb_->setPosition(release + Vec2{way.x * fall * (2 - fall), way.y * fall * fall} - getPosition());
    bomb_->setRotation(way.x < 0 ? 180 - 90 * fall : 90 * fall);
}

}  // namespace zorvy
