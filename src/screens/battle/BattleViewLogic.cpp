// The scene and its fleets; BattleViewLogicActions.cpp plays the actions.
#include "screens/battle/BattleViewLogic.h"

#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "engine/armature/ArmatureLibrary.h"
#include "screens/battle/BattleResManager.h"
#include "screens/battle/SeaSurface.h"
#include "screens/battle/TankLogic.h"
#include "screens/battle/TankTextLogic.h"
#include "screens/battle/WeatherSystem.h"
#include "tables/BattleTypes.h"
#include "tables/WorldBossTables.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {

namespace {

/// The widest window that the seas are drawn for.
constexpr float kSeaWidth = 1386;
/// Half the width of a large number at its peak.
constexpr float kTextMargin = 120;
/// The slots are laid out for the narrowest window, and a wider one has room for larger ships.
constexpr float kNarrowestWindow = 960;
constexpr float kLargestZoom = 1.14f;
/// A boss stands by the middle between the second and the third slot of its side: a world boss this far below it...
constexpr float kWorldBossDrop = 45;
/// ... drawn larger, since its art is a warship's of the usual size...
constexpr float kWorldBossScale = 1.3f;
/// ... and a guild boss this far from it, drawn larger too.
constexpr Vec2 kGuildBossOffset{60, -16};
constexpr float kGuildBossScale = 1.4f;
constexpr int kSlotsInLine = 4;
constexpr float kSlotSpacing = 104;
/// A hit's figures rise over their slot, less in the rows farther out to sea...
constexpr float kTextRise = 140;
constexpr std::array<float, kSlotsInLine> kTextRiseByRow{1, .9f, .85f, .8f};
/// ... and stand off towards the bow, by the ship's size; in a guild boss's battle a little farther.
constexpr float kTextShift = 100;
constexpr float kGuildBossTextShift = 1.2f;

/// Small fleets hold only the nearest slots, along the window's lower edge. This brings them to the middle of the sea.
float liftFor(const pb::DseBattleStart& battle) {
    if (battle.type() == BATTLE_TYPE_WORLDBOSS || battle.type() == BATTLE_TYPE_GUILDBOSS) return 0;
    int farthest = 0;
    for (const pb::BattlePlayer* side : {&battle.atkplayer(), &battle.defplayer()}) {
        for (int index = 0; index < side->tanklist_size(); ++index) {
            if (!holdsShip(side->tanklist(index))) continue;
            // A reserve may sail into any slot.
            if (index >= kFieldSlots) return 0;
            farthest = std::max(farthest, index % kSlotsInLine);
        }
    }
    return kSlotSpacing * static_cast<float>(kSlotsInLine - 1 - farthest) / 2;
}

}  // namespace

BattleViewLogic::BattleViewLogic(BattleScenery scenery)
    : ViewBaseLogic("battle/FightingView", BATTLE_LYAER), scenery_(std::move(scenery)) {
    fullScene = true;
}

BattleViewLogic::~BattleViewLogic() = default;

void BattleViewLogic::initEventListener() {
    using namespace event;
    registerEventListener<Battle_Start_Info>([this](const Battle_Start_Info& news) {
        battleInfo_ = *news.start;
        setBattle(false);
    });
    registerEventListener<Battle_Active_Tank>(
        [this](const Battle_Active_Tank& news) { activeTank(*news.action, true); });
    registerEventListener<Battle_Play_Attack>([this](const Battle_Play_Attack& news) { playAttack(*news.action); });
    registerEventListener<Battle_Unactive_Tank>(
        [this](const Battle_Unactive_Tank& news) { activeTank(*news.action, false); });
    registerEventListener<Battle_Resever_Up>([this](const Battle_Resever_Up& news) { playReserveUp(*news.action); });
    registerEventListener<Tank_Resever_Up_End>([this] { playReserveUpEnd(); });
    registerEventListener<Battle_Shake>([this](const Battle_Shake& shake) {
        stopShaking();
        shakeScreen(getView(), shake.intensity, shake.duration);
    });
    registerEventListener<Battle_End>([this] { battleEnd(); });
    registerEventListener<Battle_Replay>([this] { battleReplay(); });
}

void BattleViewLogic::onOpen() {
    posOrg_ = getPosition();
    mask_ = node("mask");
    bullets_.init(getView());
    skills_.emplace(*this);
    chooseBgByID(scenery_.bgId);
    bindSlots(false);
    bindSlots(true);
}

void BattleViewLogic::onClose() {
    battleEnd();
    clearUnits();
    skills_.reset();
}

void BattleViewLogic::chooseBgByID(int bgId) {
    Sprite& sea = image("img_sea");
    sea.setPicture(fmt::format("battle/sea_{}", bgId));
    const float width = winSize().width;
    sea.setScaleX(std::max(1.f, width / kSeaWidth));
    node("clouds").add<SeaSurface>(SeaSurface::Kind::Clouds, width);
    node("waves").add<SeaSurface>(SeaSurface::Kind::Waves, width);
    node("glitter").add<SeaSurface>(SeaSurface::Kind::Glitter, width);
    gotoFrameAndPause(bgId);
}

void BattleViewLogic::bindSlots(bool right) {
    int number = 0;
    for (Slot& slot : sides_[right]) {
        slot.node = &node(fmt::format("tank_{}_{}", right ? 2 : 1, ++number));
        slot.home = slot.node->getPosition();
        slot.scale = slot.node->getScaleY() * std::min(winSize().width / kNarrowestWindow, kLargestZoom);
        slot.zOrder = slot.node->getZOrder();
        slot.text = openChild<TankTextLogic>(node("mask_text"));
    }
}

