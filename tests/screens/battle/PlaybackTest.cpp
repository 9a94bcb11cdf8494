/*
 * Plays battles in the real scene and checks what shows, what is reported and what remains. Most
 * tests build a record by hand or from a seed, enter it, step to a moment that they recognise by
 * an event, a sound or a node, and compare the scene there with the record. Several close a ship
 * or a whole battle at such a moment, to show that the playback still comes to its end. Others put
 * single pieces on a layer without a battle, such as still ships, hit effects, weather and reserve
 * badges. The speed step and the managers are shared state, so tests set them before they enter a
 * battle.
 */
#include <algorithm>

#include "core/ResConfig.h"
#include "core/UserDefaultHelper.h"
#include "core/events/BattleSkillEvents.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/timeline/Timeline.h"
#include "model/fleet/FirstBattle.h"
#include "model/guild/GuildBossManager.h"
#include "model/player/IconInfo.h"
#include "protocol/guild_boss.pb.h"
#include "screens/battle/BattleSkill_2_front.h"
#include "screens/battle/EffectLayout.h"
#include "screens/battle/ReserveBadges.h"
#include "screens/battle/ShellNode.h"
#include "screens/battle/ShipNodeLogic.h"
#include "screens/battle/TankEffectLogic.h"
#include "screens/battle/TankLogic.h"
#include "screens/battle/WeatherSystem.h"
#include "tables/NpcTables.h"
#include "tables/ShipDesign.h"
#include "tests/screens/battle/BattleTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

class PlaybackTest : public BattleTest {
protected:
    static void chooseSpeed(int step) {
        // The steps run from 0 to 2 and are saved as a player's choice would be, so this belongs
        // before the battle is entered.
        UserDefaultHelper::get().setInteger(UserDefaultHelper::KEY::BATTLE_SPEED, step);
    }

    static void expectHitPointsOf(const MadeUpBattle& battle) {
        // Needs the scene, so it has to run before Battle_Exit. A missing unit ends this helper
        // but not the test that called it.
        for (const auto& [id, hp] : battle.finalHp) {
            const TankLogic* unit = scene()->findUnit(id);
            ASSERT_NE(unit, nullptr) << id;
            EXPECT_EQ(unit->getHp(), hp) << id;
        }
    }

    /// One ship's skill on two of the other side, which its title announces.
    static MadeUpBattle skillOnTwo(char side) {
        // Without made-up actions the record holds just the action added below. Two ships a side
        // means no reserves, and the ids a0, a1, d0 and d1.
        MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 2, .actions = 0});
        pb::BattlePlayer& attacker =
            side == 'a' ? *battle.start.mutable_atkplayer() : *battle.start.mutable_defplayer();
        // With its rage skill cleared, the ship's action does not match it and plays under the
        // title for several targets instead of as the full-screen skill.
        attacker.mutable_tanklist(0)->set_rageskillid(0);
        pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
        action.set_tankid(fmt::format("{}0", side));
        // The first skill in the table with this animation, so that the test does not depend on a
        // fixed id.
        action.set_skillid(SkillDataTemplate::firstWhere(&SkillDataTemplate::action_new, "gun")->id);
        for (int slot = 0; slot < 2; ++slot) {
            pb::BattleUnit& target = *action.add_targetlist();
            target.set_id(fmt::format("{}{}", side == 'a' ? 'd' : 'a', slot));
            target.set_hit(true);
            target.set_maxhp(9000);
            // Sets the record and the expectation in one go, so that the two cannot drift apart.
            target.set_hp(battle.finalHp[target.id()] = 4000);
        }
        return battle;
    }

    /// The title of a skill on several ships, while it plays.
    static Node* shownSkillTitle() {
        for (const Ref<Node>& view : SceneHelper::get().getLayer(BATTLE_EFFECT_LYAER).getChildren()) {
            // A title may stay on the layer hidden, so being there is not enough.
            if (dynamic_cast<BattleSkill_2_front*>(view->getOwner()) && view->isVisible()) return view.get();
        }
        return nullptr;
    }

    /// What a battle leaves running once it has closed.
    std::pair<std::size_t, std::size_t> leaveAndCountRunning() {
        postEvent(event::Battle_Exit{});
        // A moment for the views to close and for what they had scheduled to go before the
        // counting.
        advance(.1);
        return {Director::get().getScheduler().count(), Director::get().countMovingNodes()};
    }
};

TEST_F(PlaybackTest, SeededBattlesAllEndWithTheRecordsHitPointsAndLeaveNothingRunning) {
    // A battle without actions gives the counts to compare with. They need not be zero, as the
    // game has things of its own running; what matters is that later battles add nothing to them.
    enter(MadeUpBattle({.actions = 0}));
    ASSERT_TRUE(playToEnd());
    const auto idle = leaveAndCountRunning();

    // Long frames keep the test short, and are the harder case for events that must not be lost.
    frameTime = .1f;
    // A fixed seed, so that the skips fall on the same frames in each run.
    Random chance(7);
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        chooseSpeed(seed % 3);
        // Mostly one to five ships a side, by 1 + seed % 5, and a full ten at every 25th seed:
        // seed 24 has 5 ships, seed 25 has 10 and seed 26 has 2. Four actions keep each battle
        // short.
        const MadeUpBattle battle({seed, BATTLE_TYPE_ARENA, seed % 25 == 0 ? 10 : 1 + seed % 5, 4});
        results.clear();
        enter(battle);
        // Even seeds are skipped at a random moment within 60 frames of the button's appearance,
        // odd ones play to their end.
        if (seed % 2 == 0) {
            ASSERT_TRUE(runUntil([this] { return findShown("button_skip") != nullptr; }));
            for (int frames = chance.integer(0, 60); frames > 0 && results.empty(); --frames) step();
            // The battle may have ended by itself during the wait, and then there is nothing left
            // to skip.
            if (results.empty()) tap("button_skip");
        }
        ASSERT_TRUE(runUntil([this] { return !results.empty(); }));
        // Skipped battles are left out, because their later hits were not played.
        if (seed % 2 != 0) expectHitPointsOf(battle);

        // Made after the result has come, so whatever it hears is too late. The twelve frames that
        // follow are 1.2 seconds in which a leftover shot could still report, sound or bring a
        // second result.
        const Heard<event::Battle_Play_Attack_End> lateReports;
        const std::size_t sounds = host.audio.played.size();
        for (int frames = 0; frames < 12; ++frames) step();
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(lateReports.empty());
        ASSERT_EQ(host.audio.played.size(), sounds);
        // Checked after each seed rather than once at the end, so that a leftover is traced to the
        // battle that caused it.
        ASSERT_EQ(leaveAndCountRunning(), idle);
    }
}

TEST_F(PlaybackTest, LeavingInTheMiddleOfAnythingLeavesNothingRunning) {
    frameTime = .1f;
    enter(MadeUpBattle({.actions = 0}));
    ASSERT_TRUE(playToEnd());
    const auto idle = leaveAndCountRunning();
    for (int seed = 1; seed <= 25; ++seed) {
        // Five ships a side, two of them in reserve, and eight actions, so that leaving can fall
        // into attacks, skills, sinkings and arrivals.
        enter(MadeUpBattle({seed, BATTLE_TYPE_ARENA, 5, 8}));
        ASSERT_TRUE(runUntilEvent<event::Battle_Music_Start>());
        // Leaves later with each seed: after 5 frames or half a second for the first, and after
        // 125 frames or 12.5 seconds for the last.
        for (int frames = 0; frames < seed * 5; ++frames) step();
        ASSERT_EQ(leaveAndCountRunning(), idle) << seed;
    }
}

TEST_F(PlaybackTest, TheScriptedBattlePlaysToItsEndAndIsLeftToTheTutorial) {
    // The event carries a pointer to the script, which therefore lives as long as the test.
    const FirstBattle script = BattleInfo_first();
    Heard<event::Battle_PlayLocal_Ended> ended;
    frameTime = .1f;
    for (const int speed : {0, 1, 2}) {
        chooseSpeed(speed);
        // One listener serves all three speeds, so it is emptied before each battle.
        ended.clear();
        postEvent(event::Battle_PlayLocal_Start{&script});
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(ended.size(), 1u);
        // The scripted battle reports by its own event. It must ask for no result screen, and must
        // leave its scene standing for the tutorial.
        EXPECT_TRUE(results.empty());
        ASSERT_NE(scene(), nullptr);
        EXPECT_EQ(findShown("btn_speed"), nullptr);
        // The last target of the last action of the last round. Its hit points are the final word
        // of the script on that ship, so they show that the playback got that far.
        const pb::BattleUnit& last = *script.info.roundlist().rbegin()->actionlist().rbegin()->targetlist().rbegin();
        EXPECT_EQ(scene()->findUnit(last.id())->getHp(), last.hp());
        postEvent(event::Battle_Exit{});
    }
}

