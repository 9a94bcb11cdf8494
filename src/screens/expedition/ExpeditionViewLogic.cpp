/*
 * Shows the state of a run: stars, bonuses, route and, once it has ended, a banner with fireworks.
 * onOpen and Expedition_View_Refresh both go through refreshInfo, which chooses between the fight
 * panel and showEnding. fireworks_ holds the timers of a celebration and also tells that one is
 * under way, so clearSchedule has to empty it before another can start.
 */
#include "screens/expedition/ExpeditionViewLogic.h"

#include "base/Random.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/events/ExpeditionEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "model/modes/ExpeditionData.h"
#include "routes/OpenIfBuilt.h"
#include "routes/ShopRoutes.h"
#include "screens/expedition/ExpeditionBuffDetailView.h"
#include "screens/expedition/ExpeditionStep.h"

namespace zorvy {
namespace {

constexpr FrameRange ExpeditionOverAim{0, 27};
constexpr int kSettledFrame = 26;
constexpr int kEmitters = 6;
constexpr double kPickInterval = 1.5;
// setEffect uses one index for this table and destIndex, so it needs at least as many values as
// destIndex has entries.
constexpr std::array kFiringIntervals{1.6, 2.0, 2.3};
constexpr int kExpeditionShop = 4;

void buyChallenge() {
    if (!ExpeditionData::get().getAttributeData().isend()) ExpeditionData::get().offerChallenge();
}

void searchOpponents() {
    if (!ExpeditionData::get().checkChallenge()) return;
    pb::DceExpeditionEnemyData request;
    request.set_index(ExpeditionData::get().getCurrIndex());
    sendRequest(request);
}

void openLineUp() {
    // The enemy data is cleared before the line-up is asked for, so none from an earlier search is
    // left by then.
    ExpeditionData::get().setEnemyData(nullptr);
    ExpeditionData::get().showOwnFormation();
}

}  // namespace

ExpeditionViewLogic::ExpeditionViewLogic() : ViewBaseLogic("anabasis/anabasisView") {
    fullScene = true;
}

void ExpeditionViewLogic::initEventListener() {
    registerEventListener<event::Expedition_View_Refresh>([this] { refreshInfo(); });
}

void ExpeditionViewLogic::onOpen() {
    ExpeditionData& expedition = ExpeditionData::get();
    expedition.setExpeditionViewShow(true);
    closeOnClick("Button_Close");
    onClick("Button_Home", [] { postEvent(event::MenuOpt_BackHome{.home = true}); });
    onClick("Button_Explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::Expedition}); });
    onClick("Button_Formation", openLineUp);
    onClick("Button_Shop", [] { openIfBuilt(route::CurrencyShop{kExpeditionShop}); });
    onClick("Button_Detail", [] { openScreen<ExpeditionBuffDetailView>(); });
    onClick("Button_BuyRetry", buyChallenge);
    onClick("Button_Fight", searchOpponents);
    // refreshInfo skips clearSchedule when the run has ended, so the emitters are hidden here,
    // before showEnding can light them.
    clearSchedule();
    refreshInfo();
    if (expedition.isNeedShowBoxOrBuffView()) expedition.showBoxOrBuffView();
}

void ExpeditionViewLogic::onClose() {
    ExpeditionData::get().setExpeditionViewShow(false);
}

void ExpeditionViewLogic::refreshInfo() {
    const pb::DseExpeditionEnter& run = ExpeditionData::get().getAttributeData();
    text("Text_Star_Num").setString(fmt::format("{}/{}", run.surplusstar(), run.ownstar()));
    text("Text_Attack_Num").setString("+" + bonusPercent(run.attackadd()));
    text("Text_Defense_Num").setString("+" + bonusPercent(run.defendadd()));
    text("Text_HP_Num").setString("+" + bonusPercent(run.hpadd()));
    text("Text_Retry").setString(getLang("挑战次数:%d", run.clgtimes()));
    // An index of 0 still reads as stage 1.
    text("Text_Stage").setString(getLang("第%d战", std::max(run.index(), 1)));
    showRoute();

    node("Panel_fight").setVisible(!run.isend());
    node("Sprite_Congrats").setVisible(run.isend());
    // Returns ahead of clearSchedule, so a refresh does not cut off a celebration.
    if (run.isend()) return showEnding();
    clearSchedule();
    gotoFrameAndPause(1);
}

void ExpeditionViewLogic::showRoute() {
    const int cleared = ExpeditionData::get().rewardStage();
    for (int stage = 1; stage <= ExpeditionData::MAX_COUNT; ++stage) {
        Node& stop = node(fmt::format("stage_{}", stage));
        // With 4 stages cleared, 1 to 4 are marked, 5 is the current one and the later ones are
        // neither. With MAX_COUNT cleared no stop is current.
        stop.child("cleared").setVisible(stage <= cleared);
        stop.child("current").setVisible(stage == cleared + 1);
        stop.child("prize").setGrey(stage <= cleared);
    }
}

// The run that answers the opening comes while the banner is still coming down; a celebration under way goes on.
void ExpeditionViewLogic::showEnding() {
    // Has to come first: during a celebration the state is already Played, and the next line would
    // jump to the settled frame.
    if (!fireworks_.empty()) return;
    if (ExpeditionData::fireworks() != ExpeditionData::Fireworks::Due) return gotoFrameAndPause(kSettledFrame);
    setEffect();
    playByName(ExpeditionOverAim);
    // The next time the page opens on this state it goes straight to the settled frame.
    ExpeditionData::setFireworks(ExpeditionData::Fireworks::Played);
}

void ExpeditionViewLogic::setEffect() {
    if (!fireworks_.empty()) return;
    const auto pick = [this] {
        for (int& emitter : destIndex) emitter = Random::get().integer(1, kEmitters);
    };
    // Picks once right away, so the firing timers find emitters from 1 to kEmitters before the
    // first kPickInterval is over.
    pick();
    fireworks_.push_back(every(kPickInterval, pick));
    for (std::size_t i = 0; i < destIndex.size(); ++i) {
        // Captures the index and not the emitter, so a shot goes to whatever pick chose last.
        fireworks_.push_back(every(kFiringIntervals[i], [this, i] { fire(destIndex[i]); }));
    }
}

// A new day may reopen the run while the sky is still lit, so the rockets go out with their timers.
void ExpeditionViewLogic::clearSchedule() {
    // The exchange empties fireworks_ as it hands over the timers, so showEnding can start anew
    // afterwards.
    for (TimerId& timer : std::exchange(fireworks_, {})) unschedule(timer);
    for (const Ref<Node>& emitter : node("Panel_fireworks").getChildren()) {
        emitter->setVisible(false);
        // A child that is no ParticleSystem is hidden too, but has nothing to stop.
        if (auto* rocket = dynamic_cast<ParticleSystem*>(emitter.get())) rocket->stopSystem();
    }
}

// The outermost emitters have a companion.
void ExpeditionViewLogic::fire(int emitter) {
    for (const char* suffix : {"", "_1"}) {
        // Emitter 3 tries Particle_3 and Particle_3_1. A name that yields no particle system gives
        // null and is passed over, so a companion is optional.
        auto* rocket = dynamic_cast<ParticleSystem*>(getChildByName(fmt::format("Particle_{}{}", emitter, suffix)));
        if (!rocket) continue;
        rocket->setVisible(true);
        rocket->resetSystem();
    }
}

}  // namespace zorvy
