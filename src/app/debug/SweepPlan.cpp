/*
 * Works out which stages can be swept, groups them by chapter and turns them into batches with
 * their total oil cost. planSweep takes its chapters from sweepChapters, its upper limit from
 * lastChapter and the attacks left from the player's stage records. sendSweep is separate from
 * planning, so a caller can also send a list of its own.
 */
#include "app/debug/SweepPlan.h"

#include "model/modes/PveData.h"
#include "protocol/battle.pb.h"
#include "tables/CampaignTables.h"

namespace zorvy {
namespace {

struct SweepRule {
    int oilPerRun;
    int runsAskedFor;
    /// A stage at a multiple of this place in its chapter ends its batch.
    std::size_t batchStep;
};

SweepRule ruleOf(StageKind kind) {
    return kind == StageKind::Normal ? SweepRule{5, 10, 5} : SweepRule{10, 3, 4};
}

int chapterOf(StageKind kind, int stageId) {
    if (kind == StageKind::Normal) return parserStageID(stageId).area - kFirstArea + 1;
    // Rounds up by chapter: with four stages to each, remainder 4 gives (4 + 3) / 4 = 1 and
    // remainder 5 gives 2. Remainder 0 gives chapter 0, which stands before the first.
    return (stageId % kNoEliteStage + kCampaignsPerArea - 1) / kCampaignsPerArea;
}

int attacksLeft(StageKind kind, int stageId) {
    const pb::StageData& record = PveData::get().getStageData(kind, stageId);
    if (record.star() < kStarsPerStage) return 0;
    const int allowed = kind == StageKind::Normal ? StageDataTemplate::findOrBlank(stageId).dayAtkCount
                                                  : StageSpecialDataTemplate::findOrBlank(stageId).dayAtkCount;
    // Both limits keep the result from 0 up to the allowance: 10 allowed and 3 used leave 7, and a
    // negative count is taken as none used.
    return std::max(allowed - std::max(record.todaycount(), 0), 0);
}

}  // namespace

// Stages keep the order of their table within a chapter, and planSweep counts batch places by that
// order.
Chapters sweepChapters(StageKind kind) {
    Chapters chapters;
    const auto add = [&](int stageId) { chapters[chapterOf(kind, stageId)].push_back(stageId); };
    if (kind == StageKind::Normal) {
        for (const StageDataTemplate& stage : StageDataTemplate::all()) {
            if (stage.type != StageType::Ordinary) add(stage.id);
        }
    } else {
        for (const StageSpecialDataTemplate& stage : StageSpecialDataTemplate::all()) {
            if (stage.id < kDailyEventBase) add(stage.id);
        }
    }
    return chapters;
}

int lastChapter(StageKind kind) {
    const PveData& campaign = PveData::get();
    return std::max(chapterOf(kind, kind == StageKind::Normal ? campaign._lastStageid : campaign._lastHardid), 0);
}

SweepPlan planSweep(StageKind kind, int firstChapter) {
    const SweepRule rule = ruleOf(kind);
    const Chapters chapters = sweepChapters(kind);
    const int last = lastChapter(kind);
    // A chapter past the last one is pulled back to it: 20 with a last chapter of 12 plans chapter
    // 12 alone.
    const int first = std::min(std::max(firstChapter, 1), last);

    SweepPlan plan;
    // Starts as true so that the first stage found opens a batch, before back() is used.
    bool batchEnded = true;
    for (auto chapter = chapters.rbegin(); chapter != chapters.rend(); ++chapter) {
        if (chapter->first > last || chapter->first < first) continue;
        const std::vector<int>& stages = chapter->second;
        for (std::size_t i = 0; i < stages.size(); ++i) {
            const int runs = attacksLeft(kind, stages[i]);
            if (runs == 0) continue;
            if (batchEnded) plan.batches.emplace_back();
            plan.batches.back().push_back(stages[i]);
            plan.oilCost += runs * rule.oilPerRun;
            // Places count within the chapter, but a batch can run on into the next one. With
            // eight normal stages to a chapter, all with attacks left, the first batch takes
            // places 1 to 5, and the second takes 6 to 8 and then 1 to 5 of the chapter before. A
            // stage skipped above ends no batch.
            batchEnded = (i + 1) % rule.batchStep == 0;
        }
    }
    return plan;
}

void sendSweep(StageKind kind, const std::vector<int>& stageIds) {
    pb::DceBattleStartBySweep request;
    for (const int stageId : stageIds) {
        pb::DceBattleStart& entry = *request.add_battlelist();
        entry.set_targetid(std::to_string(stageId));
        entry.set_type(static_cast<int>(kind));
        // A fixed number for the kind, even where fewer attacks are left; the plan's oil cost
        // counts only those left.
        entry.set_sweep(ruleOf(kind).runsAskedFor);
        entry.set_partpieceid(0);
        entry.set_rank(0);
        entry.set_selfrank(0);
    }
    sendRequest(request);
}

}  // namespace zorvy
