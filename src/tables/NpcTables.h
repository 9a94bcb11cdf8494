// The design tables of computer-controlled ships, and of the scripted battle that opens the tutorial.
#pragma once

#include <string>
#include <vector>

#include "tables/ShipKinds.h"
#include "tables/Table.h"

namespace zorvy {

/// Ids have six digits, so they never meet a ship template's. See "Ships" in docs/content.md for their blocks.
struct NpcDataTemplate : Table<NpcDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(ShipType, tankType);
    COLUMN(Nation, country);
    COLUMN(int, quality);
    COLUMN(int, fire);  ///< one of the two attacks is -1
    COLUMN(int, explosion);
    COLUMN(int, fireDef);
    COLUMN(int, explosionDef);
    COLUMN(int, hp);
    COLUMN(int, speed);
    COLUMN(int, hit);
    COLUMN(int, dodge);
    COLUMN(int, critical);
    COLUMN(int, tough);
    COLUMN(int, criticalDmg);
    COLUMN(int, skillDmg);
    COLUMN(int, skillHit);
    COLUMN(int, normalSkill, refersTo("SkillDataTemplate"));
    COLUMN(int, rageSkill, refersTo("SkillDataTemplate"));
    COLUMN(int, modelId, picture("{}.png"));
    COLUMN(int, mp);  ///< rage at the start

    AttackType atkType() const { return fire > 0 ? AttackType::ArmourPiercing : AttackType::Explosive; }
};

enum class FirstBattleSide { Own = 1, Enemy = 2 };

struct FirstBattleCampDataTemplate : Table<FirstBattleCampDataTemplate> {
    COLUMN(int, id);  ///< a `FirstBattleSide`
    COLUMN(std::string, uid);
    COLUMN(std::string, name);
    COLUMN(int, camp);
    COLUMN(int, head);
    COLUMN(int, bgID);
};

struct FirstBattleShipDataTemplate : Table<FirstBattleShipDataTemplate> {
    COLUMN(int, id);
    COLUMN(FirstBattleSide, isMine);
    COLUMN(std::string, name);
    COLUMN(int, quality);
    COLUMN(ShipType, tankType);
    COLUMN(int, modelId, picture("{}.png"));
    COLUMN(int, hp);
    COLUMN(int, mp);  ///< rage at the start
    COLUMN(int, speed);
    COLUMN(int, position);  ///< 1 to 8

    /// The `NpcDataTemplate` row through which the battle playback finds this name, quality, type and model.
    int npcId() const { return 900000 + id; }
};

enum class StrikeResult { Hit = 1, Critical = 2, Miss = 3 };

/// One action, in playing order. The four lists are parallel.
struct FirstBattleRoundDataTemplate : Table<FirstBattleRoundDataTemplate> {
    COLUMN(int, id);
    COLUMN(int, round);
    COLUMN(int, anction);  ///< its place within the round
    COLUMN(int, actionId, refersTo("FirstBattleShipDataTemplate"));
    COLUMN(int, mp);  ///< the actor's rage afterwards
    COLUMN(int, skill, refersTo("SkillDataTemplate"));
    COLUMN(std::vector<int>, target, refersTo("FirstBattleShipDataTemplate"));
    COLUMN(std::vector<StrikeResult>, status);
    COLUMN(std::vector<int>, damage);
    COLUMN(std::vector<int>, hp);  ///< afterwards
};

}  // namespace zorvy
