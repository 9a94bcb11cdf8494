/*
 * Keeps the player's stage records, chest claims and daily sweeps in one saved campaign, and pays
 * out won stages. A victory goes through winStage, which works out the spoils from the stage's
 * table row, updates the record, reports to the missions and achievements, and then gives the
 * rewards. Progress is not stored by itself but derived from the stars in the records. At login
 * the client is told the progress and the chests; a new day clears the counters but leaves the
 * stars.
 */
#include "tools/sandbox/features/Campaign.h"

#include <algorithm>
#include <map>

#include "base/Random.h"
#include "tables/CampaignTables.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"
#include "tools/sandbox/save/campaign.pb.h"

namespace zorvy::sandbox {
namespace {

/// A won normal stage pays twice what its row says.
constexpr int kVictoryFactor = 2;
/// The tutorial's last step waits at this level.
constexpr int kLastGuidedLevel = 21;

constexpr int kVeteranLastStage = normalStageId(17, 30, 6);
constexpr int kVeteranLastElite = eliteStageId(26);

save::Campaign& campaign() {
    return saved<save::Campaign>();
}

// Walks the table in its order up to the first stage without a star, so a gap hides whatever was
// cleared beyond it. When even the first stage is open, the value passed as none comes back.
template <class Row>
int lastCleared(int none, int limit) {
    for (const Row& row : Row::all()) {
        if (row.id >= limit || stageRecord(row.id).star() == 0) break;
        none = row.id;
    }
    return none;
}

bool isListed(const pb::DceStageList& request, int stageId) {
    // Normal stages are known by being in their table. The others are divided by number, with the
    // daily events starting at kDailyEventBase.
    const bool normal = StageDataTemplate::find(stageId);
    switch (static_cast<StageKind>(request.type())) {
        case StageKind::Normal: return normal && parserStageID(stageId).campaign == request.campaignid();
        case StageKind::Elite: return !normal && stageId < kDailyEventBase;
        default: return !normal && stageId >= kDailyEventBase;
    }
}

/// A saved map in the order of its keys, so that what is made from it comes out the same each time.
template <class Map>
auto ordered(const Map& map) {
    return std::map<int, typename Map::mapped_type>(map.begin(), map.end());
}

void listStages(const pb::DceStageList& request, pb::DseStageList& list) {
    list.set_sweeptimes(sweepsToday());
    for (const auto& [id, record] : ordered(campaign().stages())) {
        if (isListed(request, id)) *list.add_stage() = record;
    }
}

// The client follows the progress by itself from the stages' records, so it is only told at login.
void sendProgress() {
    pb::DseLastStageID progress;
    const int last = lastClearedStage(StageKind::Normal);
    progress.set_laststageid(last);
    pb::StageData* total = nullptr;
    for (const StageDataTemplate& stage : StageDataTemplate::all()) {
        if (stage.id > last) break;
        const int group = formatStepID(StageKind::Normal, stage.id);
        // Stages of a group follow one another in the table, so a change of group starts a new
        // entry. Two stages with 3 and 2 stars end up as one entry with 5.
        if (!total || total->stageid() != group) total = progress.add_stagedatalist();
        total->set_stageid(group);
        total->set_star(total->star() + stageRecord(stage.id).star());
    }
    send(progress);
}

void sendChests(StageKind kind) {
    pb::DseStageStarData claims;
    claims.set_type(static_cast<int>(kind));
    for (const auto& [group, chests] : ordered(campaign().chests())) {
        // Both kinds share one map of claims, and the group's number tells them apart: those from
        // kNoNormalStage upwards are normal.
        if ((group >= kNoNormalStage) == (kind == StageKind::Normal)) *claims.add_stagestar() = chests;
    }
    send(claims);
}

/// Each row of a stage's group drops by itself, with its chance in percent.
void roll(int dropId, Rewards& drops) {
    for (const DropDataTemplate* row : DropDataTemplate::group(dropId)) {
        // A chance of 100 always drops and 0 never does. As each row rolls for itself, one victory
        // may bring several drops or none.
        if (Random::get().integer(1, 100) <= row->rnd) drops.push_back(row->reward());
    }
}

// Each step of the tutorial waits for one exact level. So a first victory in the first campaign brings the next level,
// but for the very first, and the later ones bring half a level until the tutorial is over.
int firstVictoryExperience(int stageId, int usual) {
    const auto [area, campaignNumber, stage] = parserStageID(stageId);
    // Stage 3 won at level 2 pays at least the experience still missing for level 3; at level 3 or
    // above it pays the usual amount. Stage 1 at level 1 is not below its number and pays the
    // usual amount too.
    if (campaignNumber == 1) return player().level() < stage ? std::max(usual, levelRow().exp - player().exp()) : usual;
    // Half a level is rounded up: a level of 101 gives at least 51.
    return player().level() < kLastGuidedLevel ? std::max(usual, (levelRow().exp + 1) / 2) : usual;
}

StageSpoils spoilsOf(const StageDataTemplate& stage, bool first) {
    StageSpoils spoils{kVictoryFactor * stage.exp, kVictoryFactor * stage.gold, {}};
    const FirstDropTemplate* promised = first ? FirstDropTemplate::find(stage.id) : nullptr;
    if (first) spoils.exp = firstVictoryExperience(stage.id, spoils.exp);
    // A first drop row takes the place of both usual drop groups and is not added to them.
    for (const int dropId : promised ? promised->dropid : std::vector{stage.mainItem, stage.secondRndId}) {
        roll(dropId, spoils.drops);
    }
    return spoils;
}

StageSpoils spoilsOf(const StageSpecialDataTemplate& stage) {
    StageSpoils spoils{stage.exp, stage.gold, {}};
    for (const int dropId : stage.dropItem) roll(dropId, spoils.drops);
    return spoils;
}

// The newest stages lack stars, and the newest chests are unclaimed, so that something is left to do.
template <class Row>
void clearUpTo(StageKind kind, int lastId) {
    const int lastGroup = formatStepID(kind, lastId);
    for (const Row& stage : Row::all()) {
        if (stage.id > lastId) break;
        const int group = formatStepID(kind, stage.id);
        // In the last group, stages with an odd id get one star less than the full number.
        changeStageRecord(stage.id).set_star(group == lastGroup ? kStarsPerStage - stage.id % 2 : kStarsPerStage);
        for (bool& claimed : *chestClaims(group).mutable_award()) claimed = group != lastGroup;
    }
    reachAchievement(kind == StageKind::Normal ? AchieveGroup::NormalStage : AchieveGroup::EliteStage, lastId);
}

void resetAttempts() {
    campaign().set_sweeps(0);
    for (auto& [id, record] : *campaign().mutable_stages()) {
        record.clear_todaycount();
        record.clear_todaybuycnt();
    }
}

}  // namespace

// Returns a copy, blank for a stage never touched, and adds nothing to the save. Use
// changeStageRecord to write, which creates the record.
pb::StageData stageRecord(int stageId) {
    const auto found = campaign().stages().find(stageId);
    return found == campaign().stages().end() ? pb::StageData() : found->second;
}

pb::StageData& changeStageRecord(int stageId) {
    pb::StageData& record = (*campaign().mutable_stages())[stageId];
    record.set_stageid(stageId);
    return record;
}

void sendStageRecord(StageKind kind, int stageId) {
    pb::DseStageData news;
    news.set_type(static_cast<int>(kind));
    *news.mutable_stage() = changeStageRecord(stageId);
    send(news);
}

int lastClearedStage(StageKind kind) {
    return kind == StageKind::Normal ? lastCleared<StageDataTemplate>(kNoNormalStage, std::numeric_limits<int>::max())
                                     : lastCleared<StageSpecialDataTemplate>(kNoEliteStage, kDailyEventBase);
}

pb::StageStar& chestClaims(int group) {
    pb::StageStar& claims = (*campaign().mutable_chests())[group];
    claims.set_stageid(group);
    // Fills up missing claims with false and keeps those already made, so callers can index every
    // chest of the group.
    claims.mutable_award()->Resize(kChestsPerGroup, false);
    return claims;
}

int sweepsToday() {
    return campaign().sweeps();
}

void countSweeps(int times) {
    campaign().set_sweeps(sweepsToday() + times);
}

StageSpoils winStage(StageKind kind, int stageId, int stars) {
    const bool normal = kind == StageKind::Normal;
    pb::StageData& record = changeStageRecord(stageId);
    // Has to come before the star is set below, because a record without a star is what marks a
    // first victory. The player's level is also read here, before the experience is gained.
    const StageSpoils spoils = normal ? spoilsOf(StageDataTemplate::findOrBlank(stageId), record.star() == 0)
                                      : spoilsOf(StageSpecialDataTemplate::findOrBlank(stageId));
    record.set_todaycount(record.todaycount() + 1);
    // A worse result never lowers the stars already earned.
    record.set_star(std::max(record.star(), stars));
    countMission(normal ? DailyMission::NormalStage : DailyMission::EliteStage);
    reachAchievement(normal ? AchieveGroup::NormalStage : AchieveGroup::EliteStage, stageId);

    give(gold(spoils.gold));
    giveAll(spoils.drops);
    gainExperience(spoils.exp);
    return spoils;
}

void installCampaign() {
    onLogin([] {
        sendProgress();
        sendChests(StageKind::Normal);
        sendChests(StageKind::Elite);
    });
    onVeteran([] {
        clearUpTo<StageDataTemplate>(StageKind::Normal, kVeteranLastStage);
        clearUpTo<StageSpecialDataTemplate>(StageKind::Elite, kVeteranLastElite);
    });
    onNewDay(resetAttempts);
    handle(listStages);
    handle([](const pb::DceLastStageID&) { sendProgress(); });
}

}  // namespace zorvy::sandbox
