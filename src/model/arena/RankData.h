#pragma once

#include <map>

#include "base/Run.h"
#include "tables/RankTypes.h"

namespace zorvy {

/// Which list the ranking screen shows, and the player's own entry in each ranking. The lists themselves are not kept:
/// whoever sends a DceRankList hears its reply.
class RankData : public Service<RankData> {
public:
    /// The lists of the ranking screen. Each but the last is also the `type` that asks the server for it.
    enum List : int {
        _CONST_POWER = RANKLIST_TYPE::POWER,
        _CONST_COMMON = RANKLIST_TYPE::STAGE_STARS,
        _CONST_CREAM = RANKLIST_TYPE::ELITE_STARS,
        _CONST_PVP = RANKLIST_TYPE::ARENA,
        _CONST_CAMP = RANKLIST_TYPE::CAMPWAR,
        _CONST_MINE = RANKLIST_TYPE::MINE,
        _CONST_LIMIT_TANK = RANKLIST_TYPE::LIMIT_TANK,
        _CONST_ARMOR_ARSENAL = RANKLIST_TYPE::ARMOR_ARSENAL,
        _CONST_LIMIT_CAPTAIN = RANKLIST_TYPE::LIMIT_CAPTAIN,
        _GLOBAL_CAMPWAR = RANKLIST_TYPE::GLOBAL_CAMPWAR,
        _CONST_GLOBAL_ARENA = RANKLIST_TYPE::Global_Arena,
        _CONST_GUILD_BAT_Group = 100,  ///< the guild war's guilds, which GuildWarData asks for
    };

    struct OwnEntry {
        int type = 0;
        int rank = 0;  ///< 0: not ranked
        int score = 0;
    };

    static void requestList(int type, bool onlySend = false);
    /// Opens the ranking screen on that list.
    void openView(List list);
    void setRankCurLabel(List list) { _curRankIndex = list; }

    void setSelfRankData(const OwnEntry& entry) { ownEntries_[entry.type] = entry; }
    OwnEntry getSelfRankData(int type) const;

    List _curRankIndex = _CONST_POWER;

private:
    std::map<int, OwnEntry> ownEntries_;
};

}  // namespace zorvy
