// The design tables of medals: the catalogue, experience, pieces and the exploration.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace zorvy {

enum class MedalType {
    None = 0,
    Attack = 1,
    FireDefence = 2,
    ExplosionDefence = 3,
    Life = 4,
    Speed = 5,
    CriticalDamage = 6,
    Targeted = 7,
    Experience = 8,  ///< only feeds other medals
    FinalDamage = 9,
    FinalReduction = 10,
    TargetedDefence = 11,
};

/// Whether a bonus is a plain amount or in 1/100 of a percent depends on its attribute.
struct MedalDataTemplate : Table<MedalDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, quality);  ///< white for experience medals
    COLUMN(MedalType, medalType);
    COLUMN(int, buff);          ///< the attribute
    COLUMN(double, buffValue);  ///< for each level
    COLUMN(int, exp);           ///< what it gives when fed to another
    COLUMN(std::string, icon, picture("Gem_{}"));
    COLUMN(std::string, desc);
    COLUMN(int, collectBuffId, refersTo("BuffDataTemplate"));
    COLUMN(std::string, desc_collect);  ///< its history, for the codex
    COLUMN(std::string, icon_1);
    COLUMN(int, remouldType);
    COLUMN(std::vector<int>, remouldValue);      ///< at remould levels 1, 2, ...
    COLUMN(std::vector<int>, remouldCostPoint);  ///< merit points for reaching them
    COLUMN(int, decomposepoints);
    COLUMN(int, rank);
};

/// The experience that reaching a level takes. The row count is the highest level.
struct MedalexpDataTemplate : Table<MedalexpDataTemplate> {
    COLUMN(int, level);
    COLUMN_SERIES(int, exp, 4);  ///< green to orange
};

/// A medal is composed from one of each of its pieces. The rates are the server's odds of a robbery.
struct MedalpiecesTemplate : Table<MedalpiecesTemplate> {
    COLUMN(int, id);  ///< the medal's id times 100, plus the piece's number
    COLUMN(int, medal_id, refersTo("MedalDataTemplate"));
    COLUMN(std::string, name);
    COLUMN(std::string, icon, picture("Gem_{}"));
    COLUMN(int, npc_rate);
    COLUMN(int, user_rate);
    COLUMN(int, user_pos1_rate);
    COLUMN(int, user_pos2_rate);
    COLUMN(std::string, desc);  ///< on the first piece only
};

struct MedaldropDataTemplate : Table<MedaldropDataTemplate> {
    COLUMN(int, id, refersTo("MedalDataTemplate"));
    COLUMN_SERIES(int, Rnd, 5);  ///< the medal's weight in each exploration scene
};

/// The exploration scenes.
struct MedalsalvageDataTemplate : Table<MedalsalvageDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, cost);
    COLUMN(int, probability);  ///< in 1/10000
};

}  // namespace zorvy
