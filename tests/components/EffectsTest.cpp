/*
 * Plays decorations, flashes and flights over an open page and checks what can be seen of them:
 * whether they show, where they stand, what they report and when they close. A test puts an effect
 * on a subject, lets time pass with advance or film, and posts events or server replies in
 * between. A film call spends its shots times its interval in seconds, and the waits after it
 * build on that. Effects that may close themselves are held in a Ref, so that they can still be
 * asked afterwards.
 */
#include "components/effects/Effects.h"

#include <map>

#include "components/effects/BracketMove.h"
#include "components/effects/ButtonGlow.h"
#include "components/effects/ComposeEffects.h"
#include "components/effects/Effect6V.h"
#include "components/effects/EffectArmyCreditMove.h"
#include "components/effects/EffectGuildRedPacketOpenViewLogic.h"
#include "components/effects/EffectLuckCat.h"
#include "components/effects/EffectNodeMove.h"
#include "components/effects/EffectPVEMapViewLogic.h"
#include "components/effects/EffectTournamentBattle.h"
#include "components/effects/EffectWorldBossBattle.h"
#include "components/effects/EntryEffects.h"
#include "components/effects/Sparkles.h"
#include "components/effects/UpgradeFlash.h"
#include "components/effects/guideEffectView.h"
#include "core/events/ActivityEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/ImageView.h"
#include "protocol/parts.pb.h"
#include "protocol/ship.pb.h"
#include "routes/RewardRoutes.h"
#include "tests/components/ComponentTest.h"
#include "tests/support/Recorders.h"

namespace zorvy {
namespace {

using event::PartsComp_Effect;
using event::TournamentView;

class EffectsTest : public ComponentTest {
protected:
    // The sample page's own contents are hidden so that the screenshots show the effects alone.
    EffectsTest() {
        page->node("p_left").setVisible(false);
        page->node("content").setVisible(false);
    }

    /// A picture in the next cell of a grid over the page.
    Sprite& subject(std::string_view picture = "item_bg_03", Size size = {96, 96}) {
        // Five cells to a row, 190 apart, rows running downwards: the seventh subject, index 6,
        // stands at 290, 330.
        Node& cell = place({100 + 190 * (subjects_ % 5), 520 - 190 * (subjects_ / 5)});
        ++subjects_;
        return cell.add<ImageView>(picture, size);
    }

