/*
 * Fills one card of the ladder from a `pb::RankPlayer` and starts the battle against that entry.
 * `UpdateInfo` keeps a copy of the entry, and a later tap on the button reads its uid and rank, so
 * the card has to be filled before `challenge` can name a target. The length of the uid decides
 * whether name, level and power come from the entry itself or from a row of
 * `ArenaNPCDataTemplate`.
 */
#include "screens/arena/ArenaNodeLogic.h"

#include <fmt/format.h>

#include "components/items/Portrait.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/input/Clickable.h"
#include "model/arena/ArenaManage.h"
#include "model/social/FriendManage.h"
#include "model/tutorial/GuideManager.h"
#include "tables/BattleTypes.h"
#include "tables/ContestTables.h"

namespace zorvy {
namespace {

// The longest uid that is read as a row id of `ArenaNPCDataTemplate`: "1234" is looked up there,
// "12345" counts as a player.
constexpr std::size_t kLongestLadderId = 4;
constexpr int kPlacesWithBadge = 3;

}  // namespace

ArenaNodeLogic::ArenaNodeLogic() : ViewBaseLogic("arena/Arenanode") {}

void ArenaNodeLogic::onOpen() {
    onClick("button", [this] { challenge(); });
}

void ArenaNodeLogic::UpdateInfo(const pb::RankPlayer& entry, int) {
    entry_ = entry;
    // While the tutorial points at the button, a drag that starts on it must not scroll the list.
    Clickable::of(node("button")).getListener().exclusive = GuideManager::get().isArenaGuide();
    if (entry.uid().size() > kLongestLadderId) {
        showOpponent(entry.name(), entry.level(), entry.power());
        showPortrait(node("Image_19"), {.head = headOfCamp(entry.camp(), entry.head())});
    } else {
        showComputerOpponent();
    }

    // Rank 3 gives `badge/place_3`; rank 4, and also 0 or less, gives an empty picture name.
    const bool hasBadge = entry.rank() >= 1 && entry.rank() <= kPlacesWithBadge;
    image("img_place").setPicture(hasBadge ? fmt::format("badge/place_{}", entry.rank()) : "");
    text("text1").setString(std::to_string(entry.rank()));
    text("text4").setString(std::to_string(entry.score()));
    text("text5").setString(std::to_string(ArenaManage::getScoreByRank(ArenaManage::placeOf(entry)).honor));
}

void ArenaNodeLogic::showOpponent(const std::string& name, int level, int power) {
    text("text2").setString(name);
    text("text3").setString(fmt::format("Lv.{}", level));
    text("text6").setString(std::to_string(power));
}

void ArenaNodeLogic::showComputerOpponent() {
    const ArenaNPCDataTemplate& row = ArenaNPCDataTemplate::findOrBlank(checkint(entry_.uid()));
    showOpponent(row.name, row.level, row.power);
    showPortrait(node("Image_19"), {.head = headOfCamp(row.camp)});
    // Set after the camp's portrait, so that a row with a picture of its own has the last word.
    if (!row.head.empty()) image("portrait_head").setPicture(row.head);
}

void ArenaNodeLogic::challenge() {
    // Also without a token, or the tutorial would wait for a battle that cannot start.
    postEvent(event::Guide_Exit{});
    // Without an attempt left, `FriendManage` takes over and no battle is requested.
    if (!ArenaManage::hasCanBattle()) return FriendManage::get().checkDrawRobTimes();
    postEvent(event::Battle_Enter{.targetID = entry_.uid(),
                                  .type = BATTLE_TYPE_ARENA,
                                  .rank = entry_.rank(),
                                  .selfrank = ArenaManage::get().getSelfRankById()});
}

}  // namespace zorvy
