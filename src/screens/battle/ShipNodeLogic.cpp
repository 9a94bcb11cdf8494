#include "screens/battle/ShipNodeLogic.h"

#include "base/Random.h"
#include "engine/action/Actions.h"
#include "model/player/IconInfo.h"
#include "screens/battle/BattleEffect.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ShipMotion.h"
#include "screens/battle/TankEffectLogic.h"
#include "tables/ShipDesign.h"

namespace zorvy {

namespace {

constexpr Color kHitTint{255, 50, 50};
constexpr double kWreckDelay = .5;
constexpr int kHurtSpread = 30;

struct Wreck {
    const char* node;
    Vec2 firePlace;
};

Wreck wreckOf(ShipType type) {
    switch (type) {
        case ShipType::Cruiser:
        case ShipType::Destroyer: return {"wreck_dd", {13, 42}};
        case ShipType::Submarine: return {"wreck_ss", {52, 32}};
        case ShipType::Carrier: return {"wreck_cva", {9, 52}};
        default: return {"wreck_bb", {24, 45}};
    }
}

/// The effects are chosen by ship type; this is the type whose weapon an attack is.
ShipType typicalUserOf(SkillAttackKind kind) {
    switch (kind) {
        case SkillAttackKind::Bombing: return ShipType::Carrier;
        case SkillAttackKind::Torpedo: return ShipType::Submarine;
        case SkillAttackKind::Missile: return ShipType::Cruiser;
        default: return ShipType::Battleship;
    }
}

}  // namespace

ShipNodeLogic::ShipNodeLogic(int modelId, ShipType type, bool notBattle)
    : ViewBaseLogic("battle/ship_node"), modelId_(modelId), type_(type), notBattle_(notBattle) {}

ShipNodeLogic::~ShipNodeLogic() = default;

void ShipNodeLogic::onOpen() {
    image("ship").setPicture(IconInfo::getBattleModuleById(modelId_));
    spray_ = ShipSpray(getView(), modelId_);
    const ModelPoints points = findModelPoints(modelId_).value_or(ModelPoints{});
    if (points.muzzle) node("fire_pos").setPosition(*points.muzzle);
    if (points.shellHit) node("hit_pos").setPosition(*points.shellHit);
    torpedoHitPos_ = points.torpedoHit;
    motion_ = make<ShipMotion>();
    getView().runAction(motion_);
    if (notBattle_) return;
    effects_ = getView().add<TankEffectLogic>();
    effects_->setPoints(getHitPos(), torpedoHitPos_);
}

Vec2 ShipNodeLogic::getHitPos(SkillAttackKind kind) {
    return kind == SkillAttackKind::Torpedo ? torpedoHitPos_ : node("hit_pos").getPosition();
}

Node* ShipNodeLogic::curHurt() const {
    return hurt_.get();
}

void ShipNodeLogic::playAttack(SkillAttackKind kind) {
    if (notBattle_ || kind == SkillAttackKind::None || kind == SkillAttackKind::Torpedo) return;
    Ref<EffectLayout>& muzzle = muzzles_[kind];
    if (!muzzle) {
        muzzle = BattleEffect::getFireFx(typicalUserOf(kind));
        node("fire_pos").addChild(muzzle);
    }
    muzzle->play();
    if (kind != SkillAttackKind::Bombing) playRecoil();
}

void ShipNodeLogic::playRecoil() {
    motion_->recoil(20, 1);
}

void ShipNodeLogic::showHurt() {
    if (notBattle_) return;
    if (!hurt_) hurt_ = getView().add<EffectLayout>("fx/effect_hurt_1");
    hurt_->setPosition({Random::get().integer(-kHurtSpread, kHurtSpread), getHitPos().y});
    hurt_->loop();
}

void ShipNodeLogic::playHit(SkillAttackKind kind, std::function<void()> onEnd) {
    node("ship").runAction(act::sequence(act::tintTo(.1f, kHitTint), act::delay(.3f), act::tintTo(.2f, palette::white),
                                         act::call(onEnd)));
    motion_->shake();
    if (effects_) effects_->playHit(*TankEffectLogic::kindOfHitBy(typicalUserOf(kind)), false, std::move(onEnd));
}

void ShipNodeLogic::playMiss() {
    if (effects_) effects_->playHit(TankEffectLogic::Kind::Miss);
}

void ShipNodeLogic::shipDeadBomb(std::function<void()> callback) {
    if (effects_) effects_->playDead([] {}, [] {});
    scheduleOnce(
        [this, callback = std::move(callback)] {
            callback();
            if (isOpen()) showDead();
        },
        kWreckDelay);
}

void ShipNodeLogic::showDead() {
    const Wreck wreck = wreckOf(type_);
    node("ship").setVisible(false);
    spray_.hide();
    if (hurt_) hurt_->stop();
    node(wreck.node).setVisible(true);
    Node& burning = node("burning");
    burning.setPosition(wreck.firePlace);
    burning.setVisible(true);
    burning.removeAllChildren();
    burning.add<EffectLayout>("fx/effect_hurt_1").loop();
}

}  // namespace zorvy
