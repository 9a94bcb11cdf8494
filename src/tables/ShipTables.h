// The design tables of the player's warships: the catalogue, and what obtaining and improving a ship costs.
#pragma once

#include <string>
#include <vector>

#include "tables/ShipKinds.h"
#include "tables/Table.h"

namespace zorvy {

enum class ShipRankMark { None = 0, Extreme = 1, Legend = 2 };

/// Whom a skill strikes.
enum class TargetPattern { None = 0, Single = 1, All = 2, Random = 3, FrontRow = 4, BackRow = 5, Column = 6 };

/// One row for each kind and remould level; its id is the kind's base id, a multiple of 100, plus the level.
/// Levels run to 5, and an orange kind's go on as red from 6. Columns marked "base" are set on level 0 only.
struct TankDataTemplate : Table<TankDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(ShipType, tankType);
    COLUMN(AttackType, atkType);
    COLUMN(int, quality);
    COLUMN(Nation, country);
    COLUMN(int, transformGold);                                  ///< for the remould to the next level
    COLUMN(int, transformTankId, refersTo("TankDataTemplate"));  ///< the base id
    COLUMN(int, transformTankCount);                             ///< material ships for that remould

    // At ship level 1. The attack that the ship does not use is -1.
    COLUMN(int, hp);
    COLUMN(int, fire);
    COLUMN(int, explosion);
    COLUMN(int, fireDef);
    COLUMN(int, explosionDef);

    // Growth for each ship level, in tenths.
    COLUMN(int, hpRate);
    COLUMN(int, fireRate);
    COLUMN(int, explosionRate);
    COLUMN(int, fireDefRate);
    COLUMN(int, explosionDefRate);

    COLUMN(int, speed);
    COLUMN(int, hit);
    COLUMN(int, dodge);
    COLUMN(int, critical);
    COLUMN(int, tough);
    COLUMN(int, normalSkill, refersTo("SkillDataTemplate"));
    COLUMN(int, rageSkill, refersTo("SkillDataTemplate"));
    COLUMN(int, passiveSkill, refersTo("SkillDataTemplate"));
    COLUMN(int, transformId, refersTo("TankDataTemplate"));
    COLUMN(int, transformLevel);
    COLUMN(int, transformAddId);  ///< the attribute that the next remould raises
    COLUMN(int, transformAddValue);
    COLUMN(int, pieceId, refersTo("TankPieceDataTemplate"));  ///< base
    COLUMN(int, pieceCount);                                  ///< base
    COLUMN(int, modelId, picture("shipIcon_{}.png"));
    COLUMN(std::string, tankDesc);  ///< base
    COLUMN(std::string, icon, picture());
    COLUMN(int, collectBuffId, refersTo("BuffDataTemplate"));  ///< base

    // Two sets of ratings out of 10000; base.
    COLUMN(int, hpAssess);
    COLUMN(int, atkAssess);
    COLUMN(int, defAssess);
    COLUMN(int, speedAssess);
    COLUMN(int, hitcriAssess);
    COLUMN(int, dodgetoughAssess);
    COLUMN(int, hpAssess2nd);
    COLUMN(int, atkAssess2nd);
    COLUMN(int, defAssess2nd);
    COLUMN(int, speedAssess2nd);
    COLUMN(int, hitcriAssess2nd);
    COLUMN(int, dodgetoughAssess2nd);

    // Places on the battle model; read them through `findModelPoints` (tables/ShipDesign.h).
    COLUMN(std::string, xy);
    COLUMN(std::vector<std::string>, teamSprayPos);
    COLUMN(std::string, fightSprayPos);
    COLUMN(std::vector<std::string>, restSprayPos);
    COLUMN(std::string, gethitPos);
    COLUMN(std::string, gethitPos_ss);

    COLUMN(TargetPattern, skilltype1);  ///< of the rage skill; base
    COLUMN(ShipRankMark, shipLevel);
    COLUMN(std::string, specialname);  ///< a shorter name, where there is one
};

/// The places on battle models that no ship kind uses, in the form of `TankDataTemplate`.
struct SpecialshipTemplate : Table<SpecialshipTemplate> {
    COLUMN(int, id);  ///< the model id
    COLUMN(std::string, fightSprayPos);
    COLUMN(std::vector<std::string>, restSprayPos);
    COLUMN(std::string, xy);
    COLUMN(std::string, gethitPos);
    COLUMN(std::string, gethitPos_ss);
};

