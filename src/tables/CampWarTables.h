// The design tables of the camp war, on one server and across servers.
#pragma once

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

}  // namespace zorvy