template <class T>
void collect(Node& node, std::vector<T*>& found) {
    // Takes the node itself as well as everything below it, parents before their children.
    if (auto* one = dynamic_cast<T*>(&node)) found.push_back(one);
    for (const Ref<Node>& child : node.getChildren()) collect(*child, found);
}

// A torpedo runs under water: its body shows faintly, and the bubbles that it churns up show in full.
TEST_F(PlaybackTest, ATorpedoRunsFaintlyBehindItsBubbles) {
    MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 2, .actions = 0});
    pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
    action.set_tankid("a0");
    action.set_skillid(SkillDataTemplate::firstWhere(&SkillDataTemplate::action_new, "torpedo")->id);
    pb::BattleUnit& target = *action.add_targetlist();
    target.set_id("d0");
    target.set_hit(true);
    target.set_maxhp(9000);
    target.set_hp(4000);
    frameTime = .02f;
    enter(battle);
    const auto flyingTorpedo = []() -> ShellNode* {
        std::vector<ShellNode*> shells;
        collect(scene()->getView(), shells);
        // Other shells may be in the air, so the kind decides. A null result means that no torpedo
        // is under way yet, or that it has already struck.
        const auto torpedo = std::ranges::find(shells, SkillAttackKind::Torpedo, &ShellNode::kind);
        return torpedo != shells.end() ? *torpedo : nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return flyingTorpedo() != nullptr; }));
    // Another ten frames of .02, or .2 seconds, give the bubbles time to come out before they are
    // counted.
    for (int frame = 0; frame < 10; ++frame) step();
    ShellNode& torpedo = *flyingTorpedo();
    screenshot("torpedo");

    // A fresh copy straight from the effect's file, to compare the flying one with. The count has
    // to match it, while the position, size and turn are the torpedo's own.
    ParticleSystem file("bullet/battle_torpedo_circle");
    std::vector<ParticleSystem*> systems;
    collect(torpedo, systems);
    ASSERT_EQ(systems.size(), 1u);
    ParticleSystem* bubbles = systems.front();
    EXPECT_EQ(bubbles->settings().count, file.settings().count);
    EXPECT_EQ(bubbles->settings().blend, kBlendAdditive);
    EXPECT_EQ(bubbles->getPosition(), Vec2(10, 0));
    EXPECT_EQ(Vec2(bubbles->getScaleX(), bubbles->getScaleY()), Vec2(2, 2.8f));
    EXPECT_FLOAT_EQ(bubbles->getRotation(), -90);
    EXPECT_GT(bubbles->getParticleCount(), 0);
    // The bubbles hang on the body, whose low opacity must stay its own: it is faint, at most 35
    // of 255, but not gone.
    auto& body = dynamic_cast<Sprite&>(*bubbles->getParent());
    EXPECT_LE(body.getOpacity(), 35);
    EXPECT_GT(body.getOpacity(), 0);
}

// A missile flies as the shell alone, and a bomber crosses 90 above its target with nothing falling from it, in full
// sight to the end of its pass, where the hit comes.
TEST_F(PlaybackTest, MissilesAndBombersFlyBare) {
    // Serves only to bring up the scene; the shells below are fired by hand and belong to no
    // action.
    enter(MadeUpBattle({.type = BATTLE_TYPE_ARENA, .shipsASide = 2, .actions = 0}));
    ASSERT_TRUE(runUntil([] { return scene() != nullptr; }));
    Node& field = scene()->getView();
    int hits = 0;
    Ref<ShellNode> missile = make<ShellNode>(SkillAttackKind::Missile);
    Ref<ShellNode> bomber = make<ShellNode>(SkillAttackKind::Bombing);
    field.addChild(missile);
    field.addChild(bomber);
    // The missile has 200 to go and the bomber 500. Both count into the same number, so the order
    // of the two hits can be read from it.
    missile->shoot({200, 300}, {400, 300}, [&hits] { ++hits; });
    bomber->shoot({350, 390}, {850, 390}, [&hits] { ++hits; });
    step();

    std::vector<ParticleSystem*> smoke;
    collect(*missile, smoke);
    EXPECT_THAT(smoke, testing::IsEmpty());
    std::vector<Sprite*> pictures;
    collect(*bomber, pictures);
    ASSERT_EQ(pictures.size(), 1u);
    // Just short of the bomber's end at 850. The missile has struck by now and the bomber has not,
    // which makes one hit; at this point the bomber must still be at its height and fully opaque.
    ASSERT_TRUE(runUntil([&] { return bomber->getPosition().x > 840; }));
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(bomber->getPosition().y, 390);
    EXPECT_EQ(pictures.front()->getOpacity(), 255);
    ASSERT_TRUE(runUntil([&] { return hits == 2; }));
    // The shell takes itself off the field as it reports. The Ref held here keeps it alive to be
    // asked.
    EXPECT_EQ(bomber->getParent(), nullptr);
}

// A battle whose one action is a0's missile salvo on d0, which it hits and leaves with 4000 of 9000.
MadeUpBattle salvoOnD0() {
    MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 2, .actions = 0});
    const int skill = SkillDataTemplate::firstWhere(&SkillDataTemplate::action_new, "missile")->id;
    // The rage skill and the action's skill are the same, which makes the action play as the
    // full-screen salvo. finalHp is left at 9000 for d0, so a caller that compares hit points
    // after the hit has to set it to 4000.
    battle.start.mutable_atkplayer()->mutable_tanklist(0)->set_rageskillid(skill);
    pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
    action.set_tankid("a0");
    action.set_skillid(skill);
    pb::BattleUnit& target = *action.add_targetlist();
    target.set_id("d0");
    target.set_hit(true);
    target.set_maxhp(9000);
    target.set_hp(4000);
    return battle;
}

