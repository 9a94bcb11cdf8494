#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "tables/SkillTables.h"

namespace zorvy {

class ParticleSystem;
class Sprite;

/// One projectile. It flies straight or in an arc, points along its way, and leaves its parent when it arrives.
class ShellNode : public Node {
public:
    explicit ShellNode(SkillAttackKind kind = SkillAttackKind::Gunfire);

    SkillAttackKind kind() const { return kind_; }
    /// The points are in the parent's space. `onArrival` may be empty.
    void shoot(Vec2 from, Vec2 to, std::function<void()> onArrival);
    /// For a bomber: lets a bomb fall that reaches the point as the flight ends, and fades the bomber out there.
    void dropBombOn(Vec2 target);
    /// Ends the flight without its callback.
    void clear();

private:
    void churnUnderWater();
    Vec2 pointAt(float progress) const;
    void fly(float progress);
    void moveBomb(float progress);

    SkillAttackKind kind_;
    Sprite* body_ = nullptr;
    Sprite* bomb_ = nullptr;
    /// A torpedo's bubbles, which start afresh with each flight.
    ParticleSystem* trail_ = nullptr;
    Vec2 from_;
    Vec2 to_;
    Vec2 bombTarget_;
    float arcHeight_ = 0;
};

}  // namespace zorvy
