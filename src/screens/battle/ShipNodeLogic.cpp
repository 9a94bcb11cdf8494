/*
 * Shows a ship as a still picture and lays effects over it. `onOpen` places the muzzle and hit
 * points and starts the one motion that recoil and shaking go through, so `playRecoil` and
 * `playHit` need an opened node. Outside a battle the tint, the shake and the sounds still come,
 * but the flashes, fires and explosions of the play methods do not. `showDead` swaps the picture
 * for a burning wreck, and nothing here swaps it back.
 */
#include "screens/battle/ShipNodeLogic.h"

#include "base/Random.h"
#include "core/AudioManager.h"
#include "engine/action/Actions.h"
#include "model/player/IconInfo.h"
#include "screens/battle/BattleEffect.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ShipMotion.h"
#include "tables/ShipDesign.h"

namespace zorvy {

namespace {

constexpr Color kHitTint{255, 50, 50};
constexpr double kWreckDelay = .5;
constexpr int kHurtSpread = 30;
constexpr float kMissileLift = 20;
constexpr FrameRange kSeaFrames{0, 46};
constexpr FrameRange kWreckFrames{0, 38};
constexpr std::array kFires{"fx/effect_hurt_1", "fx/effect_hurt_2"};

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

struct HitLook {
    const char* layout;
    /// From the hit point.
    Vec2 offset;
    float scale = 1;
};

HitLook hitLookOf(SkillAttackKind kind) {
    switch (kind) {
        case SkillAttackKind::Gunfire: return {"fx/Effect_huopao", {20, -30}, 1.2f};
        case SkillAttackKind::Bombing: return {"fx/Effect_plane", {-20, -30}, 1.2f};
        case SkillAttackKind::Missile: return {"fx/Effect_daodan", {0, -30}};
        // Torpedoes and attacks of no kind share the shells' layout, and thus the same explosion
        // object; `showHit` replaces the offset and scale given here.
        default: return {"fx/Effect_huopao", {}};
    }
}

/// The muzzle flashes are chosen by ship type; this is the type whose weapon an attack is.
ShipType typicalUserOf(SkillAttackKind kind) {
    switch (kind) {
        case SkillAttackKind::Bombing: return ShipType::Carrier;
        case SkillAttackKind::Torpedo: return ShipType::Submarine;
        case SkillAttackKind::Missile: return ShipType::Cruiser;
        default: return ShipType::Battleship;
    }
}

}  // namespace

ShipNodeLogic::ShipNodeLogic(int modelId, ShipType type, Role role)
    : ViewBaseLogic("battle/ship_node"), modelId_(modelId), type_(type), role_(role) {}

ShipNodeLogic::~ShipNodeLogic() = default;

void ShipNodeLogic::onOpen() {
    image("ship").setPicture(IconInfo::getBattleModuleById(modelId_));
    spray_ = ShipSpray(getView(), modelId_, role_ == Role::Attacker);
    const ModelPoints points = findModelPoints(modelId_).value_or(ModelPoints{});
    // A point that the model does not give leaves its node where the layout has it.
    if (points.muzzle) node("fire_pos").setPosition(*points.muzzle);
    if (points.shellHit) node("hit_pos").setPosition(*points.shellHit);
    torpedoHitPos_ = points.torpedoHit;
    // Kept as well as run, so that later hits and recoils reach the running action.
    motion_ = make<ShipMotion>();
    getView().runAction(motion_);
    playByName(kSeaFrames, true);
}

EffectLayout& ShipNodeLogic::effect(const std::string& layout) {
    // The first request makes an empty entry, which is filled through the reference. Later ones
    // get the same object, so placing an effect again moves the one already there.
    Ref<EffectLayout>& effect = effects_[layout];
    if (!effect) effect = getView().add<EffectLayout>(layout);
    return *effect;
}

Vec2 ShipNodeLogic::getHitPos(SkillAttackKind kind) {
    return kind == SkillAttackKind::Torpedo ? torpedoHitPos_ : node("hit_pos").getPosition();
}

Node* ShipNodeLogic::curHurt() const {
    return hurt_.get();
}

void ShipNodeLogic::playAttack(SkillAttackKind kind) {
    // Leaves before the recoil as well: a torpedo neither flashes nor throws the ship back.
    if (!inBattle() || kind == SkillAttackKind::None || kind == SkillAttackKind::Torpedo) return;
    Ref<EffectLayout>& muzzle = muzzles_[kind];
    if (!muzzle) {
        muzzle = BattleEffect::getFireFx(typicalUserOf(kind));
        node("fire_pos").addChild(muzzle);
    }
    if (kind == SkillAttackKind::Missile) muzzleLift_ = kMissileLift;
    muzzle->setPosition({0, muzzleLift_});
    muzzle->play();
    if (kind != SkillAttackKind::Bombing) playRecoil();
}

void ShipNodeLogic::playRecoil() {
    // After half a second, 10 of the 20 are left.
    motion_->recoil(20, 1);
}

void ShipNodeLogic::showHurt(std::optional<int> kind) {
    // Set before the checks, so the ship counts as hurt even when no fire is lit.
    isHurt_ = true;
    const int fire = kind ? *kind : Random::get().integer(1, 2);
    // Fires count from 1, so 0 or 3 lights nothing.
    if (!inBattle() || fire < 1 || fire > std::ssize(kFires)) return;
    // Lighting the other fire later leaves this one burning, and `hurt_` then means the newer.
    hurt_ = effect(kFires[fire - 1]);
    hurt_->setPosition({Random::get().integer(-kHurtSpread, kHurtSpread), getHitPos().y});
    hurt_->loop();
}

void ShipNodeLogic::playHit(SkillAttackKind kind, std::function<void()> onEnd) {
    // The callback is copied here and moved on only below, so in a battle it is called from both
    // places and has to bear that. This copy runs after .1 + .3 + .2 = .6 seconds.
    node("ship").runAction(
        act::sequence(act::tintTo(.1f, kHitTint), act::delay(.3f), act::tintTo(.2f, palette::white), act::call(onEnd)));
    motion_->shake();
    AudioManager::get().play(kind == SkillAttackKind::Torpedo ? ResConfig::AUDIO_BATTLE_TORPEDO_HIT
                                                              : ResConfig::AUDIO_BATTLE_HIT);
    if (inBattle()) showHit(kind, std::move(onEnd));
}

void ShipNodeLogic::showHit(SkillAttackKind kind, std::function<void()> onEnd) {
    // The splash comes on top of the explosion below, not in its place.
    if (kind == SkillAttackKind::Torpedo) {
        EffectLayout& splash = effect("fx/Effect_yulei");
        splash.setPosition(torpedoHitPos_);
        splash.setScale(1.2f);
        splash.play();
    }
    HitLook look = hitLookOf(kind);
    // Shells and bombs move the explosion to their own place; a torpedo's, or one of no kind, strikes wherever the
    // last of them left it.
    if (kind == SkillAttackKind::Gunfire || kind == SkillAttackKind::Bombing) {
        lastStrike_ = {look.offset, look.scale};
    } else if (kind != SkillAttackKind::Missile) {
        // After a bomb, a torpedo's explosion stands at {-20, -30} from the hit point with scale
        // 1.2; before any shell or bomb, it stands right at the hit point with scale 1.
        std::tie(look.offset, look.scale) = lastStrike_;
    }
    EffectLayout& explosion = effect(look.layout);
    explosion.setPosition(getHitPos() + look.offset);
    explosion.setScale(look.scale);
    explosion.play([onEnd = std::move(onEnd)](const std::string& event) {
        if (event == EffectLayout::kOver) onEnd();
    });
}

void ShipNodeLogic::playMiss() {
    if (!inBattle()) return;
    EffectLayout& splash = effect("fx/Effect_miss");
    splash.setPosition(getHitPos() + Vec2{0, role_ == Role::Attacker ? -90 : 30});
    splash.setScaleX(Random::get().integer(0, 1) ? 1 : -1);
    splash.play();
}

void ShipNodeLogic::shipDeadBomb(std::function<void()> callback) {
    if (inBattle()) {
        EffectLayout& explosion = effect("fx/TankEffectDead");
        explosion.setPosition(getHitPos());
        explosion.play();
    }
    AudioManager::get().play(ResConfig::AUDIO_BATTLE_DEAD);
    scheduleOnce(
        [this, callback = std::move(callback)] {
            callback();
            // Asked after the callback, which may itself have closed the node.
            if (isOpen()) showDead();
        },
        kWreckDelay);
}

void ShipNodeLogic::showDead() {
    const Wreck wreck = wreckOf(type_);
    node("ship").setVisible(false);
    spray_.hide();
    for (const char* fire : kFires) {
        // `effect` would make a fire that was never lit, only to stop it.
        if (effects_.contains(fire)) effect(fire).stop();
    }
    node(wreck.node).setVisible(true);
    Node& burning = node("burning");
    burning.setPosition(wreck.firePlace);
    burning.setVisible(true);
    // Without this, a second call would add another fire to the first.
    burning.removeAllChildren();
    // Made anew and not through `effect`, whose fires belong to the ship's view and not to this
    // node.
    burning.add<EffectLayout>(kFires.front()).loop();
    playByName(kWreckFrames, true);
}

}  // namespace zorvy