// A salvo's missile dives on its target from behind it.
TEST_F(PlaybackTest, ASalvosMissileDivesInBehindItsTarget) {
    MadeUpBattle battle = salvoOnD0();
    frameTime = .05f;
    enter(battle);
    const auto diving = []() -> Node* {
        // The scene may not have come up when the first frames are looked at.
        TankLogic* unit = scene() ? scene()->findUnit("d0") : nullptr;
        if (!unit) return nullptr;
        for (const Ref<Node>& child : unit->getView().getChildren()) {
            // The dive is recognised by its picture, since other effects hang on the ship as well.
            // Hidden ones do not count.
            const auto* missile = dynamic_cast<const Sprite*>(child->findChild("Sprite_1"));
            if (dynamic_cast<EffectLayout*>(child.get()) && missile && child->isVisible() &&
                missile->getPictureName().starts_with("battle_daodan_new")) {
                return child.get();
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(runUntil([&] { return diving() != nullptr; }));
    const Node& dive = *diving();
    // A negative order draws it before the ship's own content. The draw order is checked too,
    // because another child could lie further back still.
    EXPECT_LT(dive.getZOrder(), 0);
    EXPECT_EQ(dive.getParent()->getChildrenInDrawOrder().front(), &dive);
}

// The dark lifts to its end after a salvo, though the skill has ended and the battle goes on.
TEST_F(PlaybackTest, TheDarkOfASalvoLiftsToItsEnd) {
    MadeUpBattle battle = salvoOnD0();
    frameTime = .02f;
    enter(battle);
    std::optional<int> opacityAtEnd;
    const Subscription ending = EventSystem::get().registerEventListener<event::Battle_Skill_End>([&opacityAtEnd] {
        const Node& mask = scene()->getMask();
        // Read within the event, at the very moment when the skill ends. An invisible mask counts
        // as 0.
        opacityAtEnd = mask.isVisible() ? mask.getOpacity() : 0;
    });
    ASSERT_TRUE(runUntil([&] { return opacityAtEnd.has_value(); }));
    // The dark has to be there still when the skill ends, or the test would say nothing about how
    // it lifts.
    EXPECT_GT(*opacityAtEnd, 0);
    int lowest = *opacityAtEnd;
    ASSERT_TRUE(runUntil([&] {
        const Node& mask = scene()->getMask();
        // The lowest value seen before the mask hides. A fade that is cut off would hide it at a
        // high value; one that runs to its end comes below 15 first.
        if (mask.isVisible()) lowest = std::min(lowest, mask.getOpacity());
        return !mask.isVisible();
    }));
    EXPECT_LT(lowest, 15);
}

TEST_F(PlaybackTest, EverySkillAnimationEndsWithOneReportFromEachTarget) {
    chooseSpeed(2);
    frameTime = .05f;
    // Each animation is played twice: as the attacker's rage skill, and as a normal skill on
    // several targets.
    for (const char* animation : {"gun", "torpedo", "plane", "missile"}) {
        for (const bool asRageSkill : {true, false}) {
            SCOPED_TRACE(fmt::format("{} {}", animation, asRageSkill));
            const int skill = SkillDataTemplate::firstWhere(&SkillDataTemplate::action_new, animation)->id;
            // Ten ships a side man all eight field slots, so that the skill can have eight
            // targets.
            MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 10, .actions = 0});
            battle.start.mutable_atkplayer()->mutable_tanklist(0)->set_rageskillid(asRageSkill ? skill : 0);
            pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
            action.set_tankid("a0");
            action.set_skillid(skill);
            for (int slot = 0; slot < 8; ++slot) {
                pb::BattleUnit& target = *action.add_targetlist();
                target.set_id(fmt::format("d{}", slot));
                // Slot 0 is missed and keeps 9000. Of the others, the even slots are sunk and the
                // odd ones are left with 100, so that misses, hits and sinkings report side by
                // side in one skill.
                target.set_hit(slot != 0);
                target.set_maxhp(9000);
                target.set_hp(battle.finalHp[target.id()] = slot == 0 ? 9000 : slot % 2 * 100);
                // A different buff for each target, from 121 in slot 0 up to 191 in slot 7, so
                // that the reports also have to come through the showing of buffs.
                target.add_bufflist()->set_id(121 + 10 * slot);
            }
            const Heard<event::Battle_Skill_End> skillEnds;
            const Heard<event::Battle_Play_Attack_End> reports;
            enter(battle);
            ASSERT_TRUE(playToEnd());
            EXPECT_EQ(skillEnds.size(), 1u);
            // One from each target, the missed one and the sunk ones included. Fewer would mean a
            // lost report, more a doubled one.
            EXPECT_EQ(reports.size(), 8u);
            expectHitPointsOf(battle);
            postEvent(event::Battle_Exit{});
        }
    }
}

// A right-side attacker turns its whole title, so that the characters come in from its side, and each character back.
TEST_F(PlaybackTest, ASkillsTitleTurnsForARightSideAttackerReadsTheRightWayAndLaysItsGlowingBackgroundAboveTheSea) {
    frameTime = .05f;
    std::string name;
    for (const std::string& entry : SkillDataTemplate::firstWhere(&SkillDataTemplate::action_new, "gun")->skillname) {
        // Joined as the picture names with a space after each, in the same form as the text read
        // off the title below.
        if (!entry.empty()) name += entry + ".png ";
    }
    for (const char side : {'a', 'd'}) {
        SCOPED_TRACE(side);
        const bool right = side == 'd';
        enter(skillOnTwo(side));
        ASSERT_TRUE(runUntil([] { return shownSkillTitle() != nullptr; }));
        ASSERT_EQ(scene()->findUnit(fmt::format("{}0", side))->isFlipped(), right);
        const Node& title = *shownSkillTitle();
        // The two nodes are mirrored for the right side. The characters on them are mirrored once
        // more, which cancels out, so that each reads the right way.
        EXPECT_EQ(title.findChild("Node_8")->getScaleX(), right ? -1 : 1);
        EXPECT_EQ(title.findChild("Panel_28")->getScaleX(), right ? -1 : 1);
        // Read from left to right, the characters spell the skill's name.
        std::vector<std::pair<float, std::string>> glyphs;
        for (int slot = 1; slot <= 4; ++slot) {
            for (const char* kind : {"word1_", "word2_"}) {
                const auto& glyph = dynamic_cast<const Sprite&>(*title.findChild(fmt::format("{}{}", kind, slot)));
                EXPECT_EQ(glyph.isFlippedX(), right) << kind << slot;
            }
            const auto& glyph = dynamic_cast<const Sprite&>(*title.findChild(fmt::format("word1_{}", slot)));
            if (!glyph.getPictureName().empty()) {
                // Empty slots are left out, as a name may be shorter than four characters. The
                // place on the screen counts here, since the mirrored title turns the order of the
                // slots round.
                glyphs.emplace_back(glyph.convertToWorldSpace({}).x, glyph.getPictureName());
            }
        }
        std::ranges::sort(glyphs);
        std::string read;
        for (const auto& [x, picture] : glyphs) read += picture + " ";
        // With a single character any order would pass.
        ASSERT_GE(glyphs.size(), 2u);
        EXPECT_EQ(read, name);
        for (const char* glowing : {"bg_bar", "electric_01"}) {
            EXPECT_EQ(dynamic_cast<const Sprite&>(*title.findChild(glowing)).getBlend(), kBlendAdditive) << glowing;
        }
        const EffectLayout* backdrop = nullptr;
        for (const Ref<Node>& piece : scene()->getView().findChild("node_bg")->getChildren()) {
            // The glowing background lies in the sea's own node, not in the title, and is found by
            // its type among the pictures there.
            if (auto* effect = dynamic_cast<const EffectLayout*>(piece.get())) backdrop = effect;
        }
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(backdrop->getZOrder(), 2);
        // The background is not mirrored with the title: its scale is 1 for both sides.
        EXPECT_EQ(backdrop->getScaleX(), 1);
        // Eight frames of .05, or .4 seconds, for the title to come in before the picture is
        // taken.
        for (int frames = 0; frames < 8; ++frames) step();
        screenshot(right ? "skill_title_right" : "skill_title_left");
        postEvent(event::Battle_Exit{});
    }
}

TEST_F(PlaybackTest, TheSkillOfAShipNoLongerOnTheSeaIsNotAnnounced) {
    // Takes the attacker's view out of the scene while the announcement is still being handed
    // round, so the ship is gone when its title would come up.
    const Subscription takingAway = EventSystem::get().registerEventListener<event::Battle_Skill_Play>(
        [](const event::Battle_Skill_Play& news) { news.skill->from->getView().removeFromParent(); });
    const Heard<event::Battle_Skill_Play> skills;
    const MadeUpBattle battle = skillOnTwo('a');
    enter(battle);
    ASSERT_TRUE(runUntil([&] { return !skills.empty(); }));
    // Half a second in which a title could still appear.
    for (int frames = 0; frames < 10; ++frames) step();
    EXPECT_EQ(shownSkillTitle(), nullptr);
    // Its attack still goes on, and the battle with it.
    ASSERT_TRUE(playToEnd());
    expectHitPointsOf(battle);
    postEvent(event::Battle_Exit{});
}

// The ship closes as its skill begins, while the multi-target title, the full-screen skill or its salvo plays for it,
// or once its salvo's missiles are aimed or the first has left: the skill ends, and the battle plays on to the
// record's end.
TEST_F(PlaybackTest, AShipThatClosesWhileItsSkillPlaysLeavesTheSkillAndTheBattleToPlayOn) {
    frameTime = .05f;
    // The first three close the ship when its skill is announced, the last two later in the salvo:
    // once its missiles are aimed, and once the first is fired.
    enum class Kind { MultiTarget, FullScreen, Salvo, SalvoAimed, SalvoLaunched };
    for (const Kind kind : {Kind::MultiTarget, Kind::FullScreen, Kind::Salvo, Kind::SalvoAimed, Kind::SalvoLaunched}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const bool salvo = kind != Kind::MultiTarget && kind != Kind::FullScreen;
        MadeUpBattle battle = salvo ? salvoOnD0() : skillOnTwo('a');
        // The helper leaves this at 9000, and here the target stays and takes its hit.
        if (salvo) battle.finalHp["d0"] = 4000;
        // The battle goes on for a while after the skill, which must have ended by then.
        for (int round = 0; round < 6; ++round) {
            pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
            action.set_tankid("d1");
            pb::BattleUnit& target = *action.add_targetlist();
            target.set_id("a1");
            target.set_hit(true);
            target.set_maxhp(9000);
            // The hit points go from 8000 down to 5500 in six rounds. Each round overwrites the
            // expectation, so the last one stands.
            target.set_hp(battle.finalHp["a1"] = 8000 - 500 * round);
        }
        const int skill = battle.info.roundlist(0).actionlist(0).skillid();
        // The same action becomes the full-screen skill once it matches the ship's rage skill.
        if (kind == Kind::FullScreen) battle.start.mutable_atkplayer()->mutable_tanklist(0)->set_rageskillid(skill);
        const Heard<event::Battle_Skill_Play> skills;
        const Heard<event::Battle_Bullet> aimed;
        const Heard<event::Battle_Skill_End> ended;
        enter(battle);
        const auto launched = [this] {
            // No event is used for the launch; the sound of the firing is what tells of it.
            return std::ranges::find(host.audio.played, ResConfig::AUDIO_BATTLE_SKILL_2_FIRE) !=
                   host.audio.played.end();
        };
        ASSERT_TRUE(runUntil([&] {
            if (kind == Kind::SalvoAimed) return !aimed.empty();
            if (kind == Kind::SalvoLaunched) return launched();
            return !skills.empty();
        }));
        // Closed in the middle of its own action, when the skill may still want to play on it.
        scene()->findUnit("a0")->closeAtOnce();
        ASSERT_TRUE(playToEnd());
        expectHitPointsOf(battle);
        EXPECT_FALSE(ended.empty()) << "the skill is over";
        postEvent(event::Battle_Exit{});
    }
}

// A ship that leaves the sea fires no more, and its targets are still shown what the record says of them: a ship that
// leaves before the shots that it fires or that are aimed at it, or a target that leaves as it shows its hit.
TEST_F(PlaybackTest, AShipThatHasLeftTheSeaFiresNoMoreAndTheRecordStillPlaysToItsEnd) {
    frameTime = .1f;
    const auto strikes = [](pb::BattleAction& action, const char* attacker, const char* target, int hp) {
        action.set_tankid(attacker);
        pb::BattleUnit& struck = *action.add_targetlist();
        struck.set_id(target);
        struck.set_hit(true);
        struck.set_maxhp(9000);
        // Kept in step with the hit points, from a full 9000: a ship left at 5000 has taken 4000.
        struck.set_damage(9000 - hp);
        struck.set_hp(hp);
    };
    // The attacker leaves, or one of its targets, once the scene has set the shots on their way, or a target once its
    // hit shows.
    const struct {
        std::string leaving;
        bool struck;
    } cases[] = {{"a0", false}, {"d1", false}, {"d0", true}};
    for (const auto& [leaving, struck] : cases) {
        SCOPED_TRACE(leaving);
        // Closes the battle of the case before, at the start, so that its scene can be looked at
        // to the end of its round.
        postEvent(event::Battle_Exit{});
        MadeUpBattle twoShots({.type = BATTLE_TYPE_ARENA, .shipsASide = 2, .actions = 0});
        pb::BattleAction& action = *twoShots.info.add_roundlist()->add_actionlist();
        strikes(action, "a0", "d0", twoShots.finalHp["d0"] = 5000);
        // Both shots belong to one action and one attacker, so the ship that leaves affects a
        // volley that is already under way.
        strikes(action, "a0", "d1", 3000);
        // A target that has left is shown nothing.
        if (leaving != "d1") twoShots.finalHp["d1"] = 3000;
        enter(twoShots);
        ASSERT_TRUE(runUntilEvent<event::Battle_Active_Tank>());
        if (struck) {
            // The hit points change when the hit shows, so this is the moment at which the target
            // leaves. The short names are captured anew because parts of a structured binding may
            // not be captured by a plain reference everywhere.
            ASSERT_TRUE(runUntil([&leaving = leaving] { return scene()->findUnit(leaving)->getHp() == 5000; }));
            scene()->findUnit(leaving)->closeAtOnce();
        }
        // In the other two cases the ship leaves when the attack is called, before its shots have
        // struck. For the struck target the listener does nothing.
        const Subscription closing =
            EventSystem::get().registerEventListener<event::Battle_Play_Attack>([&leaving = leaving, struck = struck] {
                if (!struck) scene()->findUnit(leaving)->closeAtOnce();
            });
        ASSERT_TRUE(playToEnd());
        expectHitPointsOf(twoShots);
    }
}

// Records that come after a battle has ended, one for each of the two signals that start a playback, do not play it
// again under its result.
TEST_F(PlaybackTest, RecordsHeardAfterABattlesEndDoNotPlayItAgain) {
    // With three ships a side, a0 stands alone on the field and a8 and a9 wait. The one action
    // sinks a0 and brings a8 in, so the battle ends on the arrival of a reserve.
    MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 3, .actions = 0});
    pb::BattleAction& sinking = *battle.info.add_roundlist()->add_actionlist();
    sinking.set_tankid("d0");
    pb::BattleUnit& sunk = *sinking.add_targetlist();
    sunk.set_id("a0");
    sunk.set_hit(true);
    sunk.set_maxhp(9000);
    sunk.set_damage(9000);
    sunk.set_hp(0);
    sinking.add_enemylist()->set_id("a8");
    enter(battle);
    ASSERT_TRUE(playToEnd());
    ASSERT_EQ(results.size(), 1u);

    pb::DseBattleInfo late;
    pb::BattleAction& firing = *late.mutable_info()->add_roundlist()->add_actionlist();
    // The reserve that has just come in is the one to fire, so the late record would be playable
    // if anything started it.
    firing.set_tankid("a8");
    pb::BattleUnit& struck = *firing.add_targetlist();
    struck.set_id("d0");
    struck.set_hit(true);
    struck.set_maxhp(9000);
    struck.set_hp(4000);
    // Made after the end, so these hear nothing of the battle itself.
    const Heard<event::Battle_Start_Anim> starts;
    const Heard<event::Battle_Play_Attack> attacks;
    server.push(late);
    // Pushed twice, so that there is still one left should the first be used up by one signal.
    server.push(late);
    for (int frames = 0; frames < 200; ++frames) step();
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(attacks.empty());
    EXPECT_EQ(results.size(), 1u);
    // The late record would have left d0 at 4000, so any other value shows that it was not
    // applied.
    EXPECT_NE(scene()->findUnit("d0")->getHp(), 4000);
    postEvent(event::Battle_Exit{});
}