    // Time passes before each shot, so the first picture shows the effect one interval in, not at
    // its start.
    void film(const std::string& name, int shots, double interval) {
        for (int i = 0; i < shots; ++i) {
            advance(interval);
            screenshot(fmt::format("{}_{}", name, i));
        }
    }

private:
    int subjects_ = 0;
};

TEST_F(EffectsTest, EveryDecorationPlaysAndClosesWithItsScreen) {
    player.level = 10;
    // The loop relies on the enumerators running from zero without gaps and on mainsceneanim3
    // being the last. An effect added after it would not be played here.
    for (int i = 0; i <= static_cast<int>(Effect::mainsceneanim3); ++i) {
        const auto effect = static_cast<Effect>(i);
        // These four are laid over the view of the page itself, the others over a cell of the
        // grid.
        const bool wholePage = effect == Effect::EffectPlayerCreat_choosehead_anim ||
                               effect == Effect::EffectPlayerCreat_choosehead_anim2 ||
                               effect == Effect::mainsceneanim1 || effect == Effect::mainsceneanim2;
        openEffect(wholePage ? page->getView() : subject(), effect);
    }
    page->openChild<guideEffectView>(subject()).playAni(4);
    page->openChild<EffectPVEMapViewLogic>(subject()).show(true);
    film("loops", 2, .3);
    film("loops_late", 2, 1.3);
    page->closeAtOnce();
    // Closing the page has to take the effects opened on it along. After this long wait no group
    // of views may be left on the stack.
    advance(31);
    EXPECT_TRUE(ViewStack::get().getGroups().empty());
}

// A decoration runs at the pace of its timeline unless it is meant to run slower: half a second takes it thirty frames
// on, or that share of them.
TEST_F(EffectsTest, EachLoopingDecorationRunsAtItsOwnPace) {
    struct Case {
        Effect effect;
        float speed;
    };
    using enum Effect;
    for (const Case each :
         {Case{frame_Effectbtnzhengzhan, 1}, Case{frame_rank1, 1}, Case{frame_rank2, 1}, Case{frame_rank3, 1},
          Case{EffectPlayerCreat_choosehead_anim, 1}, Case{EffectPlayerCreat_choosehead_anim2, 1},
          Case{EffectPlayerCreat_choosehead_anim3, .6f}}) {
        EffectView& view = openEffect(subject(), each.effect);
        // The frame is read as a difference because a timeline need not stand at frame zero when
        // its effect opens.
        const int from = view.timeline().getCurrentFrame();
        advance(.25);
        // A quarter of a second is 15 frames at full pace and 9 at .6. The tolerance of one frame
        // allows for rounding, yet still tells the two paces apart.
        EXPECT_NEAR(view.timeline().getCurrentFrame() - from, 15 * each.speed, 1) << static_cast<int>(each.effect);
    }
}

TEST_F(EffectsTest, TheCampaignMarkerStandsLargerAndALittleBelowLeftOfItsPlace) {
    Node& holder = subject();
    const auto& marker = page->openChild<EffectPVEMapViewLogic>(holder).getView();
    EXPECT_FLOAT_EQ(marker.getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(marker.getScaleY(), 1.5f);
    // The offset counts from the middle of the holder, not from its corner: on a subject of 96 by
    // 96 the marker stands at 28, 28.
    EXPECT_EQ(marker.getPosition(), holder.getContentSize().center() - Vec2(20, 20));
}

TEST_F(EffectsTest, AFlashAnswersOnlySuccessesOfItsOwnKind) {
    // Three flashes of one class, told apart by their kind, are open at once, so a reply that
    // reached the wrong one would show.
    auto& part = page->openChild<UpgradeFlash>(subject(), UpgradeFlash::EffectPartsUpgradeViewLogic);
    auto& skill = page->openChild<UpgradeFlash>(subject(), UpgradeFlash::EffectSkillUpgradeViewLogic);
    auto& ship = page->openChild<UpgradeFlash>(place({480, 200}), UpgradeFlash::EffectTankUpgradeViewLogic);
    // A result other than 0 is a refusal and must leave the part's flash hidden. The skill's flash
    // answers its own success, while the ship's shows without any reply.
    server.push<pb::DseUpgradeParts>("res: 1");
    server.push<pb::DseUpgradeSkill>("res: 0");
    EXPECT_FALSE(part.isVisible());
    EXPECT_TRUE(skill.isVisible() && ship.isVisible());

    // The same flash now gets a success, so the final check that all three are hidden also covers
    // one that was refused first.
    server.push<pb::DseUpgradeParts>("res: 0");
    Sprite& winner = subject("icon/medal");
    int revealed = 0;
    // One sprite stands in for all three places, yet the callback must run once for the whole
    // effect and not once for each sprite.
    EffectTournamentFinal(winner, winner, winner, [&] { ++revealed; });
    EffectActived(subject("icon/gift"));
    EffectBtnShop(subject("icon/shop"));
    film("flashes", 4, .15);
    // With the .6 seconds of the film, 1.6 seconds have passed, by which time each flash must have
    // hidden itself.
    advance(1);
    EXPECT_FALSE(part.isVisible() || skill.isVisible() || ship.isVisible());
    EXPECT_EQ(revealed, 1);
}

TEST_F(EffectsTest, AnIconBurstSwellsFromLowOnTheIconWithItsRaysBelow) {
    Sprite& icon = subject("icon/gift");
    Node& burst = EffectActived(icon);
    EXPECT_EQ(burst.getPosition(), icon.getBoundingBox().center());
    ASSERT_EQ(burst.getChildren().size(), 2U);
    // The children are taken by their order: first the copy of the icon, then the rays. A
    // dynamic_cast to a reference throws if either is not a sprite, which fails the test.
    const auto& copy = dynamic_cast<const Sprite&>(*burst.getChildren()[0]);
    const auto& rays = dynamic_cast<const Sprite&>(*burst.getChildren()[1]);
    // Both offsets count from the middle of the burst. An anchor at .3 of the height makes the
    // copy grow more upwards than downwards as it swells.
    EXPECT_EQ(copy.getAnchorPoint(), (Vec2{.5f, .3f}));
    EXPECT_EQ(copy.getPosition(), (Vec2{0, -30}));
    EXPECT_EQ(rays.getPosition(), (Vec2{0, -40}));
    EXPECT_EQ(copy.getBlend(), kBlendAdditive);
    EXPECT_EQ(rays.getBlend(), kBlendAdditive);
}

TEST_F(EffectsTest, TheComposeChainEndsOnceAndOutlivesARemovedPiece) {
    using enum PartsComp_Effect::Kind;
    Heard<PartsComp_Effect> steps;
    for (int i = 0; i < 3; ++i) {
        Node& piece = subject();
        page->openChild<EffectPartsPieceUsedViewLogic>(piece);
        Node& flight = page->getView().add<EffectPartsPieceMove>(piece.getWorldBox().center(), Vec2{480, 200});
        // The first flight is taken away before it can arrive, so only two of the three report
        // their end. The compose must still finish, and report it once.
        if (i == 0) flight.removeFromParent();
    }
    // The event clear closes the compose, and the Ref keeps the object so that isOpen can be asked
    // after that.
    const Ref compose = &page->openChild<EffectPartsCompViewLogic>(place({480, 200}));
    film("compose", 4, .24);
    advance(2);
    EXPECT_EQ(std::ranges::count(steps, pieceFxMoveEnd, &PartsComp_Effect::kind), 2);
    EXPECT_EQ(std::ranges::count(steps, partsCompFxEnd, &PartsComp_Effect::kind), 1);
    // Even after its effect has ended the compose stays open until it is told to clear.
    postEvent(PartsComp_Effect{clear});
    EXPECT_FALSE(compose->isOpen());

    // A compose cleared while it waits to start plays nothing, and the next one waits for its own pieces.
    steps.clear();
    const Ref cut = &page->openChild<EffectPartsCompViewLogic>(place({480, 200}));
    // This announces pieces on their way without adding any flight, so that the compose is still
    // waiting when it is cleared.
    postEvent(PartsComp_Effect{pieceFxPre});
    advance(.1);
    postEvent(PartsComp_Effect{clear});
    // No piece is announced or lands for this one. After two seconds it must still be open and
    // waiting, not started by what was meant for the one before it.
    const Ref next = &page->openChild<EffectPartsCompViewLogic>(place({480, 200}));
    advance(2);
    EXPECT_FALSE(cut->isOpen());
    EXPECT_TRUE(next->isOpen());
    EXPECT_EQ(std::ranges::count(steps, partsCompFxEnd, &PartsComp_Effect::kind), 0);
}

TEST_F(EffectsTest, ATournamentDuelFiresUntilItsResultAndCanPlayAgain) {
    using enum TournamentView::Kind;
    using Mark = EffectTournamentBattle::Mark;
    Heard<TournamentView> news;
    auto& duel = openScreen<EffectTournamentBattle>();
    // Both places are read before the first round moves anything, since the rounds below are
    // measured from them.
    const Vec2 view = duel.getView().getPosition();
    const Vec2 mark = duel.node("fx_step").getPosition();
    duel.startRound(Mark::Champion);
    advance(.95);
    film("duel", 3, .19);
    // With the film, about eleven and a half seconds pass without a result, and the duel must
    // neither end nor report anything.
    advance(10);
    EXPECT_TRUE(news.empty());
    postEvent(TournamentView{HasBattleRet});
    film("duel_end", 3, .4);
    advance(2);
    // The last event is the one that matters: a champion's round ends with BattleAnim_AllEnd,
    // while the round without a mark below ends with BattleAnimEnd.
    EXPECT_EQ(news.back().kind, BattleAnim_AllEnd);
    EXPECT_FALSE(duel.isVisible());

    duel.startRound();
    // Here the result is known as soon as the round starts. The duel still has to be showing after
    // 2.8 seconds and must be over after 3.8.
    postEvent(TournamentView{HasBattleRet});
    advance(2.8);
    EXPECT_TRUE(duel.isVisible()) << "three volleys at the least";
    advance(1);
    EXPECT_EQ(news.back().kind, BattleAnimEnd);

    // Each round places the clip and its mark afresh from where they were laid out.
    struct Case {
        Mark mark;
        float rise, drop;
    };
    // Each case follows another on the same duel, and the first comes again at the end: offsets
    // that added up from round to round would miss the expected places.
    for (const Case each : {Case{Mark::None, 10, 15}, Case{Mark::LastFour, 10, 15}, Case{Mark::LastTwo, 20, 14},
                            Case{Mark::Champion, 20, 15}, Case{Mark::None, 10, 15}}) {
        duel.startRound(each.mark);
        postEvent(TournamentView{HasBattleRet});
        // The result was posted at once, so six seconds are enough for a round to end before its
        // places are compared.
        advance(6);
        EXPECT_EQ(duel.getView().getPosition(), view + Vec2(0, each.rise)) << static_cast<int>(each.mark);
        EXPECT_EQ(duel.node("fx_step").getPosition(), mark - Vec2(0, each.drop)) << static_cast<int>(each.mark);
        const Rect window{0, 0, winSize().width, winSize().height};
        // The intersection equals the window only if the black node covers all of it, even though
        // the view has been raised by 10 or 20.
        EXPECT_EQ(duel.node("fx_black").getWorldBox().intersection(window), window) << "the darkness still covers it";
    }
}

TEST_F(EffectsTest, SelfEndingEffectsCloseAndHandOver) {
    Heard<event::WorldBossView> news;
    const Ref duel = &openScreen<EffectWorldBossBattle>(0, true);
    duel->startFx();
    film("boss", 1, 1);
    // Two seconds in all bring exactly one event and close the duel without any call from outside.
    advance(1);
    EXPECT_EQ(news.size(), 1u);
    EXPECT_FALSE(duel->isOpen());

    Opened<route::AwardDetail> awards;
    openScreen<EffectGuildRedPacketOpenViewLogic>(3, Reward{RewardKind::Gold, 0, 88});
    film("packet", 1, .75);
    advance(1);
    // The packet hands over by opening the award detail, once, within 1.75 seconds.
    EXPECT_EQ(awards.size(), 1u);
}

TEST_F(EffectsTest, EntryEffectsSpareBeginners) {
    player.level = 5;
    auto& gift = page->openChild<EffectMainViewItemLogic>(subject("icon/gift"), EffectMainViewItemLogic::GIFT);
    gift.setVisible(true);
    // At level 5 a request to show is simply not followed, and the same request at level 6 is. The
    // level is looked at when setVisible is called, so the gift needs a second call after the
    // rise.
    EXPECT_FALSE(gift.isVisible());
    player.level = 6;
    gift.setVisible(true);
    // This kind starts out hidden although the level would allow it, and its event closes it
    // instead of showing it.
    const Ref oil = &page->openChild<EffectMainViewItemLogic>(subject(), EffectMainViewItemLogic::ACTIVE_GetOil);
    EXPECT_FALSE(oil->isVisible());
    postEvent(event::ACTIVE_FX_GetOil{});
    EXPECT_FALSE(oil->isOpen());
    // The event for the oil must leave the gift alone.
    EXPECT_TRUE(gift.isVisible());
    EXPECT_TRUE(gift.node("particle_gift").isVisible());
    auto& chat = page->openChild<EffectMainViewItemLogic>(subject(), EffectMainViewItemLogic::CHAT);
    EXPECT_TRUE(chat.isVisible() && chat.node("particle_gift").isVisible()) << "the glitter goes with every button";
    // The glitter has to follow its button when that is hidden, or it would go on sparkling over
    // an empty place.
    chat.setVisible(false);
    EXPECT_FALSE(chat.node("particle_gift").isVisible());
}

TEST_F(EffectsTest, AGlowThatWasCutShortShowsAgain) {
    player.level = 10;
    page->openChild<EffectMainViewItemLogic>(subject("icon/gift"), EffectMainViewItemLogic::GIFT);
    page->openChild<EffectMainViewItemLogic>(subject(), EffectMainViewItemLogic::CHAT);
    page->openChild<EffectMainAwardItemViewLogic>(subject("icon/chest"));
    Node& glow = page->openChild<ButtonGlow>(subject("icon/campaign"), ButtonGlow::EffectBtnPve).getView();
    page->getView().add<EffectLuckCat>(Size{960, 640}, std::vector<Vec2>{{200, 200}, {330, 200}}).effectStart();
    // The second pass checks that the event at the end of the first put the glow back to 0 at once
    // and that it then rises to full again in the same 2.2 seconds.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(glow.getOpacity(), 0);
        advance(2.2);
        EXPECT_EQ(glow.getOpacity(), 255);
        screenshot("entries");
        postEvent(event::ViewOpt{});
    }
}

TEST_F(EffectsTest, TheLuckyCatsLightsRunFromLeftToRight) {
    // The reels are placed from the units on the right.
    auto& cat = page->getView().add<EffectLuckCat>(
        Size{640, 260}, std::vector<Vec2>{{540, 40}, {420, 40}, {300, 40}, {180, 40}, {60, 40}});
    cat.effectStart();
    advance(.15);
    // Keyed by x, the lights can be looked up by where they stand, whatever order the children
    // were added in.
    std::map<float, int> opacityAt;
    for (const Ref<Node>& child : cat.getChildren()) {
        // Children that are not sprites are left out, so the size checked below proves one light
        // for each unit.
        if (dynamic_cast<const Sprite*>(child.get())) opacityAt[child->getPosition().x] = child->getOpacity();
    }
    ASSERT_EQ(opacityAt.size(), 5U);
    EXPECT_GT(opacityAt[60], 0) << "the leftmost lights first";
    EXPECT_GT(opacityAt[180], 0);
    // Opacities are not negative, so a sum of 0 means that both lights on the right are still
    // dark.
    EXPECT_EQ(opacityAt[420] + opacityAt[540], 0);
}

TEST_F(EffectsTest, ABracketTrailArrivesUnlessItIsRemoved) {
    // The parent stands at the origin, so the points can be given in the coordinates of the page.
    Node& points = place({});
    // The points carry names because the moves find their way by name and not by order.
    for (const auto& [name, at] : {std::pair{"11", Vec2{150, 300}}, {"13", {400, 300}}, {"14", {400, 400}}}) {
        Node& point = points.add();
        point.setName(name);
        point.setPosition(at);
    }
    int arrived = 0;
    const auto move = [&] {
        points.add<BracketMove>(EffectGlobalTournamentMove(26, PeakBracket::FinalFour), 2, subject(),
                                [&] { ++arrived; });
    };
    move();
    // The film and the next wait make 1.1 seconds, at which the trail is still on its way. Another
    // .2 bring it in, so the arrival lies between 1.1 and 1.3.
    film("bracket", 1, .15);
    advance(.95);
    EXPECT_EQ(arrived, 0);
    advance(.2);
    move();
    // The second trail is removed right after its start. Its callback must not run later either,
    // so the count stays at 1.
    postEvent(TournamentView{TournamentView::Kind::RemoveFxMove});
    advance(2);
    EXPECT_EQ(arrived, 1);
}

TEST_F(EffectsTest, TheConveyorAdvancesOneMedalAtATime) {
    auto& row = page->openChild<EffectArmyCreditMove>(page->getView());
    row.resetItemList(std::vector<std::string>(7, "pendant_4"));
    int done = 0;
    // Both items are added in the same moment, but in the 2.2 seconds that follow only the first
    // may finish. The second has to wait for its turn.
    for (int i = 0; i < 2; ++i) row.addItem("pendant_5", [&](ViewBaseLogic&) { ++done; });
    film("conveyor", 1, .2);
    advance(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(row.getChildLogics().size(), 5u);
}

TEST_F(EffectsTest, AStoppedCartFinishesItsRun) {
    Node& cart = place({});
    const EffectNodeMove::Timing timing{.003f, .99f, .84f, 5};
    const auto move = make<EffectNodeMove>(cart, cart.add(), EffectNodeMove::End{.position = {0, 0}, .timing = timing},
                                           EffectNodeMove::End{{900, 0}, {20, 20}, 0, timing});
    move->start();
    advance(1);
    // Stopping after one second must not freeze or hide the cart halfway: it still shows at three
    // seconds and is gone by six, having come past 800 of the 900 it had to go.
    move->stop();
    advance(2);
    EXPECT_TRUE(cart.isVisible());
    advance(3);
    EXPECT_FALSE(cart.isVisible());
    EXPECT_GT(cart.getPosition().x, 800);
}

TEST_F(EffectsTest, TheRadarOutlineFollowsTheValues) {
    const std::vector<float> values{1, .5f, 0, .5f, .5f, .5f};
    const Effect6V::Chart chart = Effect6V().getNode(values);
    // Six values give seven points, as the first is repeated at the end to close the line.
    ASSERT_EQ(chart.outline.size(), 7u);
    EXPECT_NEAR(chart.outline[0].x, 100, .01);
    EXPECT_NEAR(chart.outline[5].x, 100, .01);
    EXPECT_EQ(chart.outline[6], chart.outline[0]);
    // With one value too few there is no chart, and the caller gets an empty node.
    EXPECT_FALSE(Effect6V().getNode(std::span(values).first(5)).node);
}

}  // namespace
}  // namespace zorvy
