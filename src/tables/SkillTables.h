// The design tables of ship skills, and of the buffs that skills and everything else grant.
#pragma once

#include <string>
#include <vector>

#include "tables/ShipTables.h"
#include "tables/Table.h"

namespace zorvy {

/// A ship's three skills.
enum class SkillSlot { Normal = 1, Rage = 2, Passive = 3 };

/// Picks the shots, delays and recoil in battle.
enum class SkillAttackKind { None = 0, Gunfire = 1, Bombing = 2, Torpedo = 3, Missile = 4 };

/// One row for each skill and level; the id is three digits of kind and two of level.
struct SkillDataTemplate : Table<SkillDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, desc);  ///< a format with one %s for the figure: see `TankAttribute::getSkillDesc`
    COLUMN(std::string, icon, picture());
    COLUMN(int, action);  ///< the effect family; odd for an armour-piercing one
    COLUMN(int, quality);
    COLUMN(SkillSlot, skillType);
    COLUMN(TargetPattern, targetType);
    COLUMN(int, targetSubType);  ///< how many, for random targets
    COLUMN(int, skillRate);
    COLUMN(int, attackTimes);
    COLUMN(int, hit);
    COLUMN(int, damage);  ///< in 1/10000 of the attack; for a passive skill, its bonus
    COLUMN(int, criDmg);
    COLUMN(int, cri);
    COLUMN(int, effect, refersTo("EffectDataTemplate"));
    COLUMN(int, level);
    COLUMN(int, upLevel, refersTo("SkillDataTemplate"));  ///< 0 at the highest level
    COLUMN(int, upgradeCostItem, refersTo("ItemTemplate"));
    COLUMN(int, upgradeCostCount);
    COLUMN(int, profMax);  ///< the proficiency that fills this level's bar
    COLUMN(std::string, action_text);
    COLUMN(SkillAttackKind, atkType);
    COLUMN(int, bulletCount);
    COLUMN(std::string, mp3);
    /// The pictures that spell the title; each has a lit twin with the prefix "light_".
    COLUMN(std::vector<std::string>, skillname, picture("{}.png"));
    COLUMN(std::string, action_new);  ///< the full-screen animation; empty for none
    COLUMN(int, actiontype);          ///< the number of its movement
};

struct SkillClassDataTemplate : Table<SkillClassDataTemplate> {
    COLUMN_AS(int, skillClass, "class");
    COLUMN_SERIES(int, level, 9);
};

/// The amounts of proficiency that a skill book can give.
struct SkillProfDataTemplate : Table<SkillProfDataTemplate> {
    COLUMN(int, num);
    COLUMN(int, weight);
};

/// What a buff does to a ship's rage or freedom to act, which the battle shows.
enum class BuffStatus { None = 0, RageAdd = 1, RageSub = 2, RageUnabled = 3, RageDisabled = 4, TankDisabled = 5 };

/// The status of a buff follows from the block of its id, whether or not it has a row.
constexpr BuffStatus getBuffEffectType(int buffId) {
    constexpr int kFirst = 131;
    constexpr int kLast = 180;
    constexpr int kBlock = 10;
    return buffId < kFirst || buffId > kLast ? BuffStatus::None
                                             : static_cast<BuffStatus>((buffId - kFirst) / kBlock + 1);
}

struct BuffDataTemplate : Table<BuffDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);  ///< the designer's label; screens show the text "BuffType_<buffType>"
    COLUMN(int, buffType);      ///< an attribute id
    COLUMN(int, buffValue);     ///< in 1/100 of a percent for a percentage attribute
};

enum class EffectReceiver { Enemies = 0, TwoFriends = 31, OneFriend = 41, Self = 42 };

/// The buffs that a skill applies. The four lists are parallel.
struct EffectDataTemplate : Table<EffectDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(std::string, icon, picture());
    COLUMN(std::vector<int>, buff, refersTo("BuffDataTemplate"));
    COLUMN(std::vector<int>, buffRate);  ///< in 1/10000
    COLUMN(std::vector<EffectReceiver>, buffTarget);
    COLUMN(std::vector<int>, buffTime);  ///< in rounds; -1 for the whole battle
};

}  // namespace zorvy