TEST_F(PlaybackTest, ARecordThatMakesNoSenseStillPlaysToItsResult) {
    using Spoil = std::function<void(MadeUpBattle&, pb::BattleAction&)>;
    const std::vector<Spoil> spoils{
        [](auto& battle, auto&) { battle.start.mutable_defplayer()->mutable_tanklist(0)->set_tankid(-7); },
        [](auto& battle, auto&) { battle.start.clear_defplayer(); },
        [](auto& battle, auto&) { battle.info.Clear(); },
        [](auto& battle, auto&) {
            // More rounds than the wait has frames: at .1 a frame runUntil() gives up after some
            // 3000 steps. Empty rounds therefore cannot be given a frame each.
            for (int round = 0; round < 20000; ++round) battle.info.add_roundlist();
        },
        [](auto&, auto& action) { action.set_tankid("nobody"); },
        [](auto&, auto& action) { action.set_skillid(987654321); },
        [](auto&, auto& action) { action.clear_targetlist(); },
        [](auto&, auto& action) { action.mutable_targetlist(0)->set_id("nobody"); },
        [](auto&, auto& action) { action.mutable_targetlist(0)->set_id(action.tankid()); },
        [](auto&, auto& action) { *action.add_targetlist() = pb::BattleUnit(action.targetlist(0)); },
        [](auto&, auto& action) { action.add_enemylist()->set_id("nobody"); },
        [](auto&, auto& action) {
            // No full strength to divide by, and the largest numbers that the fields hold, where
            // adding or scaling would overflow.
            pb::BattleUnit& target = *action.mutable_targetlist(0);
            target.set_hit(true);
            target.set_maxhp(0);
            target.set_hp(INT_MAX);
            target.set_damage(INT_MAX);
        },
    };
    frameTime = .1f;
    for (const Spoil& spoil : spoils) {
        SCOPED_TRACE(results.size());
        // Three actions make sure that there is a first round with a first action for each entry
        // to spoil.
        MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 2, .actions = 3});
        spoil(battle, *battle.info.mutable_roundlist(0)->mutable_actionlist(0));
        enter(battle);
        ASSERT_TRUE(playToEnd());
        postEvent(event::Battle_Exit{});
    }
    // One result for each spoiled record: none got stuck, and none ended twice.
    EXPECT_EQ(results.size(), spoils.size());
}

TEST_F(PlaybackTest, BossesLieInWaitAndShowTheirHitPointsInThirds) {
    frameTime = .1f;
    for (const auto& [type, boss, figures] : {std::tuple{BATTLE_TYPE_WORLDBOSS, 330001, "4500/9000"},
                                              std::tuple{BATTLE_TYPE_GUILDBOSS, 330004, "4,500/9,000"}}) {
        MadeUpBattle battle({.type = type, .shipsASide = 1, .actions = 1});
        // The made-up ship is turned into the boss by its model. With one ship a side the first
        // action is a0's on d0, so the target below is the boss.
        battle.start.mutable_defplayer()->mutable_tanklist(0)->set_tankid(boss);
        pb::BattleUnit& target = *battle.info.mutable_roundlist(0)->mutable_actionlist(0)->mutable_targetlist(0);
        // The seed may have drawn a miss, so the hit is set by hand.
        target.set_hit(true);
        target.set_hp(4500);
        enter(battle);
        // A full bar is three thirds of 3000 each. At 4500 the boss is in the second one, which is
        // what the count shows after the hit.
        EXPECT_EQ(textOf("Text_6"), "×3");
        if (type == BATTLE_TYPE_GUILDBOSS) {
            // It does not flinch, but it does redden.
            ASSERT_TRUE(runUntilEvent<event::Battle_Play_Attack>());
            TankLogic& bossUnit = *scene()->findUnit(target.id());
            EXPECT_TRUE(runUntil([&bossUnit] { return bossUnit.node("tank").getColor().g < 100; }));
        }
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(textOf("Text_6"), "×2");
        // The two bosses write their figures differently: one plainly, the other with commas
        // between the thousands.
        EXPECT_EQ(textOf("Text_boss_hp"), figures);
        postEvent(event::Battle_Exit{});
    }
}