struct TankPieceDataTemplate : Table<TankPieceDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(ShipType, tankType);
    COLUMN(std::string, icon, picture());
    COLUMN(int, quality);
    COLUMN(std::string, desc);
    COLUMN(std::string, fullname);
    COLUMN(int, tankId, refersTo("TankDataTemplate"));
};

/// The two grades of universal parts: the player's `genericparts` and `advgenericparts`.
enum class UniversalParts { Normal = 1, Advanced = 2 };

/// The kinds that can be had for universal parts.
struct TankChargeDataTemplate : Table<TankChargeDataTemplate> {
    COLUMN(int, id, refersTo("TankDataTemplate"));
    COLUMN(int, chargeType);
    COLUMN(UniversalParts, type);
    COLUMN(int, count);  ///< the price of the first exchange
    COLUMN(int, vipLevel);
};

/// How the price rises with the exchanges of one kind; the last row applies from there on.
struct TankChargeCountDataTemplate : Table<TankChargeCountDataTemplate> {
    COLUMN(int, count);  ///< which exchange it is, from 1
    COLUMN(int, per);    ///< in 1/10000
};

/// The gold that raises a ship to `level` from the level below.
struct TankUpgradeTemplate : Table<TankUpgradeTemplate> {
    COLUMN(int, level);
    COLUMN_SERIES(int, quality, 5);

    /// A red ship pays what an orange one does.
    int goldFor(int shipQuality) const;
};

/// The universal parts that one level-1 ship is dismantled into.
struct TankSaleDataTemplate : Table<TankSaleDataTemplate> {
    COLUMN(int, quality);
    COLUMN(UniversalParts, type);
    COLUMN(int, count);
};

enum class TrainCurrency { None = -1, Gold = 1, Diamond = 2 };

/// The three kinds of training.
struct TrainDataTemplate : Table<TrainDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, costItem, refersTo("ItemTemplate"));
    COLUMN(int, costItemCount);
    COLUMN(TrainCurrency, costType);
    COLUMN(int, costCredit);

    // Caps for each ship level.
    COLUMN(int, hpLmt);
    COLUMN(int, atkLmt);
    COLUMN(int, fireDefLmt);
    COLUMN(int, explosionDefLmt);

    COLUMN(int, hpMin);
    COLUMN(int, atkMin);
    COLUMN(int, fireDefMin);
    COLUMN(int, explosionDefMin);

    // The ten changes that one training can bring, and their weights.
    COLUMN(std::vector<int>, hpRange);
    COLUMN(std::vector<int>, atkRange);
    COLUMN(std::vector<int>, fireDefRange);
    COLUMN(std::vector<int>, explosionDefRange);
    COLUMN(std::vector<int>, hpRandom);
    COLUMN(std::vector<int>, atkRandom);
    COLUMN(std::vector<int>, fireDefRandom);
    COLUMN(std::vector<int>, explosionDefRandom);
};

struct SpecialTankTemplate : Table<SpecialTankTemplate> {
    COLUMN(int, id);
    COLUMN(int, tankid, refersTo("TankDataTemplate"));
};

/// Where a kind can be obtained.
struct GetTankTemplate : Table<GetTankTemplate> {
    COLUMN(int, ID, refersTo("TankDataTemplate"));
    /// 2 an elite stage, 3 the arena's shop, 4 the guild's, 5 the camp war's, 6 an activity; 0 ends the list.
    COLUMN_SERIES(int, dropType, 10);
    COLUMN_SERIES(int, dropId, 10);
};

/// The weights by which the server counts attributes toward combat power.
struct PowerDataTemplate : Table<PowerDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, desc);
    COLUMN(double, power);
};

/// The ship kinds and commanders that the codex keeps out of its lists.
struct IllustratedHideTemplate : Table<IllustratedHideTemplate> {
    COLUMN(int, ID);
    COLUMN(std::vector<int>, HideTankID, refersTo("TankDataTemplate"));
    COLUMN(std::vector<int>, HideCaptainID);
};

}  // namespace zorvy
