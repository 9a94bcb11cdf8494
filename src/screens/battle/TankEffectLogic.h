#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"
#include "tables/ShipKinds.h"

namespace zorvy {

class EffectLayout;

/// The explosions and splashes of one ship. Each is made when it is first needed, and played again afterwards.
class TankEffectLogic : public Node {
public:
    enum class Kind { Missile, Gun, Bomb, Torpedo, MissileSkill, Miss, Dead };

    /// What a hit by that type of ship looks like; nothing for an unknown type.
    static std::optional<Kind> kindOfHitBy(ShipType attacker);

    /// Where shells strike and where torpedoes do.
    void setPoints(Vec2 hit, Vec2 torpedoHit);
    /// A `fatal` hit is cut short and calls back then, so that the death starts sooner. A missile skill's hit never
    /// calls back.
    void playHit(Kind kind, bool fatal = false, std::function<void()> onHitAnimEnd = {});
    /// `deadHide` runs as the explosion begins, `onBangEnd` once its blast is over, and `onBurntOut` when its last
    /// smoke and sparks have gone.
    void playDead(std::function<void()> deadHide, std::function<void()> onBangEnd, std::function<void()> onBurntOut);
    void stop();

private:
    EffectLayout& effectOf(Kind kind);

    std::map<Kind, EffectLayout*> effects_;
    Vec2 hitPoint_;
    Vec2 torpedoHitPoint_;
};

}  // namespace zorvy
