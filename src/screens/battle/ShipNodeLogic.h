#pragma once

#include "screens/battle/ShipSpray.h"
#include "tables/ShipKinds.h"
#include "tables/SkillTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class EffectLayout;
class ShipMotion;

/// A ship that is one still picture, brought to life by the water and the effects around it: the light alternative to
/// TankLogic's skeleton. Outside a battle it only floats and shakes.
class ShipNodeLogic : public ViewBaseLogic {
public:
    enum class Role { Attacker, Defender, NotInBattle };

    ShipNodeLogic(int modelId, ShipType type, Role role);
    ~ShipNodeLogic() override;

    Vec2 getFirePos() { return node("fire_pos").getPosition(); }
    Vec2 getHitPos(SkillAttackKind kind = SkillAttackKind::None);
    ShipSpray& spray() { return spray_; }
    /// The fire of `showHurt`, which the owner may scale; null before it.
    Node* curHurt() const;
    bool isHurt() const { return isHurt_; }

    void playAttack(SkillAttackKind kind);
    void playRecoil();
    /// Lights fire 1 or 2; without a kind, either.
    void showHurt(std::optional<int> kind = {});
    /// `onEnd` runs when the red tint has passed and, in a battle, also when the explosion has.
    void playHit(SkillAttackKind kind, std::function<void()> onEnd);
    void playMiss();
    /// The callback runs just before the wreck shows, also when the node has closed by then.
    void shipDeadBomb(std::function<void()> callback);
    void showDead();

protected:
    void onOpen() override;

private:
    bool inBattle() const { return role_ != Role::NotInBattle; }
    /// Made when it is first needed, and played again afterwards.
    EffectLayout& effect(const std::string& layout);
    void showHit(SkillAttackKind kind, std::function<void()> onEnd);

    int modelId_;
    ShipType type_;
    Role role_;
    bool isHurt_ = false;
    /// A missile leaves it raised for the ship's later attacks too.
    float muzzleLift_ = 0;
    Vec2 torpedoHitPos_;
    /// Where the last shell or bomb struck, from the hit point, and the size of its explosion.
    std::pair<Vec2, float> lastStrike_{{}, 1};
    ShipSpray spray_;
    Ref<ShipMotion> motion_;
    Ref<EffectLayout> hurt_;
    std::map<std::string, Ref<EffectLayout>> effects_;
    std::map<SkillAttackKind, Ref<EffectLayout>> muzzles_;
};

}  // namespace zorvy
