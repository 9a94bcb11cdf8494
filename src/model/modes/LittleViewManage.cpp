#include "model/modes/LittleViewManage.h"

#include "model/player/PlayerData.h"
#include "tables/BattleTypes.h"
#include "tables/CampaignTables.h"

namespace zorvy {

// The levels and variants of one kind of event share the day's attempts.
LittleViewManage::Verdict LittleViewManage::checkCanAttack(Kind kind, int level) const {
    const int eventsBefore = kind == CONST_TECH ? kLastTreasureStage : 0;
    const std::vector<int>& variants = PlayGameStageDataTemplate::findOrBlank(eventsBefore + level).stage;
    if (variants.empty()) return Verdict::NoAttempts;

    std::int64_t used = 0;
    for (int event = eventsBefore + 1; event <= eventsBefore + kLastTreasureStage; ++event) {
        for (const int id : PlayGameStageDataTemplate::findOrBlank(event).stage) {
            if (_stagList.contains(id)) used += _stagList.at(id).todaycount();
        }
    }
    const StageSpecialDataTemplate& stage = StageSpecialDataTemplate::findOrBlank(variants.front());
    if (used >= stage.dayAtkCount) return Verdict::NoAttempts;
    return PlayerData::get().oil < stage.costOil ? Verdict::OilShort : Verdict::CanAttack;
}

}  // namespace zorvy
