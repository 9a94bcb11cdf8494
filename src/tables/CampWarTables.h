// The design tables of the camp war, on one server and across servers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

enum class PortType { HomeBase = 1, Intermediate = 2, Central = 3, Low = 4 };

/// The ports of a war's map. The two maps differ only in names, positions and the central port's oil.
template <class Row>
struct CampWarMapTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::vector<int>, position);
    COLUMN(PortType, portType);
    COLUMN(bool, canAtk);
    COLUMN(bool, canMov);
    COLUMN(int, oilReward);
    COLUMN(int, moraleReward);
    COLUMN(double, produce);
    COLUMN(std::vector<int>, nearList, refersTo("CampBattleMapDataTemplate"));
};

struct CampBattleMapDataTemplate : CampWarMapTable<CampBattleMapDataTemplate> {};
struct GlobalCampBattleMapDataTemplate : CampWarMapTable<GlobalCampBattleMapDataTemplate> {};

/// The patrols that the computer leads.
struct CampBattleNPCDataTemplate : Table<CampBattleNPCDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, type);
    COLUMN(std::vector<int>, path, refersTo("CampBattleMapDataTemplate"));
    COLUMN(std::string, name);
    COLUMN(int, camp);
    COLUMN(int, icon);  ///< a head code
};

/// The morale that the two sides of a clash pay, by the band that their morale is in.
template <class Row>
struct CampWarMoraleTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, lowerLimit);
    COLUMN(int, upperLimit);
    COLUMN(int, winnerCost);
    COLUMN(int, loserCost);
};

struct CampBattleMoraleDataTemplate : CampWarMoraleTable<CampBattleMoraleDataTemplate> {};
struct GlobalCampBattleMoraleDataTemplate : CampWarMoraleTable<GlobalCampBattleMoraleDataTemplate> {};

/// By nation: the buff of its ships while a war favours it, and while a war is against it.
struct GlobalCampBattleBuffDataTemplate : Table<GlobalCampBattleBuffDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::vector<int>, buffType1, refersTo("BuffDataTemplate"));
    COLUMN(std::vector<int>, buffType2, refersTo("BuffDataTemplate"));
};

/// What a camp's run of won wars does to its next war. The last row holds from there on.
struct GlobalCampBattleWinningDataTemplate : Table<GlobalCampBattleWinningDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, rate);     ///< more gold, in 1/10000
    COLUMN(int, dmgrate);  ///< less skill damage, in 1/10000
};

/// The settings of a war. One row, 1.
template <class Row>
struct CampWarBaseTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, reqLevel);
    COLUMN(int, beginDay);  ///< the server's age in days, counting its opening day as 1
    COLUMN(std::vector<int>, startTime);
    COLUMN(std::vector<int>, endTime);
    COLUMN(std::vector<int>, produceRewardTime);
    COLUMN(int, produceRewardCount);
    COLUMN(int, battleCD);
    COLUMN(int, moveCD);
    COLUMN(int, deadCD);
    COLUMN(int, clearCDCost);  ///< diamonds of the first clearing of the revive cool-down
    COLUMN(int, produceElapse);
    COLUMN(std::vector<int>, homePortId);
    COLUMN(std::vector<int>, oilPortId);
    COLUMN(int, moraleLimit);
    COLUMN(std::vector<int>, rankreward);
    COLUMN(std::vector<int>, openDay);  ///< 0 is Sunday
    COLUMN(int, detectTime);
    COLUMN(int, detectCost);
    COLUMN(int, bloodTimes);  ///< the attacks that doubled morale loss lasts
    COLUMN(int, bloodCost);
    COLUMN(int, bloodCostPlus);  ///< added for each earlier purchase in the war
    COLUMN(int, bloodCostMorale);
};

struct CampBattleBaseDataTemplate : CampWarBaseTable<CampBattleBaseDataTemplate> {
    COLUMN(int, rewardcoefficient);
    COLUMN(int, rankbuffmorale);
    COLUMN(int, rankbuffdefence);
    COLUMN(int, bossStage);
    COLUMN(int, normalStage);
    COLUMN(int, extraNpcScore);
    COLUMN(int, killBossScore);
    COLUMN(int, npcStartTime);
    COLUMN(std::vector<int>, bossAppearTime);
    COLUMN(int, bossStartTime);
};

struct GlobalCampBattleBaseDataTemplate : CampWarBaseTable<GlobalCampBattleBaseDataTemplate> {
    COLUMN(int, clearCDCostPlus);  ///< added for each earlier clearing in the war
    COLUMN(std::int64_t, powerLimit);
};

/// By nation, as for the cross-server war.
struct CampBattleBuffDataTemplate : Table<CampBattleBuffDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::vector<int>, buffType1, refersTo("BuffDataTemplate"));
    COLUMN(std::vector<int>, buffType2, refersTo("BuffDataTemplate"));
};

/// What a camp's run of won wars does to its next war, in either kind of war.
struct CampBattleWinningDataTemplate : Table<CampBattleWinningDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, rate);     ///< more gold, in 1/10000
    COLUMN(int, dmgrate);  ///< less skill damage, in 1/10000
};

/// The extra merit of a war's first attacks, by the number of the attack.
template <class Row>
struct CampWarLimitScoreTable : Table<Row> {
    COLUMN(int, id);
    COLUMN(int, socre);
};

struct CampBattleLimitScoreDataTemplate : CampWarLimitScoreTable<CampBattleLimitScoreDataTemplate> {};
struct GlobalCampBattleLimitScoreDataTemplate : CampWarLimitScoreTable<GlobalCampBattleLimitScoreDataTemplate> {};

/// The reputation and gold of a final place in the war on one server; 0 for a player with merit and no place.
struct CampBattleScoreDataTemplate : Table<CampBattleScoreDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, score);
    COLUMN(int, goldAward);
};

/// The level groups of the cross-server war, by the group's key, which the messages call `globalid`.
struct GlobalCampBattleLevelDataTemplate : Table<GlobalCampBattleLevelDataTemplate> {
    COLUMN(int, serverid);
    COLUMN(int, startLevel);
    COLUMN(int, endLevel);
    COLUMN(int, rewardcoefficient);
    COLUMN(int, battlefield);  ///< from 1, the entry of the reward lists
    COLUMN(int, delay);
    COLUMN(int, id);  ///< the order of paging
};

/// The cross-server rewards of a band of places, by its last place; 0 for those beyond the last band.
struct GlobalCampBattleScoreDataTemplate : Table<GlobalCampBattleScoreDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::vector<int>, score);  ///< reputation, by battlefield
    COLUMN(std::vector<int>, goldAward);
};

}  // namespace zorvy
