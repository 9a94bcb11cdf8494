/*
 * Works out whether a daily event may be fought, from the design tables, today's counts in
 * _stagList and the player's oil. Both kinds share one event table, in which the technology levels
 * follow the gold ones.
 */
#include "model/modes/LittleViewManage.h"

#include <algorithm>

#include "model/player/PlayerData.h"
#include "tables/BattleTypes.h"
#include "tables/CampaignTables.h"

namespace zorvy {

int LittleViewManage::eventNumber(Kind kind, int level) {
    return (kind == CONST_TECH ? kLastTreasureStage : 0) + level;
}

const StageSpecialDataTemplate& LittleViewManage::stageOf(Kind kind, int level) {
    const std::vector<int>& variants = PlayGameStageDataTemplate::findOrBlank(eventNumber(kind, level)).stage;
    return StageSpecialDataTemplate::findOrBlank(variants.empty() ? 0 : variants.front());
}

int LittleViewManage::attemptsLeft(Kind kind) const {
    // Level 1 sets the allowance for the whole kind. If it is 5, and two variants were fought 2
    // and 1 times, 2 are left.
    std::int64_t left = stageOf(kind, 1).dayAtkCount;
    for (int level = 1; level <= kLastTreasureStage; ++level) {
        for (const int id : PlayGameStageDataTemplate::findOrBlank(eventNumber(kind, level)).stage) {
            if (_stagList.contains(id)) left -= std::max(_stagList.at(id).todaycount(), 0);
        }
    }
    return static_cast<int>(std::max<std::int64_t>(left, 0));
}

LittleViewManage::Verdict LittleViewManage::checkCanAttack(Kind kind, int level) const {
    const StageSpecialDataTemplate& stage = stageOf(kind, level);
    // An unknown level yields a blank row with id 0 and is reported as having no attempts.
    if (stage.id == 0 || attemptsLeft(kind) == 0) return Verdict::NoAttempts;
    return PlayerData::get().oil < stage.costOil ? Verdict::OilShort : Verdict::CanAttack;
}

}  // namespace zorvy
