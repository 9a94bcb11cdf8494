// The campaign's star chests.
#include "model/modes/PveData.h"

#include "core/events/CampaignEvents.h"
#include "tables/CampaignTables.h"

namespace zorvy {

StarChests PveData::getStartReward(StageKind kind, int stageId) {
    // Any stage of a group is reduced to the group's id, so each of them finds the same chests.
    const int group = formatStepID(kind, stageId);
    return kind == StageKind::Normal ? StageDataStarRewardTemplate::findOrBlank(group).chests()
                                     : StageSpecialDataRewardTemplate::findOrBlank(group).chests();
}

PveData::GroupStars PveData::getTotalStar(StageKind kind, int stageId) const {
    if (stageId <= 0) return {};
    GroupStars stars{.group = formatStepID(kind, stageId)};
    // Only loaded records add stars; a stage without one counts as zero.
    for (const auto& [id, record] : recordsOf(kind)) {
        if (formatStepID(kind, id) == stars.group) stars.gained += record.star();
    }
    const std::vector<int> thresholds = getStartReward(kind, stageId).starnum;
    // Relies on the thresholds ascending, so that the last is the highest.
    if (!thresholds.empty()) stars.top = thresholds.back();
    return stars;
}

PveData::ChestStates PveData::checkStarReward(StageKind kind, int stageId, std::optional<Position> position) const {
    const int gained = position && kind == StageKind::Normal
                           ? getCamStar(kind, position->area, position->campaign).stars
                           : getTotalStar(kind, stageId).gained;
    const int group = formatStepID(kind, stageId);
    const std::vector<bool> claimed = getStageStarDataByID(kind, group);
    const StarChests chests = getStartReward(kind, stageId);

    ChestStates states{.ret = {}, .rList = chests.starnum, .gList = chests.staraward, .canGet = {}};
    // Runs to the shorter of the two lists, so a threshold without a gift makes no chest. With
    // thresholds 5, 10 and 15, 12 stars and the first chest claimed, the states are Claimed,
    // Claimable and TooFewStars, and ret holds only the chest with index 1. A chest beyond the
    // claimed flags reads as TooFewStars.
    for (int chest = 0; chest < std::min(std::ssize(chests.starnum), std::ssize(chests.staraward)); ++chest) {
        if (gained < chests.starnum[chest] || chest >= std::ssize(claimed)) {
            states.canGet.push_back(ChestState::TooFewStars);
        } else if (claimed[chest]) {
            states.canGet.push_back(ChestState::Claimed);
        } else {
            states.canGet.push_back(ChestState::Claimable);
            states.ret.push_back({chest, kind, group, chests.starnum[chest], chests.staraward[chest]});
        }
    }
    return states;
}

std::vector<bool> PveData::getStageStarDataByID(StageKind kind, int group) const {
    const auto found = claimed_.find({kind, group});
    // A group not heard of yet has every chest unclaimed.
    return found == claimed_.end() ? std::vector<bool>(kChestsPerGroup) : found->second;
}

void PveData::setStageStarDataByType(const pb::DseStageStarData& claims) {
    if (!claims.has_type()) return;
    for (const pb::StageStar& group : claims.stagestar()) {
        // Replaces all flags of the group, and their number is whatever the server sent. Readers
        // must therefore check the size before indexing.
        claimed_[{static_cast<StageKind>(claims.type()), group.stageid()}] = {group.award().begin(),
                                                                              group.award().end()};
    }
}

void PveData::onDseStageStarResData(const pb::DseStageStarResData& reply) {
    if (reply.res() == 0 && reply.stageid() > 0 && reply.type() > 0) {
        setStarAwardGetByID(static_cast<StageKind>(reply.type()), reply.stageid(),
                            reply.has_awardid() ? reply.awardid() : 1);
    }
    // Posted after the claim is recorded, so listeners that ask checkStarReward see the new state.
    // A refused claim is posted too.
    postEvent(event::BattleStarGetAwardCal{&reply});
}

void PveData::setStarAwardGetByID(StageKind kind, int group, int awardid) {
    std::vector<bool> claimed = getStageStarDataByID(kind, group);
    // Award ids count from 1 and the flags from 0, so award 2 sets claimed[1]. An id out of range
    // leaves the map untouched.
    if (awardid < 1 || awardid > std::ssize(claimed)) return;
    claimed[awardid - 1] = true;
    claimed_[{kind, group}] = std::move(claimed);
}

}  // namespace zorvy
