#include "screens/campwar/CampwarRankingItemLogic.h"

#include "components/effects/Effects.h"
#include "components/items/Portrait.h"
#include "core/Lang.h"
#include "model/fleet/OwnedId.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "routes/HomeRoutes.h"
#include "tables/CampWarTables.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

constexpr Effect kShines[] = {Effect::frame_rank1, Effect::frame_rank2, Effect::frame_rank3};

}  // namespace

CampwarRankingItemLogic::CampwarRankingItemLogic(const int* listFilter)
    : ViewBaseLogic("campWar/MalaccaWar_rankNode"), listFilter_(listFilter) {}

void CampwarRankingItemLogic::onOpen() {
    levelFormat_ = text("txt_level").getString();
    scoreFormat_ = text("txt_score").getString();
    powerFormat_ = text("txt_power").getString();
    reputationFormat_ = text("txt_reputation").getString();
}

void CampwarRankingItemLogic::UpdateInfo(const pb::RankPlayer& given, int /*index*/) {
    const PlayerData& player = PlayerData::get();
    if (listFilter_) camp_ = *listFilter_;
    pb::RankPlayer row = given;
    // A place that nobody holds.
    if (row.name().empty()) {
        row.set_name("-");
        row.set_level(0);
        row.set_power(0);
        row.set_guildname("-");
        row.set_camp(player.camp);
    }
    const int place = row.rank();
    const bool own = row.uid() == player.userid;
    text("txt_name").setString(row.name());
    text("txt_level").setString(formatLang(levelFormat_, row.level()));
    text("txt_score").setString(formatLang(scoreFormat_, row.score()));
    text("txt_power").setString(formatLang(powerFormat_, row.power()));
    const int military = row.has_militaryrank() ? row.militaryrank() : 1;
    image("img_military").setPicture(IconInfo::getMilitary(MilitaryRankTemplate::nearest(military).index));
    text("txt_guild").setString(getLang("军团：%s", row.guildname().empty() ? getLang("无") : row.guildname()));

    const CampBattleScoreDataTemplate* reward = CampBattleScoreDataTemplate::find(place);
    node("Text_ZYZ_03").setVisible(camp_ != 0);
    node("txt_reputation").setVisible(camp_ != 0);
    text("txt_reputation").setString(reward ? formatLang(reputationFormat_, reward->score) : "");

    // Rankings show the head on its camp's background, in the plain frame whatever frame the player wears.
    showPortrait(node("portrait"), {.head = row.head(), .camp = campOf(row)});
    const bool medal = place >= 1 && place <= 3;
    for (int i = 1; i <= 3; ++i) node(fmt::format("img_rank_{}", i)).setVisible(place == i);
    text("txt_rank").setVisible(!medal);
    text("txt_rank").setString(std::to_string(place));
    // The own row has its own background; the first three theirs.
    node("Img_BG_04").setVisible(own);
    for (int i = 1; i <= 3; ++i) node(fmt::format("Img_BG_0{}", i)).setVisible(!own && place == i);
    node("Img_BG_05").setVisible(!own && !medal);

    // The first three shine; a row refilled for another place changes with it.
    const int shine = medal ? place : 0;
    if (shine != shinePlace_ || (!shine_ && shine != 0)) {
        if (shine_) shine_->closeView();
        shinePlace_ = shine;
        if (shine > 0) shine_ = &openEffect(node("Panel_Ranking_PHB"), kShines[shine - 1]);
    }

    // Any other player's row opens the card, a computer opponent's too; a vacant place has nobody behind it.
    if (own || !isPresentId(row.uid())) return removeClickEventListener(node("Panel_Ranking_PHB"));
    const route::PlayerCard card{row.uid(), row.name(), row.head(), row.level(), row.power(), false};
    onClick("Panel_Ranking_PHB", [card] { open(card); });
}

}  // namespace zorvy
