#include "model/battle/BattleMissions.h"

#include "core/EventSystem.h"
#include "core/Utils.h"
#include "core/events/AnalyticsEvents.h"
#include "core/events/CampaignEvents.h"
#include "core/events/GrabEvents.h"
#include "model/player/TaskData.h"
#include "protocol/battle.pb.h"
#include "tables/BattleTypes.h"

namespace zorvy {

namespace {

/// A stage counts its `wins`, a robbery its `runs`, and the arena once.
void count(int type, int runs, int wins) {
    TaskData& tasks = TaskData::get();
    if (type == BATTLE_TYPE_STAGE && wins > 0) tasks.changeMissionData(DailyMission::NormalStage, wins);
    if (type == BATTLE_TYPE_ADVSTAGE && wins > 0) tasks.changeMissionData(DailyMission::EliteStage, wins);
    if (type == BATTLE_TYPE_ARENA) tasks.changeMissionData(DailyMission::Arena, 1);
    if (type == BATTLE_TYPE_ROBBERY || type == BATTLE_TYPE_ROBBERY_MEDAL) {
        tasks.changeMissionData(DailyMission::Robbery, runs);
        postEvent(event::BatteRobberySweep{runs});
    }
}

}  // namespace

void checkBattleData(const pb::DseBattleStart& battle) {
    const bool won = battle.star() > 0;
    if (battle.type() == BATTLE_TYPE_STAGE && battle.has_star()) {
        postEvent(event::Adbrix_Statistics_ResultBattle{battle.targetid(), battle.star()});
    }
    count(battle.type(), 1, won ? 1 : 0);
    if (battle.type() != BATTLE_TYPE_DAILY || !won) return;
    if (checkint(battle.targetid()) <= kLastTreasureStage) {
        TaskData::get().changeMissionData(DailyMission::GoldStage, 1);
        postEvent(event::GetGoldByPVE{});
    } else {
        TaskData::get().changeMissionData(DailyMission::TechStage, 1);
        postEvent(event::GetTechByPVE{});
    }
}

// Every run that the reply lists was fought, even when the server stopped the sweep short of the number asked.
void checkBattleData(const pb::DseBattleStartBySweep& sweep) {
    if (!sweep.battlelist().empty())
        count(sweep.battlelist(0).type(), sweep.battlelist_size(), sweep.battlelist_size());
}

}  // namespace zorvy
