/*
 * Turns one shot into projectile flights. A bombing run becomes a delayed pass over the target,
 * while other kinds launch at once from a slightly scattered point. Both paths draw nodes from one
 * pool, where a node is reused only for its own kind. The parent must be set before the first
 * shot, because each flight attaches its node there.
 */
#include "screens/battle/TankBullet.h"

#include "base/Random.h"
#include "core/AudioManager.h"
#include "model/battle/BattleTimer.h"
#include "screens/battle/ShellNode.h"

namespace zorvy {

namespace {

constexpr double kFireInterval = .08;
constexpr double kBomberLead = .5;
constexpr Vec2 kBomberPass{250, 90};
/// In the scene the ships stand between these two.
constexpr int kBelowShips = 0;
constexpr int kAboveShips = 20;

Vec2 wander(Vec2 point) {
    return point + Vec2{Random::get().integer(-5, 5), Random::get().integer(-10, 10)};
}

}  // namespace

TankBullet::TankBullet() = default;
TankBullet::~TankBullet() = default;

void TankBullet::shootBullet(SkillAttackKind kind, std::function<void()> onHit, Vec2 from, Vec2 to, bool fromRight) {
    if (kind == SkillAttackKind::Bombing) return bulletExplosion(std::move(onHit), to, fromRight);
    const Vec2 first = wander(from);
    launch(kind, std::move(onHit), first, to);
    if (kind == SkillAttackKind::Missile) return;
    // Guns and torpedoes send a second projectile .08 later. It carries no callback, so the hit is
    // reported once, and it scatters from the first's start, up to 10 across and 20 up or down
    // from the original point.
    afterBattleDelay(kFireInterval, [this, kind, first, to] { launch(kind, {}, wander(first), to); });
}

void TankBullet::stopBullet() {
    for (const Ref<ShellNode>& shell : shells_) shell->clear();
}

ShellNode& TankBullet::getBullet(SkillAttackKind kind) {
    const auto free = std::ranges::find_if(
        shells_, [kind](const Ref<ShellNode>& shell) { return shell->kind() == kind && !shell->getParent(); });
    const Ref<ShellNode> shell = free != shells_.end() ? *free : shells_.emplace_back(make<ShellNode>(kind));
    parent_->addChild(shell, kind == SkillAttackKind::Torpedo ? kBelowShips : kAboveShips);
    return *shell;
}

void TankBullet::launch(SkillAttackKind kind, std::function<void()> onHit, Vec2 from, Vec2 to) {
    getBullet(kind).shoot(from, to, std::move(onHit));
    AudioManager::get().play(kind == SkillAttackKind::Torpedo ? ResConfig::AUDIO_BATTLE_TORPEDO
                                                              : ResConfig::AUDIO_BATTLE_FIRE);
}

void TankBullet::bulletExplosion(std::function<void()> onHit, Vec2 to, bool fromRight) {
    AudioManager::get().play(ResConfig::AUDIO_BATTLE_PLANE_FLY);
    // From the right, run is -250, so the pass goes from 250 beyond the target's x to 250 short of
    // it, at a constant height offset of 90.
    const float run = fromRight ? -kBomberPass.x : kBomberPass.x;
    afterBattleDelay(kBomberLead, [this, onHit = std::move(onHit), to, run] {
        AudioManager::get().play(ResConfig::AUDIO_BATTLE_PLANE);
        getBullet(SkillAttackKind::Bombing).shoot(to + Vec2{-run, kBomberPass.y}, to + Vec2{run, kBomberPass.y}, onHit);
    });
}

}  // namespace zorvy
