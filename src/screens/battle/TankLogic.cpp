#include "screens/battle/TankLogic.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/Global.h"
#include "core/Tutorial.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/timeline/Timeline.h"
#include "model/battle/BattleTimer.h"
#include "model/guild/GuildBossManager.h"
#include "model/player/PropertyKey.h"
#include "screens/battle/BattleEffect.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ShipMotion.h"
#include "screens/battle/TankBuffLogic.h"
#include "screens/battle/TankEffectLogic.h"
#include "screens/battle/TankTextLogic.h"

namespace zorvy {

namespace {

constexpr FrameRange kSprayFrames{0, 46};
constexpr float kEntryDistance = 320;
/// In the scene's units.
constexpr float kReserveDistance = 540;
constexpr float kReserveSlowsAt = 360;
/// A red ship's advances up to here are those of the orange ship that it was.
constexpr int kLevelsBeforeRed = 6;
constexpr float kBossBadgeScale = 1.6f;
constexpr float kGuildBossBadge = .8f;
constexpr float kGuildBossBar = .9f;
/// A boss's marker stands a quarter larger than any other ship's, which the layout draws at the size of its hulls.
constexpr float kBossMarkerScale = 1.5f / 1.2f;
constexpr float kWorldBossMarkerHeight = 25;
constexpr float kGuildBossMarkerHeight = 40;
constexpr float kHighGuildBossMarkerHeight = 50;

/// A ship that this client does not know yet is shown as a plain one, so that the battle can still be watched.
ShipDesign designOf(int templateId) {
    if (const auto design = findShipDesign(templateId)) return *design;
    logWarning("Battle: no ship has the template id {}", templateId);
    return {.id = templateId, .name = "-", .tankType = ShipType::Cruiser, .modelId = 10100};
}

std::string titleOf(const ShipDesign& design) {
    const int advances = design.transformLevel - (design.quality > Quality::Orange ? kLevelsBeforeRed : 0);
    return advances > 0 ? fmt::format("{} +{}", design.name, advances) : design.name;
}

}  // namespace

TankLogic::TankLogic(const pb::BattleTank& tankInfo, bool flipped, TankTextLogic& text, BossKind boss)
    : ViewBaseLogic("battle/fighting_node"),
      design_(designOf(tankInfo.tankid())),
      rageSkillId_(tankInfo.rageskillid()),
      hp_(tankInfo.hp()),
      maxHp_(tankInfo.maxhp()),
      flipped_(flipped),
      boss_(boss),
      text_(text) {}

TankLogic::TankLogic(int tankid) : ViewBaseLogic("battle/fighting_node"), design_(designOf(tankid)) {}

TankLogic::~TankLogic() = default;

void TankLogic::initEventListener() {
    registerEventListener<event::Battle_Hide_Icon>([this] { showTypeIcon(false); });
    registerEventListener<event::Battle_Start_Anim>([this] { tankEnter(); });
}

void TankLogic::onOpen() {
    buildShip();
    spray_ = ShipSpray(getView(), design_.modelId, !isDisplayOnly() && !flipped_);
    playByName(kSprayFrames, true);
    node("other_all").setVisible(!isDisplayOnly());
    if (isDisplayOnly()) return;
    buildEffects();
    initTitle();
    if (boss_ != BossKind::None) showBossLook();
}

// A ship that leaves the sea while a shot at it is being shown shows no more of it, and reports it as over, so that the
// battle does not wait for it.
void TankLogic::onClose() {
    attack_ = {};
    endAwaitedShot();
}

void TankLogic::buildShip() {
    ship_ = make<Armature>(fmt::format("ship/{}", design_.modelId));
    replaceWithNodeByName("tank", ship_);
    motion_ = make<ShipMotion>();
    node("tankNode").runAction(motion_);
}

void TankLogic::buildEffects() {
    ship_->animation().setMovementEventCallFunc([this](Armature&, MovementEvent kind, const std::string& movement) {
        if (kind == MovementEvent::Complete && movement == "hit") onHitMovementEnd();
    });
    gunPos_ = bonePosition("fire_pos");
    node("active_sprite").setPosition(bonePosition("active_pos"));
    centerPos_ = bonePosition("hit_pos");
    centerSpecialPos_ = bonePosition("hit_special_pos");

    muzzle_ = BattleEffect::getFireFx(design_.tankType);
    muzzle_->setPosition(gunPos_);
    node("attack_effect").addChild(muzzle_);
    effects_ = node("effectNode").add<TankEffectLogic>();
    effects_->setPoints(centerPos_, centerSpecialPos_);
    buffs_ = node("buffNode").add<TankBuffLogic>();
}

Vec2 TankLogic::bonePosition(std::string_view bone) {
    const Bone* found = ship_->getBone(bone);
    return found ? found->getPosition() : Vec2{};
}

void TankLogic::initTitle() {
    // Whatever its slot does to the ship, the title keeps its size and is never mirrored.
    const Node& slot = *getView().getParent();
    Node& title = node("node_title");
    title.setScaleX(1 / slot.getScaleX());
    title.setScaleY(1 / slot.getScaleY());
    title.setPosition(bonePosition("hp_pos"));

    image("img_type").setPicture(getTankTypeImg(static_cast<int>(design_.tankType)));
    Label& name = text("txt_name");
    name.setString(titleOf(design_));
    name.setColor(PropertyKey::getColor(design_.quality));
    // Set tight, so that a long name keeps within its ship.
    name.setLetterSpacing(-2);

    if (flipped_) image("hp_bar").setPicture("battle/hp_enemy");
    hpBar_ =
        PropgressBarForHP(node("hp_bar"), flipped_ ? PropgressBarForHP::Direction::R : PropgressBarForHP::Direction::L);
    hpBar_.setPercent(fractionOf(hp_));
}

void TankLogic::showBossLook() {
    for (const char* name : {"txt_name", "hp_bar", "progress_bg"}) node(name).setVisible(false);
    const bool guildBoss = boss_ == BossKind::Guild;
    Sprite& icon = image("img_type");
    icon.setPicture("id_big_07.png");
    // The guild boss wears a smaller badge and bar than the world boss.
    icon.setScale(kBossBadgeScale * (guildBoss ? kGuildBossBadge : 1));
    icon.setPosition({-156, 10});
    bossBar_ = openChild<BossHpBar>(node("node_title"), boss_, design_.name);
    bossBar_->setPosition({0, 10});
    if (guildBoss) bossBar_->getView().setScale(kGuildBossBar);
    bossBar_->setFigures(hp_, maxHp_);
    bossBar_->setPercentage(fractionOf(hp_), fractionOf(hp_), {}, 0);
    placeBossMarker();
}

// A boss's marker stands larger, and at a height of its own: a guild boss whose favoured ships are carriers or cruisers
// rides higher than the others.
void TankLogic::placeBossMarker() {
    float height = kWorldBossMarkerHeight;
    if (boss_ == BossKind::Guild) {
        const std::optional<ShipType> favoured = GuildBossManager::get().getGuildBuff();
        const bool high = favoured == ShipType::Carrier || favoured == ShipType::Cruiser;
        height = high ? kHighGuildBossMarkerHeight : kGuildBossMarkerHeight;
    }
    Node& marker = node("active_sprite");
    marker.setPositionY(height);
    marker.setScale(kBossMarkerScale);
}

float TankLogic::fractionOf(double points) const {
    return maxHp_ > 0 ? static_cast<float>(std::clamp(points / maxHp_, 0., 1.)) : 0;
}

void TankLogic::tankEnterPre() {
    const auto fireType = BattleEffect::getFireType(design_.id);
    if (fireType == BattleEffect::FireType::GunEmplacement || fireType == BattleEffect::FireType::Bunker) return;
    getView().setPositionX(-kEntryDistance);
    entryPending_ = true;
    if (Tutorial::get().isBattleHasDiag()) return;
    setVisible(false);
    afterBattleDelay(kNextMoment, guard([this] { tankEnter(); }));
}

void TankLogic::tankEnter() {
    if (!std::exchange(entryPending_, false)) return;
    spray_.show(true);
    setVisible(true);
    const float seconds = 3 + static_cast<float>(Random::get().integer(1, 8)) / 10;
    getView().runAction(act::sequence(act::moveTo(seconds, {-10, 0}), act::moveTo(.5f, {}),
                                      act::call([this] { spray_.fadeToRest(); })));
}

void TankLogic::tankEnterReservePre() {
    getView().setPositionX(-kReserveDistance / getView().getParent()->getScaleY());
    reserveEntryPending_ = true;
    setVisible(false);
}

void TankLogic::tankEnterReserve() {
    if (!std::exchange(reserveEntryPending_, false)) return;
    spray_.show(true);
    setVisible(true);
    showTypeIcon(false);
    const Vec2 slowsAt{getPosition().x * kReserveSlowsAt / kReserveDistance, 0};
    getView().runAction(
        act::sequence(act::moveTo(.6f, slowsAt), act::easeCubicOut(act::moveTo(4, {})), act::call([this] {
                          spray_.show(false);
                          postEvent(event::Tank_Resever_Up_End{});
                      })));
}

void TankLogic::active(bool isActive, bool isActor) {
    showTypeIcon(isActive);
    if (isActor) node("active_sprite").setVisible(isActive && !isDead_);
}

void TankLogic::showTypeIcon(bool shown) {
    if (boss_ != BossKind::Guild) node("img_type").setVisible(shown);
}

void TankLogic::stopAnim() {
    attackEnd_ = nullptr;
    timeline().pause();
    getView().stopAllActions();
    node("tankNode").stopAllActions();
    node("active_sprite").setVisible(false);
    ship_->animation().stop();
    ship_->stopAllActions();
    ship_->setColor(palette::white);
    muzzle_->stop();
    effects_->stop();
    isPlayingDead_ = isExploding_ = false;
    buffs_->removeAllBuff();
    if (hurt_) hurt_->stop();
    hpBar_.stopAllActions();
    if (bossBar_) bossBar_->stopAllActions();
    if (isDead_) setVisible(false);
}

}  // namespace zorvy
