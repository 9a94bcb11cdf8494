// The design tables of the campaign and of the daily events. tools/generators/modes writes them.
#pragma once

#include <string>
#include <vector>

#include "tables/Reward.h"
#include "tables/StageIds.h"
#include "tables/Table.h"

namespace zorvy {

struct AreaDataTemplate : Table<AreaDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, mapid);  ///< the area's piece of the world map
};

struct CampaignDataTemplate : Table<CampaignDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, team);  ///< the enemy fleet
    COLUMN(int, icon);          ///< the enemy's head code
    COLUMN(std::string, desc);
    COLUMN(std::string, unlocktalk);
};

/// The columns that normal and elite stages share.
template <class Row>
struct StageTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    /// The normal stage before it. It opens an elite stage; a normal one opens by the player's progress.
    COLUMN(int, reqStage, refersTo("StageDataTemplate"));
    COLUMN(int, costOil);
    COLUMN(int, dayAtkCount);  ///< attempts a day
    COLUMN(int, exp);          ///< a won normal stage pays this and the gold twice
    COLUMN(int, gold);
    COLUMN_SERIES(int, pos, 8, refersTo("NpcDataTemplate"));  ///< 0 is an empty place
    COLUMN(std::vector<int>, weather);                        ///< one is drawn for each battle
    COLUMN(std::vector<int>, background);                     ///< likewise
    COLUMN(int, power);
};

enum class StageType { Ordinary = 1, SmallBoss = 2, BigBoss = 3 };

/// The normal stages.
struct StageDataTemplate : StageTable<StageDataTemplate> {
    COLUMN(StageType, type);
    COLUMN(int, mainItem, refersTo("DropDataTemplate", "id"));
    COLUMN(std::vector<int>, showItem1);  ///< the reward kind and id that stand for `mainItem` on the card
    COLUMN(int, secondRndId, refersTo("DropDataTemplate", "id"));
    COLUMN(std::vector<int>, showItem2);  ///< the same for `secondRndId`
    COLUMN(int, resetCount);              ///< how often a day the attempts may be bought back
    COLUMN(std::vector<int>, resetCost);  ///< in diamonds, for the first, second... time
    COLUMN(std::string, icon, picture());
    COLUMN(std::string, unlockpicture);
    COLUMN(std::vector<std::string>, unlocktalk);  ///< none, or the speaker, the speaker's line and the player's reply
};

/// The elite stages, and from `kDailyEventBase` on those of the daily events.
struct StageSpecialDataTemplate : StageTable<StageSpecialDataTemplate> {
    COLUMN(std::vector<int>, dropItem, refersTo("DropDataTemplate", "id"));
    COLUMN(std::vector<RewardKind>, itemType);  ///< the drops on show
    COLUMN(std::vector<int>, itemId, rewardIdOf("itemType"));
    COLUMN(std::string, modelId, picture());
    COLUMN(int, quality);
    COLUMN(std::string, desc);
};

/// Three chests with rising thresholds.
struct StarChests {
    std::vector<int> starnum;
    std::vector<int> staraward;  ///< gifts
};

template <class Row>
struct StarChestTable : Table<Row> {
    COLUMN(int, id);  ///< the group, see `formatStepID`
    COLUMN(std::vector<int>, starnum);
    COLUMN(std::vector<int>, staraward, refersTo("GiftDataTemplate", "id"));

    StarChests chests() const { return {starnum, staraward}; }
};

struct StageDataStarRewardTemplate : StarChestTable<StageDataStarRewardTemplate> {
    COLUMN(int, sid, refersTo("CampaignDataTemplate"));
};

struct StageSpecialDataRewardTemplate : StarChestTable<StageSpecialDataRewardTemplate> {
    COLUMN(std::vector<int>, stagelist, refersTo("StageSpecialDataTemplate"));
};

/// What the first clearing of a stage is sure to drop.
struct FirstDropTemplate : Table<FirstDropTemplate> {
    COLUMN(int, id, refersTo("StageDataTemplate"));
    COLUMN(std::vector<int>, dropid, refersTo("DropDataTemplate", "id"));
};

/// The variants of the daily events: 1 to 3 raid for treasure, 4 to 6 the supply lines.
struct PlayGameStageDataTemplate : Table<PlayGameStageDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::vector<int>, stage, refersTo("StageSpecialDataTemplate"));
    COLUMN(std::vector<int>, weight);  ///< out of 1000
};

}  // namespace zorvy
