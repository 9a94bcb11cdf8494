/*
 * Fills one row of a ranking from a player's message and the list's kind, and can be called again
 * on the same row for another player. update() decides between badge and number, picks the score,
 * then sets or removes the tap, so that nothing of the previous player stays behind. The shine is
 * an opened effect and not a property to overwrite, so showShine() remembers it between calls.
 */
#include "components/ranking/RankNode.h"

#include "components/effects/Effects.h"
#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/RankData.h"
#include "model/fleet/OwnedId.h"
#include "model/player/PlayerData.h"
#include "protocol/ranking.pb.h"
#include "routes/HomeRoutes.h"
#include "tables/ContestTables.h"

namespace zorvy {
namespace {

constexpr int kPlacesWithBadge = 3;
constexpr Effect kShines[kPlacesWithBadge] = {Effect::frame_rank1, Effect::frame_rank2, Effect::frame_rank3};

bool showsPower(int kind) {
    return kind == RankData::_CONST_POWER || kind == RankData::_CONST_PVP;
}

}  // namespace

RankNode::RankNode() : ViewBaseLogic("rank/RankNode") {}

std::string RankNode::scoreName(int kind) {
    if (showsPower(kind)) return getLang("战斗力");
    if (kind == RankData::_CONST_COMMON || kind == RankData::_CONST_CREAM) return getLang("星数");
    return getLang(kind == RankData::_CONST_CAMP || kind == RankData::_GLOBAL_CAMPWAR ? "战功" : "积分");
}

void RankNode::update(const pb::RankPlayer& player, int kind, int mode) {
    // Rank 0 fails the lower bound and is written as a plain number. The bounds also keep place -
    // 1 inside kShines.
    const bool hasBadge = player.rank() >= 1 && player.rank() <= kPlacesWithBadge;
    const bool own = player.uid() == PlayerData::get().userid;
    node("img_place").setVisible(hasBadge);
    if (hasBadge) image("img_place").setPicture(fmt::format("badge/place_{}", player.rank()));
    showShine(hasBadge ? player.rank() : 0);
    text("txt_place").setString(hasBadge ? "" : std::to_string(player.rank()));
    node("img_own").setVisible(own);

    // Rankings show the head on its camp's background, in the plain frame whatever frame the player wears.
    showPortrait(node("portrait"), {.head = player.head(), .camp = campOf(player)});
    std::string name = player.name();
    // A power list falls back to the score when the message carries no power.
    std::int64_t score = showsPower(kind) && player.has_power() ? player.power() : player.score();
    // An opponent whose table row is missing keeps the name and score of the message.
    if (mode == kArenaMode && ArenaManage::hasNpcByUID(player.uid())) {
        if (const ArenaNPCDataTemplate* opponent = ArenaManage::getNpcDataById(checkint(player.uid()))) {
            name = opponent->name;
            score = opponent->power;
        }
    }
    text("txt_name").setString(name);
    text("txt_level").setString(fmt::format("Lv.{}  {}", player.level(), player.guildname()));
    text("txt_score_name").setString(scoreName(kind));
    text("txt_score").setString(formatNum(score));

    // A computer opponent's id is short.
    if (own || !isPresentId(player.uid())) return removeClickEventListener(getView());
    const bool otherServer = kind == RankData::_GLOBAL_CAMPWAR || kind == RankData::_CONST_GLOBAL_ARENA;
    // The tap comes after this call has returned, so the handler holds a copy of the card and not
    // the player reference.
    const route::PlayerCard card{player.uid(),   player.name(),  player.head(),
                                 player.level(), player.power(), otherServer};
    onClick(getView(), [card] { open(card); });
}

void RankNode::showShine(int place) {
    // An unchanged place keeps its running shine, and one that has gone meanwhile is opened again.
    // A row going from place 2 to 7 gets 0 here: the old shine closes and none opens.
    if (place == shinePlace_ && (shine_ || place == 0)) return;
    if (shine_) shine_->closeView();
    shinePlace_ = place;
    if (place > 0) shine_ = &openEffect(getView(), kShines[place - 1]);
}

}  // namespace zorvy
