/*
 * Decides whether elite stages are open, by two separate tests: the progress in the normal
 * campaign and the player's level. Neither includes the other, so a caller that needs both has to
 * ask both.
 */
#include "screens/campaign/EliteAccess.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/modes/PveData.h"
#include "model/player/PlayerData.h"
#include "tables/CampaignTables.h"

namespace zorvy {

bool isEliteUnlocked(int stageId) {
    // An id without a table entry counts as locked.
    const StageSpecialDataTemplate* stage = StageSpecialDataTemplate::find(stageId);
    return stage && PveData::get().canEnterAdvByStageID(stage->reqStage);
}

bool isEliteAreaUnlocked(int area) {
    return isEliteUnlocked(eliteStageId(campaignOf(area, 1)));
}

int areaOfElite(int stageId) {
    // The area is that of the normal stage which the elite stage requires, not one read from the
    // elite id itself.
    return parserStageID(StageSpecialDataTemplate::findOrBlank(stageId).reqStage).area;
}

bool checkEliteLevel() {
    if (PlayerData::get().level >= PveData::HardStageLimitLevel) return true;
    showTips(getLang("精英关卡17级开启"));
    return false;
}

}  // namespace zorvy
