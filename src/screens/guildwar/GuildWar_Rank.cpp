/*
 * Shows the guild war's two rankings on one screen, players by merit and guilds by score, and
 * fills them from answers that arrive as events. Pressing a tab button switches the page first and
 * then requests its ranking. The answer reaches UpdateList, where getParseData turns it into rows
 * and the two lines about the player's own standing. Both pages share those two lines and the note
 * for an empty list, so an answer refills its own list but changes these lines only while its page
 * is the one selected.
 */
#include "screens/guildwar/GuildWar_Rank.h"

#include <algorithm>
#include <map>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/ViewEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "protocol/guild_war.pb.h"
#include "tables/RankTypes.h"

namespace zorvy {
namespace {

using Option = event::GuildWarOpt::Type;

constexpr int kPersonal = RANKLIST_TYPE::GUILD_BATTLE_Preson;
constexpr int kGuildAnswer = 1;
constexpr int kBracketGuilds = 16;
/// 22:00 of the first qualifier day, when its rewards begin.
constexpr std::int64_t kFirstRewards = 23 * kSecondsPerHour;

/// How far each guild of the bracket came: 15 the champion, 13 the runner-up, 9 and 1 the semi- and quarter-finalists.
std::map<std::string, int> bracketDepths() {
    // The results are read in the order of play: matches 1 to 8 are the first round, 9 to 12 the
    // second, 13 and 14 the third, and 15 the final.
    const pb::DseGuildBattlePlayoffData& bracket = GuildWarData::get()._pkgBattlePlayoff;
    std::map<std::string, int> depth;
    for (const std::string& id : bracket.guildlist()) {
        // Each valid guild of the bracket starts at 0, so one that loses its first match still has
        // an entry and differs from a guild outside the bracket.
        if (GuildInfo::isGuildId(id)) depth[id] = 0;
    }
    for (int match = 1; match <= bracket.guildresultlist_size(); ++match) {
        const std::string& winner = bracket.guildresultlist(match - 1).winner();
        // A match without a valid winner leaves the depths as they are.
        if (!GuildInfo::isGuildId(winner)) continue;
        // A later win overwrites an earlier one: a guild that wins matches 3, 10, 13 and 15 goes
        // through 1, 9, 13 and 15, while the loser of the final stays at 13.
        depth[winner] = match <= 8 ? 1 : match <= 12 ? 9 : match <= 14 ? 13 : 15;
    }
    return depth;
}

// Expects a place from 1 to 16. Places 3 and 4 share a title, as do 5 to 8 and 9 to 16.
std::string bracketTitle(int place) {
    if (place == 1) return getLang("冠军");
    if (place == 2) return getLang("亚军");
    if (place <= 4) return getLang("4强");
    if (place <= 8) return getLang("8强");
    return getLang("16强");
}

}  // namespace

void GuildWar_RankPlayerRow::UpdateInfo(const pb::RankPlayer& player, int /*index*/) {
    update(player, kPersonal);
}

GuildWar_Rank::Parsed GuildWar_Rank::getParseData(const event::GuildWarOpt& param) {
    const GuildWarData& war = GuildWarData::get();
    Parsed parsed;
    const auto rankOf = [](bool has, int rank) { return has && rank > 0 ? std::to_string(rank) : getLang("未上榜"); };
    if (param.players) {
        const pb::DseRankList& answer = *param.players;
        for (const pb::RankPlayer& row : answer.data().list()) {
            pb::RankPlayer& shown = parsed.players.emplace_back(row);
            // Ranks are renumbered by position, whatever the row carried. The row is already in
            // the list here, so the first one gets 1.
            shown.set_rank(static_cast<int>(parsed.players.size()));
        }
        // Without rows the player counts as unranked with 0 merit, even if the war data hold a
        // score.
        if (parsed.players.empty()) {
            parsed.ownRank = getLang("当前排名") + getLang("未上榜");
            parsed.ownValue = getLang("当前战功") + "0";
        } else {
            parsed.ownRank = getLang("当前排名") + rankOf(answer.has_rank(), answer.rank());
            parsed.ownValue = getLang("当前战功") + std::to_string(war._pkgGuildWarData.score());
        }
        return parsed;
    }

    // Stands in when the event carries no guild answer, so that the code below reads an empty list
    // and no rank instead of following a null pointer. It has to outlive the reference to it.
    const pb::DseGuildRankList empty;
    const pb::DseGuildRankList& answer = param.guilds ? *param.guilds : empty;
    std::string ownRank = rankOf(answer.has_rank(), answer.rank());
    const bool resultKnown =
        war._upgradeDay >= 5 ||
        (war._curStage == WARSTEP::UPGRADE && war._upgradeDay == 4 && war._curStep >= WARSTEP::AWARD) ||
        (war._curTmpIdx > 1 && war._curStage == WARSTEP::FREE);
    // This check returns before the bracket is applied, so within that time the guild rows are
    // left out even if the answer holds some.
    const bool tooEarly = war._curStage != WARSTEP::FREE && Time::getTime() < war.WARTIME.pickupStart + kFirstRewards;
    if (tooEarly) {
        parsed.ownRank = getLang("当前排名") + getLang("未上榜");
        parsed.ownValue = getLang("当前积分:") + "0";
        return parsed;
    }
    for (const pb::GuildBattleData& guild : answer.guildlist()) parsed.guilds.push_back({.guild = guild});
    if (resultKnown) {
        const std::map<std::string, int> depths = bracketDepths();
        std::vector<std::pair<std::array<std::int64_t, 5>, GuildRankEntry>> keyed;
        for (std::size_t position = 0; position < parsed.guilds.size(); ++position) {
            const pb::GuildBattleData& guild = parsed.guilds[position].guild;
            const auto depth = depths.find(guild.guildid());
            // Guilds of the bracket get 0 or more, the others a negative number from their
            // position: the first row of the answer gets -1, the eighth -8. So the bracket comes
            // on top and the rest keep the answer's order below it.
            const std::int64_t rank = depth != depths.end() ? depth->second : -static_cast<std::int64_t>(position + 1);
            // The further fields decide between guilds that came equally far, such as two with
            // depth 9: higher score first, then guild level, member count and id.
            keyed.push_back({{rank, guild.score(), guild.guildlevel(), guild.membercount(), checkint(guild.guildid())},
                             parsed.guilds[position]});
        }
        // Only the key is compared, so the entries themselves need no order.
        std::ranges::stable_sort(keyed, std::greater<>{}, [](const auto& entry) { return entry.first; });
        parsed.guilds.clear();
        const std::string own = GuildInfo::get().getSelfID();
        for (auto& [key, entry] : keyed) {
            const int place = static_cast<int>(parsed.guilds.size()) + 1;
            if (place <= kBracketGuilds) {
                // The first sixteen places carry a season rank, and the own guild's title replaces
                // the number from the answer. The id must be read before the entry is moved away
                // below.
                entry.rankSeason = place;
                if (entry.guild.guildid() == own) ownRank = bracketTitle(place);
            }
            parsed.guilds.push_back(std::move(entry));
        }
    }
    parsed.ownRank = getLang("当前排名") + ownRank;
    parsed.ownValue = getLang("当前积分:") + std::to_string(war._pkgGuildWarData.guildscore());
    return parsed;
}

GuildWar_Rank::GuildWar_Rank() : ViewBaseLogic("juntuanzhan/juntuanzhan_rankView") {
    fullScene = true;
}

void GuildWar_Rank::initEventListener() {
    registerEventListener<event::GuildWarOpt>([this](const event::GuildWarOpt& option) {
        if (option.type == Option::update_RankUI) UpdateList(option);
    });
}

void GuildWar_Rank::onOpen() {
    onClick("btn_close", [] { postEvent(event::MenuOpt_ClearVO{}); });
    closeOnClick("btn_return");
    text("text_normal").setString(getLang("个人排行"));
    text("text_hard").setString(getLang("军团排行"));
    const GuildWarData& war = GuildWarData::get();
    text("text_title").setString(getLang("第%s届军团争霸排行%s", war._curTmpIdx, war.getRegionDesc()));
    text("text_des").setString(getLang("当前排名") + getLang("未上榜"));
    text("text_des1").setString(getLang("当前战功") + "0");
    text("Text_agwar").setString(getLang("本届军团争霸赛未开始"));
    node("Text_agwar").setVisible(false);
    node("img_star").setVisible(false);
    players_ = make<TableViewLogic<pb::RankPlayer, GuildWar_RankPlayerRow>>(*this, "Panel_cc");
    guilds_ = make<TableViewLogic<GuildRankEntry, GuildView_GroupItem>>(
        *this, "Panel_2", ListSettings{.gap = 0}, static_cast<int>(GuildView_GroupItem::kRanking));
    onClick("button_normal", [this] {
        showPage(kPlayers);
        GuildWarData::get().reqGuildBattleRank(GuildWarData::Ranking::Players);
    });
    onClick("button_hard", [this] {
        showPage(kGuilds);
        GuildWarData::get().reqGuildBattleRank(GuildWarData::Ranking::Guilds);
    });
    // Must follow the creation of both lists, because showPage scrolls one of them to its top.
    showPage(kPlayers);
}

void GuildWar_Rank::showPage(Page page) {
    _label = page;
    button("button_normal").setSelected(page == kPlayers);
    button("button_hard").setSelected(page == kGuilds);
    node("Panel_cc").setVisible(page == kPlayers);
    node("Panel_2").setVisible(page == kGuilds);
    // The note is hidden until an answer for this page proves empty. The two own lines keep their
    // text until then.
    node("Text_agwar").setVisible(false);
    (page == kPlayers ? players_->getTableView() : guilds_->getTableView()).jumpToTop();
}

void GuildWar_Rank::UpdateList(const event::GuildWarOpt& param) {
    Parsed parsed = getParseData(param);
    const bool personal = param.players != nullptr;
    _rankType = personal ? kPersonal : kGuildAnswer;
    // Has to be worked out before the rows are moved into the lists.
    const bool noRows = personal ? parsed.players.empty() : parsed.guilds.empty();
    if (personal) {
        players_->reloadData(std::move(parsed.players), true);
        text("Text_agwar").setString(getLang("本届军团争霸赛未开始"));
    } else {
        guilds_->reloadData(std::move(parsed.guilds), true);
        text("Text_agwar").setString(getLang("本届军团争霸赛第一轮尚未结束"));
    }
    // An answer may come after the player has changed tabs. Its list is filled by now, but the own
    // lines belong to the other page.
    if ((_label == kPlayers) != personal) return;
    text("text_des").setString(parsed.ownRank);
    text("text_des1").setString(parsed.ownValue);
    node("Text_agwar").setVisible(noRows);
}

}  // namespace zorvy