void BattleViewLogic::setBattle(bool replay) {
    stopShaking();
    WeatherSystem::get().randomWeather(node("node_bg_front"), scenery_.weather, replay);
    clearUnits();
    setUpSide(false);
    setUpSide(true);
    setAllOpacity(255);
    postEvent(event::Battle_Start{.fleetsStand = true});
}

void BattleViewLogic::clearUnits() {
    tanksData_.clear();
    reserves_.clear();
    for (const Ref<TankLogic>& unit : std::exchange(units_, {})) {
        if (unit->isOpen()) unit->closeAtOnce();
    }
    for (Side& side : sides_) {
        for (Slot& slot : side) slot.unit = nullptr;
    }
}

void BattleViewLogic::setUpSide(bool right) {
    const int type = battleInfo_.type();
    const bool liesInWait = right && (type == BATTLE_TYPE_WORLDBOSS || type == BATTLE_TYPE_GUILDBOSS);
    const auto& ships = playerOf(right).tanklist();
    for (int index = 0; index < std::min(ships.size(), kFieldSlots); ++index) {
        const pb::BattleTank& ship = ships[index];
        if (!holdsShip(ship)) continue;
        TankLogic& unit = createTankData(ship, right, index, right ? bossKindOf(ship) : BossKind::None);
        if (!liesInWait) unit.tankEnterPre();
    }
    preloadReserveTank(right);
}

// A reserve's ship is made only when it sails in, in mid-battle.
void BattleViewLogic::preloadReserveTank(bool right) {
    const auto& ships = playerOf(right).tanklist();
    for (int index = kFieldSlots; index < std::min(ships.size(), kFieldSlots + kReserveSlots); ++index) {
        if (!holdsShip(ships[index])) continue;
        if (const auto reserve = findShipDesign(ships[index].tankid())) {
            ArmatureLibrary::get().loadInBackground(fmt::format("ship/{}", reserve->modelId), [] {});
        }
    }
}

BossKind BattleViewLogic::bossKindOf(const pb::BattleTank& defender) const {
    if (battleInfo_.type() == BATTLE_TYPE_GUILDBOSS) return BossKind::Guild;
    const bool isWorldBoss =
        battleInfo_.type() == BATTLE_TYPE_WORLDBOSS && defender.tankid() == WorldBossTemplate::nearest(0).bossid;
    return isWorldBoss ? BossKind::World : BossKind::None;
}

// A boss takes the middle of its side, whichever slot the record gives it; its escorts keep their own slots.
void BattleViewLogic::placeSlot(Slot& slot, bool right, BossKind boss) {
    const Side& side = sides_[right];
    const Vec2 middle = (side[1].home + side[2].home) / 2;
    Vec2 position = slot.home + Vec2{0, liftFor(battleInfo_)};
    float scale = slot.scale;
    if (boss == BossKind::Guild) {
        position = middle + kGuildBossOffset;
        scale = kGuildBossScale;
    } else if (boss == BossKind::World) {
        position = middle - Vec2{0, kWorldBossDrop};
        scale = kWorldBossScale;
    }
    slot.node->setPosition(position);
    slot.node->setScaleX(right ? -scale : scale);
    slot.node->setScaleY(scale);
    slot.node->setZOrder(boss != BossKind::None ? side[1].zOrder : slot.zOrder);
    const std::size_t row = static_cast<std::size_t>(&slot - side.data()) % kSlotsInLine;
    const float shift = kTextShift * scale * (battleInfo_.type() == BATTLE_TYPE_GUILDBOSS ? kGuildBossTextShift : 1);
    // A guild boss is too large for figures over its own middle: they rise from the third slot, ahead of its bow.
    const Vec2 anchor = boss == BossKind::Guild ? side[2].home : position;
    const Vec2 textPlace = anchor + Vec2{right ? -shift : shift, kTextRise * kTextRiseByRow[row]};
    slot.text->setPosition({std::clamp(textPlace.x, kTextMargin, winSize().width - kTextMargin), textPlace.y});
}

TankLogic& BattleViewLogic::createTankData(const pb::BattleTank& ship, bool right, int index, BossKind boss) {
    Slot& slot = sides_[right][index];
    if (slot.unit) slot.unit->hide();
    placeSlot(slot, right, boss);
    slot.unit = openChild<TankLogic>(*slot.node, ship, right, *slot.text, boss);
    units_.push_back(slot.unit);
    tanksData_[ship.id()] = slot.unit;
    return *slot.unit;
}

TankLogic* BattleViewLogic::findUnit(const std::string& id) const {
    const auto found = tanksData_.find(id);
    return found == tanksData_.end() ? nullptr : found->second.get();
}

void BattleViewLogic::setAllOpacity(int opacity) {
    for (Side& side : sides_) {
        for (Slot& slot : side) slot.node->setOpacity(opacity);
    }
}

void BattleViewLogic::stopShaking() {
    getView().stopAllActions();
    getView().setPosition(posOrg_);
}

void BattleViewLogic::battleEnd() {
    bullets_.stopBullet();
    skills_->closeScreens();
    setAllOpacity(255);
    for (const Ref<TankLogic>& unit : units_) {
        if (unit->isOpen()) unit->stopAnim();
    }
    for (const Ref<TankLogic>& reserve : std::exchange(reserves_, {})) {
        if (reserve->isOpen()) reserve->closeAtOnce();
    }
    for (Side& side : sides_) {
        for (Slot& slot : side) {
            if (slot.text->isOpen()) slot.text->stopAll();
        }
    }
    WeatherSystem::get().clear();
}

void BattleViewLogic::battleReplay() {
    BattleResManager::get().startLoad();
    Prompts::get().showLoadingCover(guard([this] {
        if (isOpen()) setBattle(true);
    }));
}

}  // namespace zorvy
