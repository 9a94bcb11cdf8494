#include "components/effects/EffectTournamentBattle.h"

#include "core/events/ContestEvents.h"
#include "ui/toolkit/CCTween.h"

namespace zorvy {
namespace {

using event::TournamentView;

constexpr float kDarknessFadeTime = .5f;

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

void EffectTournamentBattle::initEventListener() {
    registerEventListener<TournamentView>([this](const TournamentView& news) {
        if (news.kind == TournamentView::Kind::HasBattleRet) undecided_ = false;
    });
}

void EffectTournamentBattle::startRound(Mark mark) {
    mark_ = mark;
    start(TL_EffectTournament.Ready);
    CCTween::FaceIn(node("fx_black"), 0);
}

void EffectTournamentBattle::onLastVolley() {
    undecided_ = loopFire_;
    node("fx_step").setVisible(mark_ != Mark::None);
    for (const char* name : {"v4_08", "v4_08_a"}) image(name).setPicture(pictureOf(mark_));
    if (mark_ == Mark::None) CCTween::FaceOut(node("fx_black"), kDarknessFadeTime);
    playByName(TL_EffectTournament.TankEnd);
}

void EffectTournamentBattle::onFrameEvent(const std::string& event) {
    if (event == "tankEnd" && mark_ != Mark::None) return playByName(TL_EffectTournament.End);
    if (event != "tankEnd" && event != "end") return DuelEffect::onFrameEvent(event);
    finish();
    using enum TournamentView::Kind;
    postEvent(TournamentView{event == "end" ? BattleAnim_AllEnd : BattleAnimEnd});
}

}  // namespace zorvy
