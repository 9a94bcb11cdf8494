/*
 * Steers the knockout's main screen. A tick arrives as a time_update event, the schedule gives the
 * step, and a new step picks the panel in Panel_7 and requests its data. `_curMode` divides the
 * control: in normal mode the panel follows the clock, while in review it follows the review
 * events and the close button. A fight that has just begun also lays a duel effect over the panel
 * in Panel_8, or puts it off while a battle is running. `_step` remembers the step last taken
 * over, so that a tick changes panels only when the step does.
 */
#include "screens/knockout/TournamentViewLogic.h"

#include "components/effects/EffectTournamentBattle.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/AudioManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "model/battle/BattleManager.h"
#include "model/modes/TournamentData.h"
#include "model/player/PlayerData.h"
#include "model/social/ChatData.h"
#include "screens/knockout/Contest.h"
#include "screens/knockout/KnockoutBracket.h"
#include "screens/knockout/KnockoutCountdown.h"
#include "screens/knockout/KnockoutFinal.h"
#include "screens/knockout/KnockoutPickup.h"

namespace zorvy {
namespace {

using Kind = event::TournamentView::Kind;
using STEP = TournamentStep;
using MODE = TournamentData::MODE;
using Mark = EffectTournamentBattle::Mark;

constexpr int kFinalDuelFrom = 110;
constexpr int kDuelFrom = 50;

// Relies on the order of TournamentStep. chipin is excluded by name, as it counts as no fight.
bool isFightStep(STEP step) {
    return step >= STEP::fight16 && step <= STEP::fightFinal && step != STEP::chipin;
}

/// Only at the start of a fight's step.
bool isDuelDue(STEP step, int time) {
    // With 51 seconds left a fight8 duel still starts, with 50 it does not; the final needs more
    // than 110. The time of 0 that the review passes therefore starts none.
    return isFightStep(step) && time > (step == STEP::fightFinal ? kFinalDuelFrom : kDuelFrom);
}

Mark markOf(STEP step) {
    switch (step) {
        case STEP::fight4: return Mark::LastFour;
        case STEP::fightSemifinal: return Mark::LastTwo;
        case STEP::fightFinal: return Mark::Champion;
        default: return Mark::None;
    }
}

}  // namespace

TournamentViewLogic::TournamentViewLogic() : ViewBaseLogic("tournament/legendView") {
    fullScene = true;
}

void TournamentViewLogic::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        switch (news.kind) {
            case Kind::time_update: onSecTita(); break;
            case Kind::SyncData: ++contest()._syncCnt; break;
            // The review mode is set so that the next tick does not put the day's own panel back.
            case Kind::review_team:
                contest()._curMode = MODE::review;
                updateStepB(STEP::fight4, 0);
                break;
            case Kind::revew_last:
                contest()._curMode = MODE::review;
                updateStepB(STEP::fightFinal, 0);
                break;
            default: break;
        }
    });
    registerEventListener<event::UserDataUpdate>([this] {
        if (!PlayerData::get().contestclose) return;
        closeView();
        showTips(getLang("活动发生异常，暂时关闭"));
    });
    registerEventListener<event::Battle_CompletelyExit>([this] {
        // std::exchange clears the flag as it reads it, so one exit answers for one postponed
        // duel. If too little time is left, say 40 seconds of fight8, BattleAnimEnd is posted at
        // once, so that listeners get the end of a duel that did not run.
        if (!std::exchange(_needAnim, false)) return;
        const TournamentSchedule::Moment now = contest().getStep();
        if (!isFightStep(now.step)) return;
        if (isDuelDue(now.step, now.secondsLeft)) return checkAnim(now.step, now.secondsLeft);
        postEvent(event::TournamentView{Kind::BattleAnimEnd});
    });
}

void TournamentViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] {
                                            postEvent(event::MenuOpt_ClearVO{});
                                            postEvent(event::Menu_Show{});
                                        }});
    BaseInfoHelper::showTopRight(*this, [this] { back(); });
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::TOURNAMENT}); });

    TournamentData& data = contest();
    // The clock and the step data come first, because updateStep below chooses the panel from
    // getStep.
    data.syncTime(Time::getTime());
    data.SyncStepData();
    data._curMode = MODE::normal;
    data._syncCnt = 0;
    updateStep();
    // Without this `_step` would keep its initial null, and the first tick would take the current
    // step for a new one and run updateStep again.
    _step = data._curStep;
    data.startTita();
    AudioManager::get().playBackgroud(ResConfig::AUDIO_TOURNAMENT_BG);
    ChatData::get()._curLable = ChatData::LABEL::WORLD;
    postEvent(event::Chat_ShowBtn{true});
}

void TournamentViewLogic::onClose() {
    _vlCur = nullptr;
    contest().stopTita();
    AudioManager::get().playBackgroud();
}

void TournamentViewLogic::onSecTita() {
    TournamentData& data = contest();
    const TournamentSchedule::Moment now = data.getStep();
    if (data._curMode == MODE::review) {
        // Only the pick-up step ends a review by itself, so during that step a review lasts no
        // longer than until the next tick.
        if (now.step == STEP::fightPickup) leaveReview();
        // The countdown is ticked in review mode too, since STEP::null shows it in that mode.
        // isShown is false for a null `_vlCur`, so the pointer needs no test of its own.
        if (isShown<TournamentView_cd>()) _vlCur->updateState(now.step, now.secondsLeft);
    }
    // The mode is read again because leaveReview above may just have set it to normal; the same
    // tick then goes on and updates the new panel.
    if (data._curMode != MODE::normal) return;
    if (now.step != _step) {
        // After the server has settled the new step.
        data.SyncStepData(1);
        updateStep();
        _step = now.step;
    }
    if (_vlCur) _vlCur->updateState(now.step, now.secondsLeft);
}

