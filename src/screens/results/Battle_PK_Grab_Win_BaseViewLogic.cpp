/*
 * Shows both players on a victory screen, with the panel of the mode named by the subclass.
 * `onOpen` sets up the common parts and marks winner and loser; the other methods are extras that
 * a subclass calls for its mode. Sharing can be offered in two ways, as a button that fades in
 * during the intro and as a messenger button with a hint.
 */
#include "screens/results/Battle_PK_Grab_Win_BaseViewLogic.h"

#include "core/Global.h"
#include "engine/action/Actions.h"
#include "model/player/PlayerData.h"
#include "protocol/player.pb.h"
#include "routes/PlayerRoutes.h"
#include "screens/results/Combatants.h"

namespace zorvy {
namespace {

constexpr float kShareFade = 0.5f;

}  // namespace

Battle_PK_Grab_Win_BaseViewLogic::Battle_PK_Grab_Win_BaseViewLogic(const BattleStart& record, std::string modePanel)
    : VictoryViewLogic("battle/Fightingresult_pk_win", record), modePanel_(std::move(modePanel)) {}

void Battle_PK_Grab_Win_BaseViewLogic::onOpen() {
    VictoryViewLogic::onOpen();
    show(modePanel_);
    // A win in defence lands here too: with 0 stars the attacker lost, so the left head turns grey
    // and the right one is lit.
    const bool attackerWon = result().star() > 0;
    showCombatants(*this, kVictorySides, result(), attackerWon ? Side::Defender : Side::Attacker);
    show("node_head_light_left", attackerWon);
    show("node_head_light_right", !attackerWon);
}

void Battle_PK_Grab_Win_BaseViewLogic::centreSides() {
    Node& sides = node("sides");
    // With the band at 400 and sides 120 high, y becomes 340, so sides anchored at the bottom have
    // their middle on the band.
    sides.setPositionY(node("band").getPosition().y - sides.getContentSize().height / 2);
}

void Battle_PK_Grab_Win_BaseViewLogic::offerSharingLater() {
    atIntroEvent("particle_fire", [this] {
        offerSharing();
        Node& share = node("Button_battle_share");
        // Set after `offerSharing` so that the fade starts from nothing.
        share.setOpacity(0);
        share.runAction(act::fadeIn(kShareFade));
    });
}

void Battle_PK_Grab_Win_BaseViewLogic::offerMessengerShare(std::string_view button, std::string hint) {
    if (!canUseWeChatShare() || isShared()) return;
    onClick(button, [] { open(route::WeChatShare{}); }).setVisible(true);
    show(hint, !PlayerData::get().firstwechatshare);
    // The hint is captured by value because the listener outlives this call; it disappears as soon
    // as player data reports the first share.
    registerNetListener<pb::DseUserData>(
        [this, hint](const pb::DseUserData& player) { show(hint, !player.firstwechatshare()); });
}

}  // namespace zorvy
