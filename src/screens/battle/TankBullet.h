#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "tables/SkillTables.h"

namespace zorvy {

class ShellNode;

/// Flies the shells, torpedoes, missiles and bombers of a battle scene, and reuses their nodes.
class TankBullet {
public:
    TankBullet();
    ~TankBullet();

    /// Shots fly in this node, and their points are in its space.
    void init(Node& parent) { parent_ = parent; }
    /// `onHit` runs when the shot's first projectile arrives. A bomber crosses the target away from its own side.
    void shootBullet(SkillAttackKind kind, std::function<void()> onHit, Vec2 from, Vec2 to, bool fromRight);
    /// Ends every flight, and none of their callbacks runs.
    void stopBullet();

private:
    ShellNode& getBullet(SkillAttackKind kind);
    void launch(SkillAttackKind kind, std::function<void()> onHit, Vec2 from, Vec2 to);
    void bulletExplosion(std::function<void()> onHit, Vec2 to, bool fromRight);

    Weak<Node> parent_;
    /// Those without a parent are free.
    std::vector<Ref<ShellNode>> shells_;
};

}  // namespace zorvy