void TournamentViewLogic::updateStep() {
    const TournamentSchedule::Moment now = contest().getStep();
    updateStepB(now.step, now.secondsLeft);
}

template <class Panel>
bool TournamentViewLogic::isShown() const {
    return dynamic_cast<Panel*>(_vlCur.get()) != nullptr;
}

// Keeps a panel that already has the wanted class, so fight16, fight8 and fight4 share one bracket
// panel, and chipin and the last two fights share another. Otherwise the old panel is closed
// before the new one is made.
template <class Panel>
Panel& TournamentViewLogic::show() {
    if (auto* kept = dynamic_cast<Panel*>(_vlCur.get())) return *kept;
    if (_vlCur) _vlCur->closeAtOnce();
    Ref<Panel> panel = make<Panel>();
    // Set before openView, so that the panel can already ask for the duel while it opens; until
    // then the default answers false.
    panel->duelShown = [this] { return duelShown(); };
    _vlCur = panel;
    panel->openView(&node("Panel_7"), this);
    return *panel;
}

void TournamentViewLogic::updateStepB(TournamentStep step, int time) {
    TournamentData& data = contest();
    // The countdown is made anew on each entry.
    const auto freshCountdown = [this] {
        if (_vlCur) _vlCur->closeAtOnce();
        // show keeps a panel of the same class, so `_vlCur` has to be null for a new one to be
        // made. The pick-up case does the same.
        _vlCur = nullptr;
        show<TournamentView_cd>();
    };
    switch (step) {
        case STEP::null:
            // Review mode stops onSecTita from following the steps. The countdown goes on ticking,
            // and the start of the pick-up leads back to normal.
            data._curMode = MODE::review;
            freshCountdown();
            break;
        case STEP::cd: freshCountdown(); break;
        case STEP::fightPickup:
            if (_vlCur) _vlCur->closeAtOnce();
            _vlCur = nullptr;
            show<TournamentView_fightPickup>();
            data.startFightPickup();
            break;
        case STEP::fightUpgradePre:
            show<TournamentView_fightTeam>();
            data.startFightUpgradePre();
            data.reqData(TournamentData::DataKind::Seats);
            break;
        case STEP::fight16:
        case STEP::fight8:
        case STEP::fight4:
            show<TournamentView_fightTeam>();
            data.reqFightData(TournamentData::getFightType(step));
            break;
        case STEP::chipin: show<TournamentView_fightFinal>(); break;
        case STEP::fightSemifinal:
            show<TournamentView_fightFinal>();
            // Posted after show, so that a panel made just now is open by the time the event goes
            // out.
            postEvent(event::TournamentView{Kind::StartFightSemifinal});
            data.reqFightData(TournamentData::Round::Semifinal);
            break;
        case STEP::fightFinal:
            show<TournamentView_fightFinal>();
            data.reqFightData(TournamentData::Round::Final);
            break;
        default: break;
    }
    checkAnim(step, time);
}

void TournamentViewLogic::checkAnim(TournamentStep step, int time) {
    if (!isDuelDue(step, time)) return;
    // The effect is made for the first duel and then reused. It starts hidden, so that it does not
    // cover the panel before startRound.
    if (!_fxBat) {
        _fxBat = make<EffectTournamentBattle>(true);
        _fxBat->openView(&node("Panel_8"), this);
        _fxBat->setVisible(false);
    }
    _needAnim = false;
    // During a battle only the flag is left behind; the Battle_CompletelyExit listener takes it up
    // and checks the remaining time afresh.
    if (BattleManager::get().isBattle()) {
        _needAnim = true;
        return;
    }
    _fxBat->startRound(markOf(step));
}

bool TournamentViewLogic::duelShown() const {
    // The effect stays in existence between rounds, so being open is not enough: its view must be
    // visible as well.
    return _fxBat && _fxBat->isOpen() && _fxBat->getView().isVisible();
}

void TournamentViewLogic::leaveReview() {
    contest()._curMode = MODE::normal;
    updateStep();
    // Takes over the current step, so that the next tick does not run updateStep a second time.
    _step = contest()._curStep;
}

// Goes back one stage at a time. Before the day's pick-up, a reviewed bracket leads to the
// reviewed final, that one to the countdown through leaveReview, and the countdown closes the
// screen. From the pick-up step on, the reviewed bracket leads straight to the current step.
void TournamentViewLogic::back() {
    const bool review = contest()._curMode == MODE::review;
    if (!_vlCur || isShown<TournamentView_cd>()) return closeView();
    if (review && isShown<TournamentView_fightTeam>()) {
        if (contest()._curStep >= STEP::fightPickup) return leaveReview();
        return updateStepB(STEP::fightFinal, 0);
    }
    if (review && isShown<TournamentView_fightFinal>()) return leaveReview();
    closeView();
}

}  // namespace zorvy
