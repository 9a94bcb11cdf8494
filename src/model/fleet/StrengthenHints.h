// Advice after a lost battle: the first ship or part of team 1 that can still be improved, and the way to its screen.
#pragma once

#include <optional>
#include <string>

#include "tables/SkillTables.h"

namespace zorvy::StrengthenHints {

struct TankHint {
    enum class Type { Level = 1, Skill = 2, Quality = 3, Training = 4 };

    Type type = Type::Level;
    std::string activeTankSid{};
    int activeTankId = 0;
    SkillSlot activeSkillIdx = SkillSlot::Normal;  ///< of a skill hint
    int activeSkillId = 0;
};

struct PartsHint {
    enum class Type { Upgrade = 1, Remould = 2, PartsScreen = 3 };

    Type type = Type::PartsScreen;
    std::string partSid{};  ///< of an upgrade or remould hint
};

/// While this is false, the lost-battle screens open the plain parts, ship and team screens instead.
constexpr bool isAvailableForNewSeek() {
    return false;
}

std::optional<TankHint> getTankStrengthenMethod();
std::optional<PartsHint> getPartsStrengthenMethod();

void seekToTankStrengthen();
void seekToPartsStrengthen();
void seekToBattlePowerUp();

}  // namespace zorvy::StrengthenHints
