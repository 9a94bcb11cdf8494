/*
 * Gives the result screens their common buttons, figures and ways out. Derived screens run onOpen
 * of their base first, then wire or hide what their mode needs. Most ways out meet in exitBattle,
 * which closes the view and then posts Battle_Exit, while replay and fightAgain post events of
 * their own. Modes hook in by overriding closeResult, goHome, replay or abandonMode, and the last
 * of these runs before the battle is left by a shortcut or for home.
 */
#include "screens/results/ResultViewLogic.h"

#include "core/AudioManager.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/input/Clickable.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"
#include "model/battle/BattleManager.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "routes/FleetRoutes.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

/// Never 0, so that the bar always shows a sliver.
int experiencePercent(const PlayerData& player) {
    // A level without a row, or one that needs nothing, gives a full bar. Otherwise 250 of 1000
    // gives 25, and 5 of 1000 rounds down to 0 and is raised to 1. The product is taken in 64
    // bits.
    const std::int64_t needed = LevelDataTemplate::findOrBlank(player.level).exp;
    return needed > 0 ? static_cast<int>(std::clamp<std::int64_t>(std::int64_t{100} * player.exp / needed, 1, 100))
                      : 100;
}

}  // namespace

ResultViewLogic::ResultViewLogic(std::string layout, BattleStart record)
    : ViewBaseLogic(std::move(layout)), battleResult(std::move(record)) {
    fullScene = true;
}

void ResultViewLogic::onOpen() {
    onClick("Button_battle_statistics", [] { postEvent(event::Battle_Show_Statistic{}); });
    onClick("Button_battle_share", [] { postEvent(event::Battle_Show_ShareView{}); });
    setClickSound(onClick("btn_base", [this] { goHome(); }), ResConfig::AUDIO_CLOSE_CLICK);
}

void ResultViewLogic::closeView(CloseRequest request) {
    // Its own ways out close it with its exit, and go on to a replay, another battle or home themselves.
    const bool takenAlong = request.atOnce && isOpen() && !isClosing();
    // The state had to be read above this call, which takes the request over and may close the
    // view.
    ViewBaseLogic::closeView(std::move(request));
    // Covers a view that something else closed at once: if a battle is still running underneath,
    // it has to be ended too.
    if (takenAlong && !isOpen() && BattleManager::get().isBattle()) postEvent(event::Battle_Exit{});
}

void ResultViewLogic::hide(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) show(name, false);
}

void ResultViewLogic::wireExits(std::string_view replayButton, std::string_view closeButton) {
    onClick(replayButton, [this] { replay(); });
    setClickSound(onClick(closeButton, [this] { closeResult(); }), ResConfig::AUDIO_CLOSE_CLICK);
}

void ResultViewLogic::offerSharing() {
    show("Button_battle_share", !isShared());
}

void ResultViewLogic::wireShortcuts(std::string_view parts, std::string_view ships, std::string_view formation) {
    // Lets the mode clean up, then leaves the battle, then opens the destination. The destinations
    // are plain functions that capture nothing, so they do not depend on this screen once it is
    // closed.
    const auto wire = [this](std::string_view name, void (*go)()) {
        onClick(name, [this, go] {
            abandonMode();
            exitBattle();
            go();
        });
    };
    wire(parts, [] { open(route::Parts{}); });
    wire(ships, [] { postEvent(event::MenuOpt_OpenView{MenuView::tank}); });
    wire(formation, [] {
        postEvent(event::Guide_Exit{});
        postEvent(event::TeamView_OpenView{});
    });
}

void ResultViewLogic::showFigures() {
    const PlayerData& player = PlayerData::get();
    text("text_coin").setString(std::to_string(result().gold()));
    text("text_exp").setString(std::to_string(result().exp()));
    text("text_lv").setString(std::to_string(player.level));
    node<ProgressBar>("LoadingBar_1").setPercent(static_cast<float>(experiencePercent(player)));
}

// The battle is left before the chat reopens, so the chat does not come up under a result. Modes
// that override this call it first and add their own steps after.
void ResultViewLogic::closeResult() {
    exitBattle();
    if (isShared()) SocialLink::get().reopenChat();
}

// abandonMode comes first, so the mode has dropped its state by the time Battle_Exit and
// MenuOpt_BackHome go out.
void ResultViewLogic::goHome() {
    abandonMode();
    exitBattle();
    postEvent(event::MenuOpt_BackHome{});
}

// Posts no Battle_Exit of its own, as the battle is about to be shown again.
void ResultViewLogic::replay() {
    closeView();
    postEvent(event::Battle_Replay{});
}

void ResultViewLogic::exitBattle() {
    closeView();
    postEvent(event::Battle_Exit{});
}

// Asks for the next battle while this screen is still open, and leaves the closing to the callback
// below.
void ResultViewLogic::fightAgain() {
    postEvent(event::Battle_Battle_Again{});
    closeBehindTheDoors();
}

// The doors of the next battle close over this screen, which goes once they have shut: the sea of the battle beneath,
// which it no longer dims, never shows between the two.
void ResultViewLogic::closeBehindTheDoors() {
    Prompts::get().whenLoadingCoverShut(guard([this] { closeView(); }));
}

// Wires the close and replay buttons under their default names, so a defeat layout needs no wiring
// of its own for them.
void DefeatViewLogic::onOpen() {
    ResultViewLogic::onOpen();
    wireExits();
    AudioManager::get().play(ResConfig::AUDIO_BATTLE_LOSE);
}

}  // namespace zorvy