// The world boss faces the player under its event's emblem, which stands a little out of its place.
TEST_F(PlaybackTest, TheWorldBossShowsItsEventsEmblemForItsPortrait) {
    // The last entry is the ordinary case to compare with: head 23 is the one that a made-up
    // defender has.
    for (const auto& [type, picture, scale] :
         {std::tuple{BATTLE_TYPE_WORLDBOSS, std::string("limit_activity_icon_304_up.png"), 1.2f},
          std::tuple{BATTLE_TYPE_GUILDBOSS, GuildBossManager::get().getGuildBossheadImg().image, 1.f},
          std::tuple{BATTLE_TYPE_ARENA, IconInfo::getHeadImage(23), 1.f}}) {
        SCOPED_TRACE(type);
        enter(MadeUpBattle({.type = type, .shipsASide = 1, .actions = 0}));
        const auto* portrait = dynamic_cast<Sprite*>(findShown("img_head_npc"));
        ASSERT_NE(portrait, nullptr);
        // The emblem is a picture in place of a head, and is drawn larger by its scale of 1.2; the
        // other two keep their size.
        EXPECT_EQ(portrait->getPictureName(), picture);
        EXPECT_EQ(portrait->getScaleX(), scale);
        postEvent(event::Battle_Exit{});
    }
}

// The design places each side's wake on its own; the marker of the acting ship rides on the hull's own point for it,
// and a boss's on a height of its own.
TEST_F(PlaybackTest, WakesMarkersAndBossBadgesStandWhereTheShipsDesignPutsThem) {
    frameTime = .1f;
    MadeUpBattle duel({.type = BATTLE_TYPE_ARENA, .shipsASide = 1, .actions = 0});
    enter(duel);
    for (const char* id : {"a0", "d0"}) {
        SCOPED_TRACE(id);
        TankLogic& unit = *scene()->findUnit(id);
        const ModelPoints points = *findModelPoints(unit.getModelId());
        // The right side has a placement of its own in the design and is not just the left one
        // mirrored.
        const SprayPlacement& wake = unit.isFlipped() ? points.wakeOnRight : points.wakeOnLeft;
        const Node& trail = unit.node("spray_trail");
        EXPECT_EQ(trail.getPosition(), wake.position);
        EXPECT_FLOAT_EQ(trail.getScaleX(), wake.scaleX);
        EXPECT_FLOAT_EQ(trail.getRotation(), wake.rotation);
        // The marker has to stand exactly on this bone of the hull, wherever the model puts it.
        const Bone* markerBone = dynamic_cast<Armature&>(unit.node("tank")).getBone("active_pos");
        ASSERT_NE(markerBone, nullptr);
        EXPECT_EQ(unit.node("active_sprite").getPosition(), markerBone->getPosition());
    }
    postEvent(event::Battle_Exit{});

    struct Boss {
        BATTLE_TYPE type;
        int tankid;
        int buff;
        float badge;
        float bar;
        float markerHeight;
    };
    GuildBossManager::get().init();
    // Two of the guild boss's buffs lift its marker: 521 and 523 from 40 to 50, while 522 leaves
    // it where it stands without a buff. The sizes of the badge and the bar depend on the kind of
    // boss alone.
    for (const Boss& boss :
         {Boss{BATTLE_TYPE_WORLDBOSS, 330001, 0, 1.6f, 1, 25}, Boss{BATTLE_TYPE_GUILDBOSS, 330004, 0, 1.28f, .9f, 40},
          Boss{BATTLE_TYPE_GUILDBOSS, 330004, 522, 1.28f, .9f, 40},
          Boss{BATTLE_TYPE_GUILDBOSS, 330004, 521, 1.28f, .9f, 50},
          Boss{BATTLE_TYPE_GUILDBOSS, 330004, 523, 1.28f, .9f, 50}}) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(boss.type), boss.buff));
        // The buff comes from the guild boss's status and not from the battle's record, so it is
        // pushed before the battle is entered.
        server.push<pb::DseGuildBossStatus>(fmt::format("status: 1 index: 1 buffid: {}", boss.buff));
        MadeUpBattle battle({.type = boss.type, .shipsASide = 1, .actions = 0});
        battle.start.mutable_defplayer()->mutable_tanklist(0)->set_tankid(boss.tankid);
        enter(battle);
        TankLogic& unit = *scene()->findUnit("d0");
        EXPECT_FLOAT_EQ(unit.node("img_type").getScaleX(), boss.badge);
        const Node* figures = unit.node("node_title").findChild("Text_boss_hp");
        ASSERT_NE(figures, nullptr);
        // The figures lie on the bar, so their parent's scale is the bar's.
        EXPECT_FLOAT_EQ(figures->getParent()->getScaleX(), boss.bar);
        EXPECT_FLOAT_EQ(unit.node("active_sprite").getPosition().y, boss.markerHeight);
        EXPECT_FLOAT_EQ(unit.node("active_sprite").getScaleX(), 1.25f);
        postEvent(event::Battle_Exit{});
    }
}

// The figures of the nearer rows rise higher, and stand off towards the bow by the ship's size.
TEST_F(PlaybackTest, AHitsFiguresRiseOverTheirSlotByItsRowAndStandOffTowardsTheBow) {
    // By row, the nearest first. Four slots make up one file, so slots 1 and 5 share the 140, and
    // slots 4 and 8 the 112.
    constexpr float kRise[] = {140, 126, 119, 112};
    const auto expectPlaced = [](int side, int slot, float spread) {
        SCOPED_TRACE(fmt::format("tank_{}_{}", side, slot));
        const Node& ship = scene()->node(fmt::format("tank_{}_{}", side, slot));
        // The texts of both sides lie in one list, eight for each: slot 1 of side 1 is child 0,
        // and slot 1 of side 2 is child 8.
        const Node& text = *scene()->node("mask_text").getChildren().at((side - 1) * 8 + slot - 1);
        // The text and the ship hang on different parents, so both are taken to the screen before
        // they are compared.
        const Vec2 offset = text.getParent()->convertToWorldSpace(text.getPosition()) -
                            ship.getParent()->convertToWorldSpace(ship.getPosition());
        EXPECT_NEAR(offset.y, kRise[(slot - 1) % 4], .01);
        // The slot's scale carries its size as well as its direction, so the one formula serves
        // both sides.
        EXPECT_NEAR(offset.x, 100 * ship.getScaleX() * spread, .01);
    };

    enter(MadeUpBattle({.type = BATTLE_TYPE_ARENA, .shipsASide = 10, .actions = 0}));
    for (int side = 1; side <= 2; ++side) {
        for (int slot = 1; slot <= 8; ++slot) expectPlaced(side, slot, 1);
    }
    postEvent(event::Battle_Exit{});

    GuildBossManager::get().init();
    server.push<pb::DseGuildBossStatus>("status: 1 index: 1");
    MadeUpBattle boss({.type = BATTLE_TYPE_GUILDBOSS, .shipsASide = 1, .actions = 0});
    boss.start.mutable_defplayer()->mutable_tanklist(0)->set_tankid(330004);
    enter(boss);
    // In a battle with the guild boss the player's figures stand off 1.2 times as far as usual.
    expectPlaced(1, 1, 1.2f);
    // The boss's own figures rise from the third slot of its side.
    const Node& third = scene()->node("tank_2_3");
    // Child 8 is the text of the boss's own slot, 2_1, though it is measured from slot 2_3 here.
    const Node& text = *scene()->node("mask_text").getChildren().at(8);
    const Vec2 offset = text.getParent()->convertToWorldSpace(text.getPosition()) -
                        third.getParent()->convertToWorldSpace(third.getPosition());
    EXPECT_NEAR(offset.y, kRise[0], .01);
    // The size comes from the boss's slot by its height scale, and the sign is written out for the
    // side that faces left.
    EXPECT_NEAR(offset.x, -100 * scene()->node("tank_2_1").getScaleY() * 1.2f, .01);
}

