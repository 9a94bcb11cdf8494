/*
 * Fills a pop-up with another player's details, taken from the route data it was opened with, and
 * offers actions on that player. The three action buttons go through `offer`, which hands the
 * action to `closeView`. The actions therefore capture copies of the uid, name or player, because
 * the card may be gone when they run.
 */
#include "screens/home/PlayerCardViewLogic.h"

#include "components/items/Portrait.h"
#include "core/Camp.h"
#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "engine/layout/Layout.h"
#include "model/social/PlayerActions.h"
#include "routes/FleetRoutes.h"
#include "routes/SocialRoutes.h"

namespace zorvy {
namespace {

constexpr int kHeadsPerCamp = 10;

}  // namespace

PlayerCardViewLogic::PlayerCardViewLogic(route::PlayerCard player)
    : ViewBaseLogic("profile/PlayerCardView", SECOND_LYAER), player_(std::move(player)) {}

void PlayerCardViewLogic::onOpen() {
    closeOnClick();
    showPortrait(node("portrait"), {.head = player_.head, .level = player_.level});
    text("txt_name").setString(player_.name);
    // The camp is the head id divided by ten, rounded down: head 23 belongs to camp 2.
    text("txt_camp").setString(getCampNameById(player_.head / kHeadsPerCamp));
    // A power of zero or less shows as a dash.
    text("txt_power").setString(player_.power > 0 ? formatNum(player_.power) : "-");

    offer("btn_scout", canOpen<route::Team>(),
          [uid = player_.uid] { postEvent(event::TeamView_OpenView{.playerID = uid}); });
    offer("btn_friend", !player_.otherServer && canOpen<route::Friends>(),
          [player = player_] { PlayerActions::addFriend(player.uid, player.name, player.level); });
    offer("btn_whisper", !player_.otherServer && canOpen<route::Chat>(),
          [name = player_.name] { PlayerActions::whisper(name); });
    reflow(getView());
}

void PlayerCardViewLogic::offer(std::string_view name, bool possible, std::function<void()> action) {
    onClick(name, [this, action = std::move(action)] { closeView(action); }).setVisible(possible);
}

}  // namespace zorvy
