#pragma once

#include "screens/battle/ShipSpray.h"
#include "tables/ShipKinds.h"
#include "tables/SkillTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class EffectLayout;
class ShipMotion;
class TankEffectLogic;

/// A ship that is one still picture, brought to life by the water and the effects around it: the light alternative to
/// TankLogic's skeleton. Outside a battle it only floats and shakes.
class ShipNodeLogic : public ViewBaseLogic {
public:
    ShipNodeLogic(int modelId, ShipType type, bool notBattle = false);
    ~ShipNodeLogic() override;

    Vec2 getFirePos() { return node("fire_pos").getPosition(); }
    Vec2 getHitPos(SkillAttackKind kind = SkillAttackKind::None);
    ShipSpray& spray() { return spray_; }
    /// The fire of `showHurt`, which the owner may scale; null before it.
    Node* curHurt() const;

    void playAttack(SkillAttackKind kind);
    void playRecoil();
    void showHurt();
    /// `onEnd` runs when the red tint has passed and, in a battle, also when the explosion has.
    void playHit(SkillAttackKind kind, std::function<void()> onEnd);
    void playMiss();
    /// The callback runs just before the wreck shows, also when the node has closed by then.
    void shipDeadBomb(std::function<void()> callback);
    void showDead();

protected:
    void onOpen() override;

private:
    int modelId_;
    ShipType type_;
    bool notBattle_;
    Vec2 torpedoHitPos_;
    ShipSpray spray_;
    Ref<ShipMotion> motion_;
    Ref<TankEffectLogic> effects_;
    Ref<EffectLayout> hurt_;
    std::map<SkillAttackKind, Ref<EffectLayout>> muzzles_;
};

}  // namespace zorvy