TEST_F(PlaybackTest, TheSpeedButtonFollowsThePlayersLevelAndIsRemembered) {
    enter(MadeUpBattle({.actions = 20}));
    ASSERT_TRUE(runUntilEvent<event::Battle_Hide_Icon>());
    // Each pair is the level at a tap and the pace after it. At 4 the tap changes nothing; from 5
    // on there is the second speed. At 24 the next tap falls back to the first, and from 25 on it
    // goes on to the third.
    const std::vector<std::pair<int, float>> taps{{4, 1.2f}, {5, 1.5f}, {24, 1.2f}, {25, 1.5f}, {25, 1.8f}};
    for (const auto& [level, scale] : taps) {
        PlayerData::get().level = level;
        tap("btn_speed");
        EXPECT_EQ(Director::get().getTimeScale(), scale) << level;
    }
    postEvent(event::Battle_Exit{});
    // Leaving the battle brings back the pace of the first speed, but the saved step stays at 2,
    // the third speed, for the next battle.
    EXPECT_EQ(Director::get().getTimeScale(), 1.2f);
    EXPECT_EQ(UserDefaultHelper::get().getInteger(UserDefaultHelper::KEY::BATTLE_SPEED), 2);
}

// At the third speed the last round is followed by three seconds of the faster clock; the game goes on at the first
// speed's pace, and so does the next battle's opening.
TEST_F(PlaybackTest, TheEndOfABattleWaitsByItsSpeedAndLeavesTheFirstSpeedsPace) {
    chooseSpeed(2);
    const MadeUpBattle noRounds({.type = BATTLE_TYPE_ARENA, .actions = 0});
    // The very first opening runs at the plain pace of 1, the second at the 1.2 that the first
    // battle has left behind.
    for (const float openingScale : {1.f, 1.2f}) {
        enter(noRounds);
        ASSERT_TRUE(runUntilEvent<event::Battle_Start_Anim>());
        EXPECT_EQ(Director::get().getTimeScale(), openingScale);
        ASSERT_TRUE(runUntilEvent<event::Battle_Hide_Icon>());
        EXPECT_EQ(Director::get().getTimeScale(), 1.8f);
        const double start = clock.now();
        ASSERT_TRUE(playToEnd());
        // Three seconds and a hundredth of game time pass 1.8 times as fast, which makes about
        // 1.67 seconds on the clock, give or take two frames.
        EXPECT_NEAR(clock.now() - start, (.01 + 3) / 1.8, 2 * frameTime);
        EXPECT_EQ(Director::get().getTimeScale(), 1.2f);
        // The counter starts at 1 even though the record has no rounds.
        EXPECT_TRUE(shows("回合 1/"));
        postEvent(event::Battle_Exit{});
    }
}

TEST_F(PlaybackTest, SkippingIsGatedByBattleTypeLevelAndStars) {
    struct Case {
        int type;
        int level;
        int vip;
        int stars;
        bool skips;
    };
    frameTime = .1f;
    // Cases in pairs around each limit: a stage with two stars is refused even at level 59 but
    // allowed with three at level 6, type 6 opens between levels 34 and 35, and type 5 is still
    // shut at 44 with vip 3.
    for (const Case& one :
         {Case{1, 59, 0, 2, false}, Case{1, 6, 0, 3, true}, Case{2, 20, 1, 0, true}, Case{6, 34, 2, 0, false},
          Case{6, 35, 0, 0, true}, Case{5, 44, 3, 0, false}, Case{4, 10, 0, 0, true}}) {
        SCOPED_TRACE(fmt::format("type {} level {}", one.type, one.level));
        PlayerData::get().level = one.level;
        PlayerData::get().viplevel = one.vip;
        results.clear();
        enter(MadeUpBattle({.type = one.type, .actions = 4}));
        postEvent(event::Battle_Skip_Show{one.stars});
        // The button shows in the refused cases too, so whether the battle skips is seen by
        // tapping it.
        ASSERT_TRUE(runUntil([this] { return findShown("button_skip") != nullptr; }));
        tap("button_skip");
        // A second tap on a battle that has been skipped must not bring a second result.
        tap("button_skip");
        // Long enough for a skipped battle to give its result, and too short for one that plays
        // on.
        advance(.2);
        EXPECT_EQ(results.size(), one.skips ? 1u : 0u);
        postEvent(event::Battle_Exit{});
    }
}

TEST_F(PlaybackTest, AFullBattleStaysWithinItsDrawCalls) {
    frameTime = .1f;
    enter(MadeUpBattle({.type = BATTLE_TYPE_ARENA, .shipsASide = 10, .actions = 10}));
    DrawList list;
    std::size_t most = 0;
    ASSERT_TRUE(runUntil([&] {
        // Each frame of the whole battle is recorded and the busiest one counts, since effects
        // come and go within a few frames.
        list.recordScene();
        most = std::max(most, list.batches().size());
        return !results.empty();
    }));
    EXPECT_LT(most, 80u);
}

TEST_F(PlaybackTest, AStillShipReportsItsHitAndBecomesTheWreckOfItsType) {
    const auto ship = make<ShipNodeLogic>(60300, ShipType::Destroyer, ShipNodeLogic::Role::Attacker);
    ship->openView(&SceneHelper::get().getLayer(BATTLE_LYAER));
    EXPECT_EQ(ship->getHitPos(SkillAttackKind::Torpedo), Vec2(97, 31));
    int calls = 0;
    ship->playAttack(SkillAttackKind::Missile);
    // This one call accounts for both counts checked below: a torpedo's hit on a still ship
    // reports twice. The attack and the miss take no callback.
    ship->playHit(SkillAttackKind::Torpedo, [&calls] { ++calls; });
    ship->playMiss();
    ship->showHurt(3);
    EXPECT_TRUE(ship->isHurt());
    // Stage 3 marks the ship as hurt but has no effect to show, while stage 2 has one.
    EXPECT_EQ(ship->curHurt(), nullptr);
    ship->showHurt(2);
    EXPECT_NE(ship->curHurt(), nullptr);
    advance(2);
    EXPECT_EQ(calls, 2);
    ship->shipDeadBomb([&calls] { ++calls; });
    advance(.6);
    EXPECT_EQ(calls, 3);
    // The wreck follows the type given at the start: a destroyer becomes wreck_dd, and its hull is
    // no longer shown.
    EXPECT_NE(findShown("wreck_dd"), nullptr);
    EXPECT_EQ(findShown("ship"), nullptr);
}

