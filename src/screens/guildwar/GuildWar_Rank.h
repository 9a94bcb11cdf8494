#pragma once

#include <string>
#include <vector>

#include "components/guild/GuildView_GroupItem.h"
#include "components/ranking/RankNode.h"
#include "core/events/GuildWarEvents.h"
#include "protocol/ranking.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A player's row in the guild war's merit ranking.
class GuildWar_RankPlayerRow : public RankNode {
public:
    void UpdateInfo(const pb::RankPlayer& player, int index);
};

/// The guild war's two rankings: players by merit, and guilds by score, with the bracket's order on top once the
/// season's result is known.
class GuildWar_Rank : public ViewBaseLogic {
public:
    enum Page { kPlayers = 1, kGuilds = 2 };

    struct Parsed {
        std::vector<pb::RankPlayer> players;
        std::vector<GuildRankEntry> guilds;
        std::string ownRank;
        std::string ownValue;
    };
    static Parsed getParseData(const event::GuildWarOpt& param);

    GuildWar_Rank();

    void UpdateList(const event::GuildWarOpt& param);

private:
    void initEventListener() override;
    void onOpen() override;
    void showPage(Page page);

    Page _label = kPlayers;
    int _rankType = 0;
    Ref<TableViewLogic<pb::RankPlayer, GuildWar_RankPlayerRow>> players_;
    Ref<TableViewLogic<GuildRankEntry, GuildView_GroupItem>> guilds_;
};

}  // namespace zorvy
