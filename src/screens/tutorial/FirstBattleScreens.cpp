/*
 * Steers the battle and the tutorial by events alone. The video step starts the scripted battle
 * paused, and a later step lets its rounds run. The unseen steps hide themselves and do their work
 * in act as they open, then report with Guide_Next or Guide_Exit.
 */
#include "screens/tutorial/FirstBattleScreens.h"

#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/GuideEvents.h"
#include "model/battle/BattleLogic.h"
#include "model/fleet/FirstBattle.h"

namespace zorvy {
namespace {

constexpr const char* kLayout = "guide/NewPlayerVideoView";

void playRounds() {
    BattleLogic::get().PauseOnBattleStart(false);
    postEvent(event::Battle_Play_Round{});
}

}  // namespace

GuideVideoViewLogic::GuideVideoViewLogic() : ViewBaseLogic(kLayout, VIDEO_LYAER) {}

void GuideVideoViewLogic::onOpen() {
    BattleLogic::get().PauseOnBattleStart(true);
    const FirstBattle battle = BattleInfo_first();
    // The event carries the address of a local, which is good only until onOpen returns.
    postEvent(event::Battle_PlayLocal_Start{&battle, [] { postEvent(event::Guide_Exit{}); }});
}

UnseenGuideStep::UnseenGuideStep() : ViewBaseLogic(kLayout, GUIDE_LYAER) {}

void UnseenGuideStep::onOpen() {
    setVisible(false);
    act();
}

void GuideFightStartViewLogic::act() {
    // Listens before the rounds start, so that the end of the battle cannot be missed.
    registerEventListener<event::Battle_PlayLocal_Ended>([] { postEvent(event::Guide_Next{}); });
    playRounds();
}

void GuideFightEndViewLogic::act() {
    postEvent(event::Battle_Exit{});
    postEvent(event::Guide_Next{});
}

void GuideFirstPveViewLogic::act() {
    playRounds();
    postEvent(event::Guide_Exit{});
}

void GuidePveTalkViewLogic::act() {
    postEvent(event::Guide_Exit{});
}

}  // namespace zorvy