// A torpedo strikes a still ship with its own splash and an explosion where the last shell or bomb struck.
TEST_F(PlaybackTest, AStillShipsTorpedoExplosionStandsWhereTheLastShellOrBombStruck) {
    const auto ship = make<ShipNodeLogic>(60300, ShipType::Destroyer, ShipNodeLogic::Role::Defender);
    ship->openView(&SceneHelper::get().getLayer(BATTLE_LYAER));
    const auto shownEffects = [&ship] {
        std::vector<std::pair<Vec2, float>> shown;
        for (const Ref<Node>& child : ship->getView().getChildren()) {
            if (dynamic_cast<EffectLayout*>(child.get()) && child->isVisible()) {
                shown.emplace_back(child->getPosition(), child->getScaleX());
            }
        }
        // Ordered by their place from left to right, so that the lists below do not depend on the
        // order in which the effects were added.
        std::ranges::sort(shown, [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        return shown;
    };
    using Shown = std::vector<std::pair<Vec2, float>>;
    // Before any other hit, at the hit point; the splash at the waterline.
    ship->playHit(SkillAttackKind::Torpedo, [] {});
    // The effect at (97, 31) is the same in both checks. The other one starts at (6, 43) in its
    // plain size, and after the bomb stands at (-14, 13) with a scale of 1.2.
    EXPECT_EQ(shownEffects(), (Shown{{{6, 43}, 1}, {{97, 31}, 1.2f}}));
    // The effects of one hit have to be over before the next, or they would turn up in its list.
    advance(2);
    ship->playHit(SkillAttackKind::Bombing, [] {});
    advance(2);
    ship->playHit(SkillAttackKind::Torpedo, [] {});
    EXPECT_EQ(shownEffects(), (Shown{{{-14, 13}, 1.2f}, {{97, 31}, 1.2f}}));
}

// The explosion of a hit that sinks its ship vanishes as it reports, well before its end, and the death takes over.
TEST_F(PlaybackTest, AHitThatSinksItsShipIsCutShortWhenItReports) {
    using Kind = TankEffectLogic::Kind;
    struct Case {
        Kind kind;
        bool fatal;
        /// When it has reported, or else after a second.
        double reportsAt;
        bool shownThen;
    };
    // A fatal hit reports early, at .2 seconds for the gun, where one that is survived takes .53.
    // The negative times stand for the salvo, which gives no report of its own within the second.
    for (const auto& [kind, fatal, reportsAt, shownThen] : std::vector<Case>{{Kind::Gun, true, .2, false},
                                                                             {Kind::Torpedo, true, .17, false},
                                                                             {Kind::Gun, false, .53, true},
                                                                             {Kind::MissileSkill, true, -1, false},
                                                                             {Kind::MissileSkill, false, -1, true}}) {
        SCOPED_TRACE(fmt::format("kind {} fatal {}", static_cast<int>(kind), fatal));
        auto& effects = SceneHelper::get().getLayer(BATTLE_LYAER).add<TankEffectLogic>();
        double time = 0;
        std::optional<double> reported;
        bool shown = false;
        effects.playHit(kind, fatal, [&] {
            reported = time;
            // Noted within the report itself: a fatal explosion must be hidden by then, not a
            // frame later.
            shown = effects.getChildren().front()->isVisible();
        });
        // Ends at the report, or after one second without one.
        for (; time < 1 && !reported; time += kFrame) nextFrame();
        if (reportsAt < 0) {
            EXPECT_FALSE(reported);
            shown = effects.getChildren().front()->isVisible();
        } else {
            ASSERT_TRUE(reported);
            EXPECT_NEAR(*reported, reportsAt, .03);
        }
        EXPECT_EQ(shown, shownThen);
        // The effects lie on a shared layer, so each case clears its own away.
        effects.removeFromParent();
    }
}

TEST_F(PlaybackTest, AStormsBoltStandsAtFullStrengthWhileTheSkyFlashesAndGoesWithIt) {
    Node& sky = SceneHelper::get().getLayer(BATTLE_LYAER).add<Node>();
    // With a single kind on offer the random choice can only be the storm.
    WeatherSystem::get().randomWeather(sky, {WeatherSystem::STORMRAIN}, false);
    const Node& bolt = sky.child("thunder");
    const auto lit = [&bolt] { return bolt.isVisible() && bolt.getOpacity() > 0; };
    EXPECT_FALSE(lit());
    double time = 0;
    // The bolt comes at a random time, so up to 16 seconds are waited; one that comes before 5 is
    // too early.
    for (; time < 16 && !lit(); time += kFrame) nextFrame();
    ASSERT_TRUE(lit());
    EXPECT_GE(time, 5);
    advance(.1);
    // A tenth of a second later it must still stand at full strength and not be fading. It then
    // has to be gone within one more second.
    EXPECT_TRUE(lit());
    EXPECT_EQ(bolt.getOpacity(), 255);
    for (time = 0; time < 1 && lit(); time += kFrame) nextFrame();
    EXPECT_FALSE(lit());
    // The weather system outlives the test's nodes, so the storm is ended by hand.
    WeatherSystem::get().clear();
}

TEST_F(PlaybackTest, AModelToLookAtFloatsWithoutItsTitle) {
    const auto model = make<TankLogic>(42200);
    model->openView(&SceneHelper::get().getLayer(BATTLE_LYAER));
    // Sets the ship afloat without a battle. The wake has to show, the title with the hit points
    // must not.
    postEvent(event::Battle_Start_Anim{});
    advance(1);
    EXPECT_NE(findShown("spray_trail"), nullptr);
    EXPECT_EQ(findShown("hp_bar"), nullptr);
}

TEST_F(PlaybackTest, AReserveStepGoesOnOnceWhenItsShipsHaveArrived) {
    frameTime = .1f;
    // Four ships a side are two on the field and two in reserve, and up to 40 actions let ships be
    // sunk and replaced.
    const MadeUpBattle battle({.seed = 3, .type = BATTLE_TYPE_ARENA, .shipsASide = 4, .actions = 40});
    int reserveSteps = 0;
    for (const pb::BattleRound& round : battle.info.roundlist()) {
        // An action with an enemy list is one after which reserves come in, whether one ship or
        // two, so it counts as a single step.
        reserveSteps += static_cast<int>(std::ranges::count_if(
            round.actionlist(), [](const pb::BattleAction& action) { return action.enemylist_size() > 0; }));
    }
    // Makes sure that this seed does bring reserves in; otherwise the test would check nothing.
    ASSERT_GT(reserveSteps, 0);

    const Heard<event::Tank_Resever_Up_End> arrivals;
    const Heard<event::Battle_Resever_Up_All_End> stepsDone;
    enter(battle);
    ASSERT_TRUE(runUntil([&] { return !stepsDone.empty(); }));
    ASSERT_FALSE(arrivals.empty());
    // A late arrival, or a reserve told twice to sail in, must not start a second action beside the next one.
    postEvent(event::Tank_Resever_Up_End{});
    // Three frames for the extra arrival to do harm. The finished step must not be reported again.
    for (int frames = 0; frames < 3; ++frames) step();
    EXPECT_EQ(stepsDone.size(), 1u);

    ASSERT_TRUE(playToEnd());
    // As many steps as the record has, so none was lost and none done twice after the extra
    // arrival.
    EXPECT_EQ(static_cast<int>(stepsDone.size()), reserveSteps);
    expectHitPointsOf(battle);
}

// The reserves that came in leave with the battle's end; the ships that opened it stay under the result.
TEST_F(PlaybackTest, TheReservesThatCameInLeaveWhenTheBattleEnds) {
    frameTime = .1f;
    const MadeUpBattle battle({.seed = 3, .type = BATTLE_TYPE_ARENA, .shipsASide = 4, .actions = 40});
    enter(battle);
    ASSERT_TRUE(playToEnd());
    int afloat = 0;
    for (const pb::BattlePlayer* side : {&battle.start.atkplayer(), &battle.start.defplayer()}) {
        for (int index = 0; index < side->tanklist_size(); ++index) {
            const std::string& id = side->tanklist(index).id();
            TankLogic* unit = scene()->findUnit(id);
            // Passes over reserves that were not called, empty slots and sunk ships. The unit is
            // looked for first, since at() would throw for an id that did not come onto the field.
            if (!unit || battle.finalHp.at(id) <= 0) continue;
            const bool shown = unit->isOpen() && unit->isVisible();
            // The list's first eight places are the field and the rest the reserves, so the index
            // alone says who must still be there.
            EXPECT_EQ(shown, index < kFieldSlots) << id;
            if (index >= kFieldSlots) ++afloat;
        }
    }
    // At least one reserve has to have survived, or its leaving was not tested.
    ASSERT_GT(afloat, 0);
}

// A sunk ship leaves its slot to the reserve as soon as it has gone down, without lingering.
TEST_F(PlaybackTest, ASunkShipMakesWayForItsReserveAtOnce) {
    frameTime = .05f;
    const MadeUpBattle battle({.seed = 3, .type = BATTLE_TYPE_ARENA, .shipsASide = 4, .actions = 40});
    const Heard<event::Battle_Resever_Up_All_End> stepsDone;
    enter(battle);
    ASSERT_TRUE(runUntilEvent<event::Battle_Resever_Up>());
    std::vector<TankLogic*> sunk;
    for (const pb::BattlePlayer* side : {&battle.start.atkplayer(), &battle.start.defplayer()}) {
        for (const pb::BattleTank& ship : side->tanklist()) {
            // Empty slots have the id "0", for which no unit is found.
            if (TankLogic* unit = scene()->findUnit(ship.id()); unit && unit->isDead()) sunk.push_back(unit);
        }
    }
    ASSERT_FALSE(sunk.empty());
    ASSERT_TRUE(runUntil([&] {
        // Watched on each frame until the step is done: a sunk ship may stand in full or be gone,
        // but must not be seen half faded.
        for (TankLogic* unit : sunk) EXPECT_FALSE(unit->isVisible() && unit->getView().getOpacity() < 255);
        return !stepsDone.empty();
    }));
    // One hidden ship is enough: a side without reserves left keeps its wreck in place.
    EXPECT_TRUE(std::ranges::any_of(sunk, [](TankLogic* unit) { return !unit->isVisible(); }));
}

// The reserve sails in from afar: the ship whose slot it takes goes at once, but its explosion burns out first.
TEST_F(PlaybackTest, AReserveLetsTheExplosionOfTheShipWhoseSlotItTakesBurnOut) {
    frameTime = .05f;
    // One ship a side on the field and two in reserve. The single action sinks d0 and sends d8
    // into its slot.
    MadeUpBattle battle({.type = BATTLE_TYPE_ARENA, .shipsASide = 3, .actions = 0});
    pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
    action.set_tankid("a0");
    action.set_skillid(battle.start.atkplayer().tanklist(0).skillid());
    pb::BattleUnit& target = *action.add_targetlist();
    target.set_id("d0");
    target.set_hit(true);
    target.set_maxhp(9000);
    target.set_damage(9000);
    target.set_hp(0);
    action.add_enemylist()->set_id("d8");
    enter(battle);
    ASSERT_TRUE(runUntilEvent<event::Battle_Resever_Up>());
    TankLogic* sunk = scene()->findUnit("d0");
    ASSERT_NE(sunk, nullptr);
    const auto exploding = [sunk] {
        // The explosion counts as burning while any part of it is visible, and the ship's view has
        // to be visible too, since hiding that hides the explosion with it.
        for (const Ref<Node>& effect : sunk->node("effectNode").getChildren().front()->getChildren()) {
            if (effect->isVisible()) return sunk->isVisible();
        }
        return false;
    };
    ASSERT_TRUE(exploding());

    advance(1);
    EXPECT_TRUE(exploding());
    // After one second the ship itself has gone, though its view stays for the explosion's sake.
    // Two seconds later the view is hidden as well.
    EXPECT_FALSE(sunk->node("tankNode").isVisible() && sunk->node("other_all").isVisible());
    advance(2);
    EXPECT_FALSE(sunk->isVisible());
    EXPECT_TRUE(playToEnd());
}

TEST_F(PlaybackTest, TheReserveBannerRunsAlongTheFootOfTheSea) {
    frameTime = .05f;
    const MadeUpBattle battle({.seed = 3, .type = BATTLE_TYPE_ARENA, .shipsASide = 4, .actions = 40});
    const Heard<event::Tank_Resever_Up> arrivals;
    enter(battle);
    ASSERT_TRUE(runUntil([&] { return !arrivals.empty(); }));
    // Half a second in, so that the banner has arrived and has not yet left.
    advance(.5);
    screenshot("battle_reserve_banner");
    const Node* words = findShown("替补战舰 加入战斗");
    ASSERT_NE(words, nullptr);
    // The ribbon is the first child beside the words, as it is drawn beneath them. Its box is
    // taken on the screen, where its foot and its middle are checked.
    const Rect ribbon = words->getParent()->getChildren().front()->getWorldBox();
    EXPECT_NEAR(ribbon.y, 75.1, 1);
    EXPECT_NEAR(ribbon.center().x, winSize().width / 2, 1);
}

TEST_F(PlaybackTest, ReserveBadgesAreHeldBackAgainstTheBattlesSpeed) {
    const Ref<ReserveBadge> badges[]{make<BattleReserveBar>(), make<BattleReserveIcon>()};
    for (const auto& badge : badges) {
        badge->openView(&SceneHelper::get().getLayer(BATTLE_LYAER));
        badge->hide();
        // Set between hiding and showing. The badge has to slow its own animation against this,
        // and after half a second be near frame 16 all the same.
        postEvent(event::Battle_Speed_Set{3});
        badge->playShowAnim();
        advance(.5);
        EXPECT_TRUE(badge->getView().isVisible());
        EXPECT_NEAR(badge->timeline().getCurrentFrame(), 16, 2);
        badge->closeView();
    }
}

// The last buff that a hit leaves names itself over the ship before the damage and starts its sign when it seals or
// forbids rage or paralyses the ship; rage raised or lowered shows the damage at once and starts no sign.
TEST_F(PlaybackTest, AHitNamesTheBuffThatItLeavesOverTheShipOnlyWhenItHoldsTheShipBack) {
    frameTime = .05f;
    // A std::function because it calls itself. It goes down from a node and stops at one that is
    // hidden or fully transparent, so a name found is one that can be seen.
    const std::function<bool(const Node&, std::string_view)> shows = [&](const Node& node, std::string_view name) {
        if (!node.isVisible() || node.getOpacity() == 0) return false;
        if (node.getName() == name) return true;
        return std::ranges::any_of(node.getChildren(), [&](const Ref<Node>& child) { return shows(*child, name); });
    };
    struct Case {
        int buffId;
        const char* word;
        bool named;
    };
    // The first two raise or lower rage and must stay unnamed; the last two hold the ship back.
    for (const Case& c : {Case{131, "buff_1", false}, Case{150, "buff_2", false}, Case{151, "buff_3", true},
                          Case{175, "buff_5", true}}) {
        SCOPED_TRACE(c.buffId);
        MadeUpBattle battle = skillOnTwo('a');
        // Given to the first of the two targets alone, so d1 shows whether a sign turns up where
        // it should not.
        battle.info.mutable_roundlist(0)->mutable_actionlist(0)->mutable_targetlist(0)->add_bufflist()->set_id(
            c.buffId);
        enter(battle);
        const Node& field = scene()->getView();
        const Node& target = scene()->findUnit("d0")->getView();
        if (c.named) {
            // The word appears on the field and the sign on the ship, and both must be there at
            // the same time.
            ASSERT_TRUE(runUntil([&] { return shows(field, c.word); }));
            EXPECT_TRUE(shows(target, "sign"));
            EXPECT_FALSE(shows(scene()->findUnit("d1")->getView(), "sign"));
            ASSERT_TRUE(playToEnd());
        } else {
            bool ended = false;
            bool named = false;
            const Subscription listening =
                EventSystem::get().registerEventListener<event::Battle_End>([&ended] { ended = true; });
            ASSERT_TRUE(runUntil([&] {
                // Kept once it is true: a word that shows for just a few frames must not be missed
                // at the end of the battle.
                named = named || shows(field, c.word) || shows(target, "sign");
                return ended;
            }));
            EXPECT_FALSE(named);
        }
        postEvent(event::Battle_Exit{});
    }
}

// A salvo's target closes while the salvo plays for it: once the skill is announced, before its missile is aimed, alone
// or beside another target, once its missile is aimed, once the first has left, while it dives, or once its hit shows.
// The missile strikes without diving, or without ending its dive, the salvo ends and its dark lifts, and the battle
// plays on to the record's end.
TEST_F(PlaybackTest, ASalvoWhoseTargetClosesBeneathItEnds) {
    frameTime = .05f;
    // Beside: the salvo is on d1 as well, which stays and has its missile.
    enum class When { Announced, AnnouncedBeside, Aimed, Launched, Diving, Struck };
    // In the order in which the salvo goes on, so each case closes the target a stage later.
    for (const When when :
         {When::Announced, When::AnnouncedBeside, When::Aimed, When::Launched, When::Diving, When::Struck}) {
        SCOPED_TRACE(static_cast<int>(when));
        // The target has left the sea with its hit, or as it shows it; the rest of the record still shows on those
        // that stay.
        MadeUpBattle battle = salvoOnD0();
        // In the other cases the target leaves before its hit shows, so it is still expected at
        // its full 9000.
        if (when == When::Struck) battle.finalHp["d0"] = 4000;
        if (when == When::AnnouncedBeside) {
            pb::BattleUnit& beside = *battle.info.mutable_roundlist(0)->mutable_actionlist(0)->add_targetlist();
            beside.set_id("d1");
            beside.set_hit(true);
            beside.set_maxhp(9000);
            // The second target stays to the end and must be shown its hit, though the first has
            // gone.
            beside.set_hp(battle.finalHp["d1"] = 6000);
        }
        for (int round = 0; round < 6; ++round) {
            pb::BattleAction& action = *battle.info.add_roundlist()->add_actionlist();
            action.set_tankid("d1");
            pb::BattleUnit& target = *action.add_targetlist();
            target.set_id("a1");
            target.set_hit(true);
            target.set_maxhp(9000);
            // d1 brings a1 down from 8000 to 5500 in six more rounds, so a battle that stops with
            // the salvo would be seen by a1's hit points.
            target.set_hp(battle.finalHp["a1"] = 8000 - 500 * round);
        }
        const Heard<event::Battle_Bullet> aimed;
        const Heard<event::Battle_Skill_End> ended;
        const Heard<event::Battle_Skill_Play> announced;
        // The launch and the dive are told by their sounds, and those of the case before would
        // make the wait below end at once.
        host.audio.played.clear();
        enter(battle);
        const auto played = [this](const std::string& sound) {
            return std::ranges::find(host.audio.played, sound) != host.audio.played.end();
        };
        ASSERT_TRUE(runUntil([&] {
            if (when == When::Announced || when == When::AnnouncedBeside) return !announced.empty();
            if (when == When::Aimed) return !aimed.empty();
            if (when == When::Launched) return played(ResConfig::AUDIO_BATTLE_SKILL_2_FIRE);
            if (when == When::Diving) return played(ResConfig::AUDIO_BATTLE_SKILL_2_BOOM);
            return scene()->findUnit("d0")->getHp() == 4000;
        }));
        // From here on the salvo has a target without a place on the sea. The checks below follow
        // the order in which things end: the skill, the dark and then the battle.
        scene()->findUnit("d0")->closeAtOnce();
        ASSERT_TRUE(runUntil([&] { return !ended.empty(); })) << "the skill is over";
        ASSERT_TRUE(runUntil([] { return !scene()->getMask().isVisible(); })) << "the dark lifts";
        ASSERT_TRUE(playToEnd());
        expectHitPointsOf(battle);
        postEvent(event::Battle_Exit{});
    }
}

}  // namespace
}  // namespace zorvy
