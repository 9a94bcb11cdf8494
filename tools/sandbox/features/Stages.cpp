/*
 * Keeps the player's record of normal, elite and daily stages, and plugs the normal and elite
 * campaigns into the battle modes. A battle passes through beginStage, which checks the request,
 * takes the oil and sets up the enemies, and then through a settle function, which pays the spoils
 * and records a victory. The saved stars drive nearly everything else: which stages are open,
 * first-victory rewards, sweeps and star chests. Because of that, settling must work out its
 * rewards before it records the new stars.
 */
#include "tools/sandbox/features/Stages.h"

#include <map>

#include "base/Random.h"
#include "tables/CampaignTables.h"
#include "tables/PlayerTables.h"
#include "tables/RewardTables.h"
#include "tables/VipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Battles.h"
#include "tools/sandbox/features/Bonuses.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Tasks.h"
#include "tools/sandbox/save/stages.pb.h"

namespace zorvy::sandbox {
namespace {

constexpr int kCampaignFormation = 2;
constexpr int kSweepLevel = 16;
constexpr int kLongestNormalSweep = 5;
constexpr int kUnlimitedSweeps = -1;
constexpr int kNormalMasteryDiamonds = 10;
constexpr int kEliteMasteryDiamonds = 20;
/// Keeps a product such as 100 * 1.15 from being rounded down to 114.
constexpr double kRoundingSlack = .001;
/// The tutorial's last step waits at this level.
constexpr int kLastGuidedLevel = LevelDataTemplate::kFirstReserveLevel;
/// The veteran stands in the middle of this campaign, and two elite stages behind it.
constexpr int kVeteranCampaign = 30;
constexpr int kVeteranStage = 5;

// These travel in the same int as kDone and kNoSuchTarget, so a new value must differ from those
// too.
enum Refusal { LevelTooLow = 2, NotOpen = 4, NoAttempts = 6, NoSweeps = 7, ShortOfOil = 8, TooFewStars = 9 };

save::Stages& stages() {
    return saved<save::Stages>();
}

google::protobuf::Map<std::int32_t, pb::StageData>& records(StageKind kind) {
    if (kind == StageKind::Normal) return *stages().mutable_normal();
    return kind == StageKind::Elite ? *stages().mutable_elite() : *stages().mutable_daily();
}

// Looks the stage up with find, because the map's index operator would add a record just for
// asking.
int starsOf(StageKind kind, int stageId) {
    const auto found = records(kind).find(stageId);
    return found == records(kind).end() ? 0 : found->second.star();
}

// Shared by normal and elite stages, whose rows have the same field names. Oil is taken after all
// other checks, so no other refusal costs any.
template <class Row>
int beginStage(StageKind kind, const Row* row, const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    if (!row) return kNoSuchTarget;
    if (row->reqStage > lastClearedStage()) return NotOpen;
    // This creates the record when it is missing, so a stage merely tried is left with 0 stars.
    // That is why progress is judged by stars and not by the presence of a record.
    const pb::StageData& record = stageRecord(kind, row->id);
    if (request.sweep() > 0) {
        const int allowance = vipRow().saodangcishu;
        if (player().level() < kSweepLevel) return LevelTooLow;
        if (record.star() < kStarsPerStage) return TooFewStars;
        if (allowance != kUnlimitedSweeps && stages().sweeps_today() >= allowance) return NoSweeps;
    }
    if (record.todaycount() >= row->dayAtkCount) return NoAttempts;
    if (!pay({RewardKind::Oil, 0, row->costOil})) return ShortOfOil;
    // Each call counts as one sweep, whatever number the request asks for.
    if (request.sweep() > 0) stages().set_sweeps_today(stages().sweeps_today() + 1);
    *battle.mutable_defplayer() = npcSide(row->pos);
    // Stages already won with every star keep the enemies of the table, and so do sweeps, which
    // require those stars. Below kLastGuidedLevel nothing is stiffened either.
    if (record.star() < kStarsPerStage && player().level() >= kLastGuidedLevel) {
        stiffenAgainst(battle.atkplayer(), *battle.mutable_defplayer());
    }
    return kDone;
}

/// Only a victory uses up an attempt. The first with every star also pays diamonds.
void recordVictory(StageKind kind, int stageId, pb::DseBattleStart& battle) {
    const bool normal = kind == StageKind::Normal;
    const int star = battle.star();
    pb::StageData& record = stageRecord(kind, stageId);
    // Compares with the stars from before this battle, so it must come ahead of set_star below, or
    // the diamonds would never be paid.
    if (star == kStarsPerStage && record.star() < kStarsPerStage) {
        grantSpoils(battle, 0, 0, {diamonds(normal ? kNormalMasteryDiamonds : kEliteMasteryDiamonds)});
    }
    record.set_todaycount(record.todaycount() + 1);
    // A weaker repeat does not lower the record: 2 stars after 3 leave 3.
    record.set_star(std::max(record.star(), star));
    sendStageRecord(kind, stageId);
    countMission(normal ? DailyMission::NormalStage : DailyMission::EliteStage);
    reachAchievement(normal ? AchieveGroup::NormalStage : AchieveGroup::EliteStage, stageId);
}

/// Each row of a stage's groups drops by itself, with its chance in percent.
Rewards rollDrops(const std::vector<int>& dropIds) {
    Rewards drops;
    for (const int dropId : dropIds) {
        for (const DropDataTemplate* row : DropDataTemplate::group(dropId)) {
            // A rnd of 30 drops on rolls 1 to 30, and 100 always drops. As each row rolls anew,
            // one group may yield several items or none.
            if (Random::get().integer(1, 100) <= row->rnd) drops.push_back(row->reward());
        }
    }
    return drops;
}

Rewards normalDrops(const StageDataTemplate& row) {
    const FirstDropTemplate* first = FirstDropTemplate::find(row.id);
    // The first-victory table applies while the stage has no star, so this must run before
    // recordVictory. Stages without such a row use their usual groups at once.
    if (first && starsOf(StageKind::Normal, row.id) == 0) return rollDrops(first->dropid);
    return rollDrops({row.mainItem, row.secondRndId});
}

// These two round as the stage's card does.
int experienceAt(const StageRates& rates, int points) {
    return static_cast<int>(points * rates.exp + kRoundingSlack);
}

int goldAt(const StageRates& rates, int coins) {
    // Cuts off the fraction without the slack that experienceAt adds.
    return static_cast<int>(coins * rates.gold);
}

// Each step of the tutorial waits for one exact level. So a first victory in the first campaign brings the next level,
// but for the very first, and a later one brings half a level until the tutorial is over.
int victoryExperience(const StageDataTemplate& row) {
    // Doubled for a victory; settleNormal pays a defeat the single amount.
    const int usual = experienceAt(normalStageRates(), 2 * row.exp);
    if (starsOf(StageKind::Normal, row.id) > 0 || player().level() >= kLastGuidedLevel) return usual;
    const StageIdParts id = parserStageID(row.id);
    // Rounded up, so that two such victories fill a level: 101 points give 51 each.
    if (id.campaign > 1) return std::max(usual, (levelRow().exp + 1) / 2);
    // At level 3, a first win at stage 4 fills the level: with 100 needed and 30 held it brings at
    // least 70. At level 1, stage 1 fails the test and pays the usual amount. A player already at
    // the stage's number or above is not pushed further.
    return player().level() < id.stage ? std::max(usual, levelRow().exp - player().exp()) : usual;
}

int beginNormal(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    return beginStage(StageKind::Normal, StageDataTemplate::find(targetNumber(request)), request, battle);
}

void settleNormal(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    const StageDataTemplate& row = StageDataTemplate::findOrBlank(targetNumber(request));
    const StageRates rates = normalStageRates();
    if (!fight.won) return grantSpoils(battle, experienceAt(rates, row.exp), goldAt(rates, row.gold));
    // The experience and the drops both ask whether the stage has stars yet, so they are worked
    // out here, before recordVictory gives it some. The experience also depends on the level held
    // before the spoils arrive.
    grantSpoils(battle, victoryExperience(row), goldAt(rates, 2 * row.gold), normalDrops(row));
    recordVictory(StageKind::Normal, row.id, battle);
}

int beginElite(const pb::DceBattleStart& request, pb::DseBattleStart& battle) {
    const int stageId = targetNumber(request);
    // Ids from kDailyEventBase up are not elite stages. They leave the row null, which beginStage
    // answers with kNoSuchTarget.
    const StageSpecialDataTemplate* row = stageId < kDailyEventBase ? StageSpecialDataTemplate::find(stageId) : nullptr;
    return beginStage(StageKind::Elite, row, request, battle);
}

void settleElite(const pb::DceBattleStart& request, const Fight& fight, pb::DseBattleStart& battle) {
    const StageSpecialDataTemplate& row = StageSpecialDataTemplate::findOrBlank(targetNumber(request));
    // A defeat gives back the oil that beginStage took and pays nothing else.
    if (!fight.won) return give({RewardKind::Oil, 0, row.costOil});
    const StageRates rates = eliteStageRates();
    grantSpoils(battle, experienceAt(rates, row.exp), goldAt(rates, row.gold), rollDrops(row.dropItem));
    recordVictory(StageKind::Elite, row.id, battle);
}

/// A long sweep ends by itself with the attempts or the oil.
int normalSweepRuns(const pb::DceBattleStart& request) {
    // Any request above 1 becomes a run of five; 1 and 0 stay as they are.
    return request.sweep() > 1 ? kLongestNormalSweep : request.sweep();
}

int eliteSweepRuns(const pb::DceBattleStart& request) {
    const int attempts = StageSpecialDataTemplate::findOrBlank(targetNumber(request)).dayAtkCount;
    // The lower bound of 1 keeps a requested sweep from turning into no runs when the row has no
    // attempts.
    return request.sweep() > 1 ? std::max(1, attempts) : request.sweep();
}

void describeProgress(pb::DseLastStageID& progress) {
    // Sums in an ordered map because a protobuf map has no fixed order; the campaigns are thus
    // listed by rising group id.
    std::map<int, int> starsByGroup;
    for (const auto& [stageId, record] : records(StageKind::Normal)) {
        if (record.star() > 0) starsByGroup[formatStepID(StageKind::Normal, stageId)] += record.star();
    }
    for (const auto& [groupId, stars] : starsByGroup) {
        pb::StageData& campaign = *progress.add_stagedatalist();
        campaign.set_stageid(groupId + 1);
        campaign.set_star(stars);
    }
    progress.set_laststageid(lastClearedStage());
}

void listStages(const pb::DceStageList& request, pb::DseStageList& reply) {
    const auto kind = static_cast<StageKind>(request.type());
    for (const auto& [stageId, record] : records(kind)) {
        // Only normal stages are narrowed to the campaign asked for; the other kinds are listed
        // whole.
        const bool asked = kind != StageKind::Normal || parserStageID(stageId).campaign == request.campaignid();
        // The client takes the highest listed elite stage for the last one cleared.
        if (asked && (record.star() > 0 || kind == StageKind::DailyEvent)) *reply.add_stage() = record;
    }
    // The protobuf map yields its entries in no fixed order, so the list is sorted by id before it
    // goes out.
    std::sort(reply.mutable_stage()->begin(), reply.mutable_stage()->end(),
              [](const pb::StageData& a, const pb::StageData& b) { return a.stageid() < b.stageid(); });
    reply.set_sweeptimes(stages().sweeps_today());
}

void sendChests(StageKind kind) {
    pb::DseStageStarData claims;
    claims.set_type(static_cast<int>(kind));
    for (const auto& [groupId, chests] : stages().chests()) {
        // Both kinds share one map of chests and are told apart by the range of the group id, with
        // the same test as in claimChest.
        if ((groupId >= kNoNormalStage) == (kind == StageKind::Normal)) *claims.add_stagestar() = chests;
    }
    send(claims);
}

/// Leaves the chests of the last group to be claimed.
void claimChestsBefore(StageKind kind, int lastStageId) {
    // Walks the records, so it reaches only groups that already have one; makeVeteran must fill
    // them in first. A group comes up once for each of its stages, with the same result each time.
    for (const auto& [stageId, record] : records(kind)) {
        const int groupId = formatStepID(kind, stageId);
        for (bool& claimed : *chestClaims(groupId).mutable_award()) claimed = groupId < formatStepID(kind, lastStageId);
    }
}

void makeVeteran() {
    const int last = normalStageId(areaOfCampaign(kVeteranCampaign), kVeteranCampaign, kVeteranStage);
    for (const StageDataTemplate& row : StageDataTemplate::all()) {
        // The last stage gets 2 stars, so its reward for every star can still be won.
        if (row.id <= last) stageRecord(StageKind::Normal, row.id).set_star(row.id == last ? 2 : kStarsPerStage);
    }
    // With the middle campaign at 30, this is elite stage 28. The loop below relies on elite ids
    // being consecutive.
    const int lastElite = eliteStageId(kVeteranCampaign - 2);
    for (int stageId = eliteStageId(1); stageId <= lastElite; ++stageId) {
        stageRecord(StageKind::Elite, stageId).set_star(stageId == lastElite ? 2 : kStarsPerStage);
    }
    claimChestsBefore(StageKind::Normal, last);
    claimChestsBefore(StageKind::Elite, lastElite);
    reachAchievement(AchieveGroup::NormalStage, last);
    reachAchievement(AchieveGroup::EliteStage, lastElite);
}

// Clears the day's attempts and bought resets, while the stars and the records themselves stay.
void resetAttempts() {
    stages().clear_sweeps_today();
    for (const StageKind kind : {StageKind::Normal, StageKind::Elite, StageKind::DailyEvent}) {
        for (auto& [stageId, record] : records(kind)) {
            record.clear_todaycount();
            record.clear_todaybuycnt();
        }
    }
}

}  // namespace

// Adds a blank record when there is none and writes its id each time, as the record is sent to the
// client without the map's key. The caller gets the saved record itself and may change it in
// place.
pb::StageData& stageRecord(StageKind kind, int stageId) {
    pb::StageData& record = records(kind)[stageId];
    record.set_stageid(stageId);
    return record;
}

void sendStageRecord(StageKind kind, int stageId) {
    pb::DseStageData data;
    data.set_type(static_cast<int>(kind));
    *data.mutable_stage() = stageRecord(kind, stageId);
    sendBeforeChanges(data);
}

// The highest id with a star, not a count, so later stages must have higher ids. With no victory
// it is kNoNormalStage, which the checks on reqStage compare against.
int lastClearedStage() {
    int last = kNoNormalStage;
    for (const auto& [stageId, record] : records(StageKind::Normal)) {
        if (record.star() > 0) last = std::max(last, stageId);
    }
    return last;
}

int totalStars(StageKind kind) {
    int stars = 0;
    for (const auto& [stageId, record] : records(kind)) stars += record.star();
    return stars;
}

// Goes through all records of the kind, since stages are not stored by group. claimChest measures
// its thresholds against this sum.
int starsInGroup(StageKind kind, int groupId) {
    int stars = 0;
    for (const auto& [stageId, record] : records(kind)) {
        if (formatStepID(kind, stageId) == groupId) stars += record.star();
    }
    return stars;
}

pb::StageStar& chestClaims(int groupId) {
    pb::StageStar& claims = (*stages().mutable_chests())[groupId];
    claims.set_stageid(groupId);
    // New flags start as false and those already set are kept, so callers may index any chest
    // below kChestsPerGroup, even in a group never seen before.
    claims.mutable_award()->Resize(kChestsPerGroup, false);
    return claims;
}

void installStages() {
    publishView<pb::DseLastStageID>(describeProgress);
    handle(listStages);
    setBattleMode(
        BATTLE_TYPE_STAGE,
        {.formation = kCampaignFormation, .begin = beginNormal, .settle = settleNormal, .sweepRuns = normalSweepRuns});
    setBattleMode(
        BATTLE_TYPE_ADVSTAGE,
        {.formation = kCampaignFormation, .begin = beginElite, .settle = settleElite, .sweepRuns = eliteSweepRuns});
    // The chest claims go out here as two messages, one for each kind, since each message carries
    // a single type.
    onLogin([] {
        sendChests(StageKind::Normal);
        sendChests(StageKind::Elite);
    });
    onVeteran(makeVeteran);
    onNewDay(resetAttempts);
}

}  // namespace zorvy::sandbox
