/*
 * Stages a short sea battle from the first battle's tables as nodes and timed actions in a scene.
 * The constructor builds the sea, the ships and the title, and schedules the first round; after
 * that the scene's actions drive everything. A scheduled shot starts a shell, and the shell's
 * arrival changes the target's health and animation. The scheduled calls hold this object's
 * address, so it must live as long as they can still run.
 */
#include "tools/film/OpeningFilm.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/layout/Layout.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/timeline/Timeline.h"
#include "screens/battle/BattleEffect.h"
#include "screens/battle/SeaSurface.h"
#include "screens/battle/ShellNode.h"
#include "tables/NpcTables.h"

namespace zorvy {

namespace {

/// The wide picture of the sea, as the battle screen scales it.
constexpr float kSeaWidth = 1136;
constexpr FrameRange kSprayFrames{0, 46};
constexpr int kShellZ = 25;

/// Times from the film's first picture. When the first shot is fired, and the last one.
constexpr float kFirstShot = .9f;
constexpr float kLastShot = 3.3f;
/// From the gun's movement to the shell leaving it.
constexpr float kMuzzleDelay = .15f;
// After the settling time the title fades in from .25 to .75 s, stands until 1.85 s and is gone at
// 2.35 s, so it is still up when the first shots fall.
constexpr float kTitleIn = .25f;
constexpr float kTitleFade = .5f;
constexpr float kTitleHeld = 1.1f;

SkillAttackKind attackOf(ShipType type) {
    switch (type) {
        case ShipType::Carrier: return SkillAttackKind::Bombing;
        case ShipType::Submarine: return SkillAttackKind::Torpedo;
        case ShipType::Cruiser: return SkillAttackKind::Missile;
        default: return SkillAttackKind::Gunfire;
    }
}

// Adds the effect to the parent and lets it remove itself once it reports its end, so the caller
// keeps nothing.
void playOnce(Node& parent, std::string_view effect, Vec2 at) {
    EffectLayout& layout = parent.add<EffectLayout>(effect);
    layout.setPosition(at);
    layout.play([&layout](const std::string& event) {
        if (event == EffectLayout::kOver) layout.runAction(act::removeSelf());
    });
}

}  // namespace

// The sea comes first, because the ships are placed in its slots and the round is scheduled on it.
OpeningFilm::OpeningFilm(Node& scene) {
    buildSea(scene);
    for (const FirstBattleShipDataTemplate& row : FirstBattleShipDataTemplate::all()) buildShip(row);
    buildTitle(scene);
    scheduleRound();
}

void OpeningFilm::buildSea(Node& scene) {
    const Layout layout = loadLayout("battle/FightingView");
    sea_ = layout.root;
    scene.addChild(sea_);
    const auto* own = FirstBattleCampDataTemplate::find(static_cast<int>(FirstBattleSide::Own));
    // Picks both the picture and the frame of the layout's timeline below; 1 stands in when the
    // camp has no row.
    const int background = own ? own->bgID : 1;
    Sprite& picture = sea_->child<Sprite>("img_sea");
    picture.setPicture(fmt::format("battle/sea_{}", background));
    const float width = scene.getContentSize().width;
    // Stretches the picture to a wider scene but never shrinks it: a width of 1420 gives 1.25, a
    // width of 960 gives 1.
    picture.setScaleX(std::max(1.f, width / kSeaWidth));
    sea_->child("clouds").add<SeaSurface>(SeaSurface::Kind::Clouds, width);
    sea_->child("waves").add<SeaSurface>(SeaSurface::Kind::Waves, width);
    sea_->child("glitter").add<SeaSurface>(SeaSurface::Kind::Glitter, width);
    layout.timeline->gotoFrameAndPause(background);
}

void OpeningFilm::buildShip(const FirstBattleShipDataTemplate& row) {
    const int side = row.isMine == FirstBattleSide::Own ? 1 : 2;
    Node* slot = sea_->findChild(fmt::format("tank_{}_{}", side, row.position));
    // A ship without a slot gets no entry in ships_, so the round later passes over it both as
    // shooter and as target.
    if (!slot) return;
    const Layout layout = loadLayout("battle/fighting_node");
    Ship& ship = ships_[row.id];
    // The row is kept by address and read again at each shot.
    ship.row = &row;
    ship.hp = row.hp;
    ship.holder = layout.root;
    slot->addChild(ship.holder);
    ship.holder->child("other_all").setVisible(false);

    ship.armature = make<Armature>(fmt::format("ship/{}", row.modelId));
    ship.holder->child("tank").addChild(ship.armature);
    ship.spray = ShipSpray(*ship.holder, row.modelId, side == 1);
    ship.spray.show(true);
    layout.timeline->play(kSprayFrames, true);
    // Kept in the ship as well as run on the node, because later shots and hits call recoil and
    // shake on it.
    ship.motion = make<ShipMotion>();
    ship.holder->child("tankNode").runAction(ship.motion);

    ship.muzzle = BattleEffect::getFireFx(row.tankType);
    // Without that bone the flash stays where its layout puts it.
    if (const Bone* gun = ship.armature->getBone("fire_pos")) ship.muzzle->setPosition(gun->getPosition());
    ship.holder->child("attack_effect").addChild(ship.muzzle);
}

void OpeningFilm::buildTitle(Node& scene) {
    const Layout layout = loadLayout("film/OpeningTitle");
    const auto camp = [](FirstBattleSide side) {
        const auto* row = FirstBattleCampDataTemplate::find(static_cast<int>(side));
        return row ? row->name : std::string();
    };
    layout.root->child<Label>("txt_title").setString(getLang("Caldrith"));
    layout.root->child<Label>("txt_own").setString(camp(FirstBattleSide::Own));
    layout.root->child<Label>("txt_enemy").setString(camp(FirstBattleSide::Enemy));
    scene.addChild(layout.root);
    Node& title = *layout.root;
    title.setOpacity(0);
    // Lets the opacity of the root act on the labels too, so that one fade is enough for the whole
    // title.
    title.setCascadeOpacity(true);
    title.runAction(act::sequence(act::delay(kSettleSeconds + kTitleIn), act::fadeIn(kTitleFade),
                                  act::delay(kTitleHeld), act::fadeOut(kTitleFade)));
}

void OpeningFilm::scheduleRound() {
    std::vector<const FirstBattleRoundDataTemplate*> round;
    for (const FirstBattleRoundDataTemplate& row : FirstBattleRoundDataTemplate::all()) {
        if (row.round == 1) round.push_back(&row);
    }
    // Also keeps the division below from dividing by zero.
    if (round.empty()) return;
    // Cuts the span into as many slices as there are actions, and each fires at the start of its
    // slice. Eight actions give 2.4 / 8 = .3 s, with shots from .9 to 3.0 s.
    const float gap = (kLastShot - kFirstShot) / static_cast<float>(round.size());
    float at = kSettleSeconds + kFirstShot;
    for (const FirstBattleRoundDataTemplate* action : round) {
        sea_->runAction(act::after(at, [this, action] { fire(*action); }));
        at += gap;
    }
}

void OpeningFilm::fire(const FirstBattleRoundDataTemplate& action) {
    const auto actor = ships_.find(action.actionId);
    // Health is read at the moment of firing, and it falls only when a shell lands, so a ship
    // still fires while the shell that will sink it is in the air.
    if (actor == ships_.end() || actor->second.hp <= 0) return;
    Ship& shooter = actor->second;
    shooter.armature->animation().play("attack");
    shooter.muzzle->play();
    shooter.motion->recoil(12, .6f);

    // The three lists run side by side, one entry per target. The shortest sets the count: three
    // targets with two health values give two shells.
    const std::size_t count = std::min({action.target.size(), action.status.size(), action.hp.size()});
    for (std::size_t i = 0; i < count; ++i) {
        const auto target = ships_.find(action.target[i]);
        if (target == ships_.end()) continue;
        Ship* hit = &target->second;
        const StrikeResult result = action.status[i];
        const int hpAfter = action.hp[i];
        // Both ends are taken now, not when the shell leaves, so later movement of the ships does
        // not bend its path.
        const Vec2 from = onSea(shooter, "fire_pos");
        const Vec2 to = onSea(*hit, "hit_pos");
        const SkillAttackKind kind = attackOf(shooter.row->tankType);
        // The outcome comes from the table and travels with the shell; nothing is computed on
        // impact.
        sea_->runAction(act::after(kMuzzleDelay, [this, kind, from, to, hit, result, hpAfter] {
            ShellNode& shell = sea_->add<ShellNode>(kind);
            shell.setZOrder(kShellZ);
            if (kind == SkillAttackKind::Bombing) shell.dropBombOn(to);
            shell.shoot(from, to, [this, hit, result, hpAfter] { strike(*hit, result, hpAfter); });
        }));
    }
}

// `hpAfter` is the health that is left, not the damage: a ship at 500 with a value of 320 ends at
// 320. A miss shows its splash and changes nothing else.
void OpeningFilm::strike(Ship& target, StrikeResult result, int hpAfter) {
    Node& deck = target.holder->child("tankNode");
    const Bone* centre = target.armature->getBone("hit_pos");
    const Vec2 at = centre ? centre->getPosition() : Vec2{};
    if (result == StrikeResult::Miss) return playOnce(deck, "fx/Effect_miss", at);
    playOnce(deck, "fx/Effect_huopao", at);
    target.motion->shake();
    // Read before the health is replaced. A ship that is already down still shows the blast and
    // shakes, but does not sink a second time.
    const bool wasAfloat = target.hp > 0;
    target.hp = hpAfter;
    if (!wasAfloat) return;
    if (hpAfter > 0) return target.armature->animation().play("hit");
    target.spray.fadeToRest();
    target.armature->animation().play("sink");
}

// The bone's place is local to the armature, and shells are children of the sea, so it goes
// through world space. Without the bone the armature's origin is used.
Vec2 OpeningFilm::onSea(const Ship& ship, std::string_view bone) const {
    const Bone* found = ship.armature->getBone(bone);
    const Vec2 local = found ? found->getPosition() : Vec2{};
    return sea_->convertToNodeSpace(ship.armature->convertToWorldSpace(local));
}

}  // namespace zorvy
