// The one row of guilds: the guild list, the join list and the guild war's ranking.
#pragma once

#include <string>

#include "protocol/guild.pb.h"
#include "protocol/guild_war.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A guild of the guild war's ranking, with its place in the season's bracket.
struct GuildRankEntry {
    pb::GuildBattleData guild;
    /// 1 the champion, 2 the runner-up, up to 16; 0 for none.
    int rankSeason = 0;
};

/// One guild in a list. The mode chooses what it adds to the common part.
class GuildView_GroupItem : public ViewBaseLogic {
public:
    enum Mode : int {
        kList = 0,     ///< the hub's guild list, with the guild's camp
        kJoin = 1,     ///< the no-guild screen, with a button that applies or withdraws
        kRanking = 2,  ///< the guild war's ranking, with region, level, wins and score
    };

    explicit GuildView_GroupItem(int mode = kList);
    /// For a ranking screen's rows, with a layout of its own.
    GuildView_GroupItem(int mode, std::string layout);

    Size getSize();
    int getMode() const { return mode_; }

    /// `index` is the row's place in the shown list, from 0 as lists count.
    void UpdateInfo(const pb::GuildData& guild, int index);
    void UpdateInfo(const GuildRankEntry& entry, int index);
    const pb::GuildData& getGuild() const { return guild_; }

    /// The picture of a place in the bracket, or empty.
    static std::string bracketBadge(int rankSeason);
    /// "current/cap", or the count alone at a level that the table lacks.
    static std::string memberCount(int count, int level);

protected:
    void onOpen() override;

private:
    struct Shown {
        std::string name;
        int level = 0;
        int membercount = 0;
        int medal = 0;
        std::string chiefname;
        int build = 0;
        std::string notice;
    };
    void showCommon(const Shown& shown, int place);
    void showJoinButton();
    void onJoin();

    int mode_;
    pb::GuildData guild_;
    std::string regionFormat_;
    std::string levelFormat_;
    std::string scoreFormat_;
};

/// The same row in the look of the rankings, for a ranking screen that lists guilds.
class GuildView_RankItem : public GuildView_GroupItem {
public:
    explicit GuildView_RankItem(int mode = kList) : GuildView_GroupItem(mode, "rank/guild_rankNode") {}
};

}  // namespace zorvy
