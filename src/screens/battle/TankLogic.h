#pragma once

#include <functional>
#include <vector>

#include "protocol/battle_record.pb.h"
#include "screens/battle/BossHpBar.h"
#include "screens/battle/ShipSpray.h"
#include "tables/ShipDesign.h"
#include "tables/SkillTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/PropgressBarForHP.h"

namespace zorvy {

class Armature;
class EffectLayout;
class ShipMotion;
class TankBuffLogic;
class TankBullet;
class TankEffectLogic;
class TankLogic;
class TankTextLogic;

struct AttackTarget {
    Ref<TankLogic> unit;
    pb::BattleUnit battleUnit;
};

/// One action of a ship.
struct AttackData {
    int skillId = 0;
    std::vector<AttackTarget> targets;
    /// The scene: its root, in which shots fly, and its projectiles.
    Node* view = nullptr;
    TankBullet* bullets = nullptr;
    /// Each target calls it once, when it has shown all that happened to it.
    std::function<void()> attackEnd;
};

/// What a target sees of the shot that reaches it.
struct IncomingShot {
    ShipType firedBy = ShipType::None;
    /// Part of a missile skill's salvo, whose end the target waits for.
    bool salvo = false;
};

/// The ship in one slot of the battle scene. It is opened into the slot's node, which scales it and, on the right,
/// mirrors it.
class TankLogic : public ViewBaseLogic {
public:
    /// `text` shows what pops up over the slot.
    TankLogic(const pb::BattleTank& tankInfo, bool flipped, TankTextLogic& text, BossKind boss = BossKind::None);
    /// Only a model to look at: it floats on its wake, and takes no part in a battle.
    explicit TankLogic(int tankid);
    ~TankLogic() override;

    bool isFlipped() const { return flipped_; }
    bool isDead() const { return isDead_; }
    int getHp() const { return hp_; }
    int getModelId() const { return design_.modelId; }
    /// In the unit's own space.
    Vec2 getGunPos() const { return gunPos_; }
    Vec2 getCenterPos() const { return centerPos_; }

    // Entry.

    /// Moves out of sight, to sail in behind the opening cover.
    void tankEnterPre();
    /// The same for a reserve, which waits for `tankEnterReserve` and raises Tank_Resever_Up_End on arrival.
    void tankEnterReservePre();
    void tankEnterReserve();

    // Acting.

    /// Marks the ship as taking part in the current action.
    void active(bool isActive, bool isActor = false);
    /// Its view stands in the scene: it has neither closed nor been taken off the sea.
    bool isOnSea();
    void attack(AttackData data);
    /// The hull's part in firing.
    void playAttackMovement();
    void playRecoil();

    // Being shot at.

    /// A shot at this ship has left; `attackEnd` is called once it has been shown.
    void preHit(std::function<void()> attackEnd);
    /// Reports the shot that it waits for as over, once, as a ship that leaves the sea shows no more of it.
    void endAwaitedShot();
    void beHit(IncomingShot shot, const pb::BattleUnit& battleUnit);
    /// The missile skill that hit or missed this ship is over.
    void onSkillEffectEnd();
    /// A reserve takes the slot. An explosion is shown to its end first.
    void hide();

    /// The battle is over.
    void stopAnim();

protected:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    bool isDisplayOnly() const { return !text_; }
    void buildShip();
    void buildEffects();
    void initTitle();
    void showBossLook();
    void placeBossMarker();
    Vec2 bonePosition(std::string_view bone);
    void showTypeIcon(bool shown);
    void tankEnter();

    void requestSkill(const SkillDataTemplate& skill, bool fullScreen, std::vector<AttackTarget> targets);
    template <class Shoot>
    std::function<void()> whileOnSea(std::vector<AttackTarget> targets, Shoot shoot);
    void fire(const std::vector<AttackTarget>& targets);
    void shootAt(const AttackTarget& target);
    void deliverHit(const AttackTarget& target);
    /// Where a point of this unit lies in the scene, once the unit is at rest in its slot.
    Vec2 toScene(Vec2 point, const Node& scene);

    void miss();
    void hit(IncomingShot shot, const pb::BattleUnit& battleUnit);
    void showHp(const pb::BattleUnit& battleUnit);
    void showHurt();
    void playHitEffect(IncomingShot shot);
    void onHitEffectEnd();
    void playHitMovement();
    void onHitMovementEnd();
    void showBuffAndNumber(const pb::BattleUnit& battleUnit);
    void dead();
    void sink();
    /// A callback that the report of the current shot waits for.
    std::function<void()> awaited();
    void onHitAnimEnd();
    float fractionOf(double points) const;

    ShipDesign design_;
    int rageSkillId_ = 0;
    int hp_ = 0;
    int maxHp_ = 0;
    bool flipped_ = false;
    BossKind boss_ = BossKind::None;

    Ref<TankTextLogic> text_;
    Ref<Armature> ship_;
    Ref<ShipMotion> motion_;
    Ref<EffectLayout> muzzle_;
    Ref<EffectLayout> hurt_;
    Ref<TankEffectLogic> effects_;
    Ref<TankBuffLogic> buffs_;
    ShipSpray spray_;
    PropgressBarForHP hpBar_;
    Ref<BossHpBar> bossBar_;
    Vec2 gunPos_;
    Vec2 centerPos_;
    Vec2 centerSpecialPos_;
    bool entryPending_ = false;
    bool reserveEntryPending_ = false;

    AttackData attack_;
    SkillAttackKind atkType_ = SkillAttackKind::Gunfire;
    bool firesSalvo_ = false;
    double lastHitTime_ = 0;

    std::function<void()> attackEnd_;
    /// How many presentations of the current shot have yet to end.
    int awaitedEnds_ = 0;
    bool awaitsHitMovement_ = false;
    bool awaitsSalvoEffect_ = false;
    bool isDead_ = false;
    bool isPlayingDead_ = false;
    /// Until the last of the explosion has gone.
    bool isExploding_ = false;
    bool shouldHideAfterAnim_ = false;
};

}  // namespace zorvy
