/*
 * Adds a tournament's stages to the base duel. startRound plays the lead-in, the base is given the
 * firing range, and onLastVolley leads on to the TankEnd range, which ends the round or, with a
 * mark, is followed by the End range. With loopFire_ set, undecided_ stays true until HasBattleRet
 * comes, and onLastVolley sets it again for the next round. startRound has to come first, since it
 * records the layout that onLastVolley builds on.
 */
#include "components/effects/EffectTournamentBattle.h"

#include "core/events/ContestEvents.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {
namespace {

using event::TournamentView;

constexpr float kDarknessFadeTime = .5f;
constexpr float kRise = 10;
constexpr float kLateRise = 20;
constexpr float kMarkDrop = 15;
constexpr float kLastTwoMarkDrop = 14;
/// The darkness reaches far beyond the window, so that it still covers it when the clip rises.
constexpr float kDarknessScale = 4;

struct {
    FrameRange Ready{1, 63};
    FrameRange Fire{64, 104};
    FrameRange TankEnd{105, 116};
    FrameRange End{117, 170};
} constexpr TL_EffectTournament;

const char* pictureOf(EffectTournamentBattle::Mark mark) {
    switch (mark) {
        case EffectTournamentBattle::Mark::Champion: return "v4_03a.png";
        case EffectTournamentBattle::Mark::LastTwo: return "v4_06a.png";
        default: return "v4_08.png";
    }
}

}  // namespace

EffectTournamentBattle::EffectTournamentBattle(bool loopFire, int loopCount, bool autoClose)
    : DuelEffect("effect/frame_EffectTournament", TL_EffectTournament.Fire, loopCount, autoClose),
      loopFire_(loopFire),
      undecided_(loopFire) {}

void EffectTournamentBattle::onOpen() {
    DuelEffect::onOpen();
    Node& darkness = node("fx_black");
    // Read before the anchor changes, because the box depends on it. With anchor and position both
    // at the middle, the scaling then grows evenly to all sides.
    const Vec2 middle = darkness.getBoundingBox().center();
    darkness.setAnchorPoint({.5f, .5f});
    darkness.setPosition(middle);
    darkness.setScale(kDarknessScale);
}

void EffectTournamentBattle::initEventListener() {
    registerEventListener<TournamentView>([this](const TournamentView& news) {
        if (news.kind == TournamentView::Kind::HasBattleRet) undecided_ = false;
    });
}

void EffectTournamentBattle::startRound(Mark mark) {
    // Recorded once, before a round has moved anything: three rounds with kRise each end 10 above
    // the layout, where adding to the current position would reach 30.
    if (!laidOut_) laidOut_ = LaidOut{getView().getPosition(), node("fx_step").getPosition()};
    mark_ = mark;
    start(TL_EffectTournament.Ready);
    // A round without a mark has faded the darkness out, so it is brought back at once.
    CCTween::FaceIn(node("fx_black"), 0);
}

void EffectTournamentBattle::onLastVolley() {
    undecided_ = loopFire_;
    // The clip rises a little as the ships part, the more for the last two rounds, and the mark sits just below.
    const bool lateRound = mark_ == Mark::LastTwo || mark_ == Mark::Champion;
    getView().setPosition(laidOut_->view + Vec2(0, lateRound ? kLateRise : kRise));
    node("fx_step").setPosition(laidOut_->mark - Vec2(0, mark_ == Mark::LastTwo ? kLastTwoMarkDrop : kMarkDrop));
    node("fx_step").setVisible(mark_ != Mark::None);
    for (const char* name : {"v4_08", "v4_08_a"}) image(name).setPicture(pictureOf(mark_));
    // Without a mark the round ends with the next range, so the darkness goes now; otherwise it
    // stays behind the mark.
    if (mark_ == Mark::None) {
        Node& darkness = node("fx_black");
        darkness.stopAllActions();
        CCTween::FaceOut(darkness, kDarknessFadeTime);
    }
    playByName(TL_EffectTournament.TankEnd);
}

void EffectTournamentBattle::onFrameEvent(const std::string& event) {
    if (event == "tankEnd" && mark_ != Mark::None) return playByName(TL_EffectTournament.End);
    if (event != "tankEnd" && event != "end") return DuelEffect::onFrameEvent(event);
    // The round is finished before the news goes out, so that a listener can answer it by starting
    // the next one.
    finish();
    using enum TournamentView::Kind;
    postEvent(TournamentView{event == "end" ? BattleAnim_AllEnd : BattleAnimEnd});
}

}  // namespace zorvy
