// What the campaign offers beside its battles: the star chests, and buying back a stage's attempts.

#include "tables/CampaignTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Stages.h"

namespace zorvy::sandbox {
namespace {

enum class Claim { Done, NoSuchChest, TooFewStars, Claimed };
// The explicit 3 leaves 2 unused and makes ShortOfDiamonds 4.
enum class Reset { Done, NoSuchStage, NoResetsLeft = 3, ShortOfDiamonds };

// The group's id alone tells the kind: from kNoNormalStage up it is normal, below that elite. Type
// and group are put in the reply before any check, so a refusal carries them as well.
Claim claimChest(const pb::DceStageStarAward& request, pb::DseStageStarResData& reply) {
    const int group = request.nstageid();
    const int chest = request.awardid();
    const bool normal = group >= kNoNormalStage;
    const StageKind kind = normal ? StageKind::Normal : StageKind::Elite;
    const StarChests chests = normal ? StageDataStarRewardTemplate::findOrBlank(group).chests()
                                     : StageSpecialDataRewardTemplate::findOrBlank(group).chests();
    reply.set_type(static_cast<int>(kind));
    reply.set_stageid(group);
    // Guards the indexing below, and refuses every chest of a group that has none.
    if (chest < 0 || chest >= std::ssize(chests.starnum)) return Claim::NoSuchChest;
    // The request counts chests from 0 and the reply from 1.
    reply.set_awardid(chest + 1);
    if (starsInGroup(kind, group) < chests.starnum[chest]) return Claim::TooFewStars;
    if (chestClaims(group).award(chest)) return Claim::Claimed;

    chestClaims(group).set_award(chest, true);
    giveAll(giftRewards(chests.staraward[chest]));
    return Claim::Done;
}

Reset resetAttempts(const pb::DceResetStageCount& request, pb::DseResetStageCount&) {
    const StageDataTemplate* stage = StageDataTemplate::find(request.stageid());
    if (!stage || stage->id > lastClearedStage()) return Reset::NoSuchStage;
    pb::StageData& record = stageRecord(StageKind::Normal, stage->id);
    const int bought = record.todaybuycnt();
    // The resets already bought today are the index of the next price. With costs of 20 and 40 the
    // second reset costs 40, and a third is refused even if resetCount would allow it.
    if (bought >= stage->resetCount || bought >= std::ssize(stage->resetCost)) return Reset::NoResetsLeft;
    if (!pay(diamonds(stage->resetCost[bought]))) return Reset::ShortOfDiamonds;

    record.set_todaycount(0);
    // This count stays when the attempts return to 0, so the next reset takes the next price. The
    // new day clears it.
    record.set_todaybuycnt(bought + 1);
    sendStageRecord(StageKind::Normal, stage->id);
    return Reset::Done;
}

}  // namespace

void installStageExtras() {
    handle(claimChest);
    handle(resetAttempts);
}

}  // namespace zorvy::sandbox
