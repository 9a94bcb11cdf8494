// The design tables of commanders: their rows by rank, pieces, souls, level costs and recruiting.
#pragma once

#include <string>
#include <vector>

#include "tables/ShipKinds.h"
#include "tables/Table.h"

namespace zorvy {

/// The two ship types that a commander is at home on; bit t - 1 stands for ship type t.
enum class CaptainSpeciality {
    None = 0,
    CruiserAndSubmarine = 3,
    CarrierAndBattleship = 12,
    BattleshipAndDestroyer = 24
};

enum class SoulKind { Normal = 1, Advanced = 2 };

/// One row for each commander and rank: the id is the piece id times 100, plus the rank.
/// Growth columns are in tenths of a point a level, and bonus values in 1/100 of a percent.
struct CaptainDataTemplate : Table<CaptainDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, picture, zorvy::picture());
    COLUMN(Nation, country);
    COLUMN(CaptainSpeciality, goodat);
    COLUMN(int, quality);
    COLUMN(int, basicHp);
    COLUMN(int, upgradeAddHp);
    COLUMN(int, basicFireAttack);
    COLUMN(int, upgradeAddFireAttack);
    COLUMN(int, basicExplosionAttack);
    COLUMN(int, upgradeAddExplosionAttack);
    COLUMN(int, basicFireDefen);
    COLUMN(int, upgradeAddFireDefen);
    COLUMN(int, basicExpDefen);
    COLUMN(int, upgradeAddExpDefen);
    COLUMN(int, transformId, refersTo("CaptainDataTemplate"));  ///< the next rank's row; 0 at the top
    COLUMN(int, promoteType);  ///< the attribute that the promotion out of this row raises
    COLUMN(int, promoteValue);
    COLUMN(int, promoteCostSoul);  ///< pieces
    COLUMN(int, promoteCostGold);
    COLUMN(int, promoteSkillid, refersTo("SkillDataTemplate"));  ///< the skill whose damage it raises, if any
    COLUMN(int, activeLvLimit1);                                 ///< the level from which the nation bonus applies
    COLUMN(int, activeLvLimit2);                                 ///< and the speciality bonus
    COLUMN(std::vector<int>, activeType1);
    COLUMN(std::vector<int>, activeValue1);
    COLUMN(std::vector<int>, activeType2);
    COLUMN(std::vector<int>, activeValue2);
    COLUMN(int, turnPiece);  ///< pieces given for a recruit who is owned already
    COLUMN(int, pieceId, refersTo("CaptainPieceDataTemplate"));
    COLUMN(int, pieceNum);
    COLUMN(std::vector<int>, matchTank, refersTo("TankDataTemplate"));  ///< recommended ship kinds
    COLUMN(std::string, introduction);                                  ///< on the rank-0 row only
    COLUMN(std::string, pictureSmall, zorvy::picture());
    COLUMN(int, collectBuffId, refersTo("BuffDataTemplate"));  ///< on the rank-0 row only
    COLUMN(int, defaultcaptainid, refersTo("CaptainDataTemplate"));
};

struct CaptainPieceDataTemplate : Table<CaptainPieceDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(Nation, captainCountry);
    COLUMN(std::string, icon);  ///< empty: a piece is drawn with its commander's picture
    COLUMN(int, quality);
    COLUMN(std::string, desc);
    COLUMN(int, captainId, refersTo("CaptainDataTemplate"));
};

/// The commanders who can be composed from souls.
struct CaptainChargeDataTemplate : Table<CaptainChargeDataTemplate> {
    COLUMN(int, id, refersTo("CaptainDataTemplate"));
    COLUMN(SoulKind, type);
    COLUMN(int, count);  ///< souls for the first compose
};

/// How the soul cost rises with each compose of the same commander.
struct CaptainChargeCountTemplate : Table<CaptainChargeCountTemplate> {
    COLUMN(int, count);  ///< which compose, from 1
    COLUMN(int, per);    ///< percent of the first cost
};

/// The souls returned for one whole commander's worth of pieces.
struct CaptainRetireDataTemplate : Table<CaptainRetireDataTemplate> {
    COLUMN(int, quality);
    COLUMN(SoulKind, type);
    COLUMN(int, count);
};

/// The gold for reaching a level. The row count is the highest level.
struct CaptainUpgradeDataTemplate : Table<CaptainUpgradeDataTemplate> {
    COLUMN(int, level);
    COLUMN_SERIES(int, upgradeCost, 5);  ///< by quality; red pays as orange
};

/// The four kinds of recruiting; -1 means none, or not sold.
struct CaptainRecruitDataTemplate : Table<CaptainRecruitDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, freeCount);
    COLUMN(int, cd);                                ///< seconds between free draws
    COLUMN(int, itemId, refersTo("ItemTemplate"));  ///< the order that pays for a draw
    COLUMN(int, freeitemId, refersTo("ItemTemplate"));
    COLUMN(int, credit);      ///< diamonds for one draw
    COLUMN(int, gamblegold);  ///< gold given with each draw
    COLUMN(int, creditmore);  ///< diamonds for ten draws
};

/// Where a commander's pieces come from, in up to ten slots; the first slot of type 0 ends the list.
struct GetCaptainTemplate : Table<GetCaptainTemplate> {
    COLUMN_AS(int, id, "ID", refersTo("CaptainDataTemplate"));
    COLUMN(std::string, name);         ///< for the designers
    COLUMN_SERIES(int, dropType, 10);  ///< 2 an elite stage, 3 to 5 the exchange shops, 6 and 8 activities
    COLUMN_SERIES(int, dropId, 10);    ///< the elite stage; 0 for the other kinds
};

struct SpecialCaptainTemplate : Table<SpecialCaptainTemplate> {
    COLUMN(int, id);
    COLUMN(int, captainid, refersTo("CaptainDataTemplate"));
};

}  // namespace zorvy
