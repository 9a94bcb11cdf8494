// The daily raids for gold and for technology. Each level is fought as its first variant.

#include "tables/CampaignTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Stages.h"
#include "tools/sandbox/features/Tasks.h"

namespace zorvy::sandbox {
namespace {

enum Refusal { NoAttempts = 6, ShortOfOil = 8 };

// Goes from the event number to its row and on to the first stage of that row. Null if either row
// is missing.
const StageSpecialDataTemplate* stageOf(int eventNumber) {
    const PlayGameStageDataTemplate* event = PlayGameStageDataTemplate::find(eventNumber);
    return event ? StageSpecialDataTemplate::find(event->stage.front()) : nullptr;
}

bool raidsGold(int eventNumber) {
    return eventNumber <= kLastTreasureStage;
}

/// The levels of one kind of event share the day's attempts.
int attemptsUsed(int eventNumber) {
    // Two victories at one gold level and one at another make 3 used for both, and beginRaid holds
    // that sum against the limit of the chosen level.
    int used = 0;
    for (const PlayGameStageDataTemplate& event : PlayGameStageDataTemplate::all()) {
        if (raidsGold(event.id) != raidsGold(eventNumber)) continue;
        used += stageRecord(StageKind::DailyEvent, event.stage.front()).todaycount();
    }
    return used;
}

int beginRaid(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const StageSpecialDataTemplate* stage = stageOf(targetNumber(request));
    if (!stage) return kNoSuchTarget;
    if (attemptsUsed(targetNumber(request)) >= stage->dayAtkCount) return NoAttempts;
    // Oil is just checked here; settleRaid takes it after a victory.
    if (holding(RewardKind::Oil) < stage->costOil) return ShortOfOil;
    *battle.mutable_defplayer() = npcSide(stage->pos);
    return kDone;
}

/// Only a victory costs oil and an attempt.
void settleRaid(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    // No null check is needed after beginRaid, which refuses a target without a stage.
    const StageSpecialDataTemplate& stage = *stageOf(targetNumber(request));
    // A lost fight ends the test before pay, so it costs nothing. If the oil can't be paid, there
    // are no spoils and no attempt is counted.
    if (!fight.won || !pay({RewardKind::Oil, 0, stage.costOil})) return;
    grantSpoils(battle, stage.exp, stage.gold, dropRewards(stage.dropItem.front()));
    const bool forGold = raidsGold(targetNumber(request));
    countMission(forGold ? DailyMission::GoldStage : DailyMission::TechStage);
    countAchievement(forGold ? AchieveGroup::GoldStages : AchieveGroup::TechStages);

    // The record is filed under the same first stage that attemptsUsed reads, which is how this
    // victory enters the day's sum.
    pb::StageData& record = stageRecord(StageKind::DailyEvent, stage.id);
    record.set_todaycount(record.todaycount() + 1);
    // The client keeps these records only from lists.
    pb::DseStageList news;
    news.set_type(static_cast<int>(StageKind::DailyEvent));
    *news.add_stage() = record;
    GameServer::get().sendAsIs(news);
}

}  // namespace

void installDailyEvents() {
    setBattleMode(BATTLE_TYPE_DAILY, {.begin = beginRaid, .settle = settleRaid});
}

}  // namespace zorvy::sandbox
