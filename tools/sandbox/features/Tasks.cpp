/*
 * Records progress on daily missions and achievements in the saved data, and pays out their
 * rewards when the client claims them. Other features report deeds through the counting functions,
 * while values such as the player's level are read afresh at each recompute. A claim looks up the
 * table row, compares it with the record, marks it as claimed and then gives the reward. Claimed
 * missions add activeness, which in turn opens chests. Missions start again each day, but
 * achievement progress is kept.
 */
#include "tools/sandbox/features/Tasks.h"

#include "protocol/catalogue.pb.h"
#include "protocol/task.pb.h"
#include "tables/ActivenessRewards.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

// Runs at every recompute, so it may repeat the same values at no cost: `reachAchievement` keeps
// the highest, and a fall in power does not undo progress.
void followPlayer() {
    reachAchievement(AchieveGroup::Level, player().level());
    reachAchievement(AchieveGroup::VeteranLevel, player().level());
    reachAchievement(AchieveGroup::Power, player().power());
    reachAchievement(AchieveGroup::VipLevel, player().viplevel());
    reachAchievement(AchieveGroup::MilitaryRank, player().militaryrank());
    const auto& catalogue = saved<pb::DseIllustration>();
    reachAchievement(AchieveGroup::TankCatalogue, catalogue.tanklist_size());
    reachAchievement(AchieveGroup::MedalCatalogue, catalogue.medallist_size());
    reachAchievement(AchieveGroup::CaptainCatalogue, catalogue.captainlist_size());
}

/// Every mission of the day is listed, done or not: the client counts deeds only on a mission that the list holds.
void listMissions() {
    for (const DailyMissionTemplate& mission : DailyMissionTemplate::all()) missionRecord(DailyMission{mission.id});
}

void resetMissions() {
    auto& daily = saved<pb::DseDailyMissionData>();
    // Read before `Clear`, which wipes the whole message. The day's total lives on as
    // `lastactiveness`, while the activeness, the chests opened and the mission records all start
    // from nothing.
    const int activeness = daily.activeness();
    daily.Clear();
    daily.set_lastactiveness(activeness);
    listMissions();
}

/// The client counts the other deeds itself from their replies.
bool isCountedByServerAlone(DailyMission mission) {
    return mission == DailyMission::GuardReset || mission == DailyMission::BuyOil ||
           mission == DailyMission::Expedition;
}

// The single refusal for every claim here, whether the id is unknown, the target is not met or the
// reward is already taken.
constexpr int kNotDue = 1;

/// Nothing for a mission that is not done, or claimed already.
std::optional<Rewards> settleMission(const DailyMissionTemplate& mission) {
    pb::DailyMissionData& record = missionRecord(DailyMission{mission.id});
    // All three conditions must hold: unclaimed, done often enough, and at the level the mission
    // asks for. Deeds done below that level still count and can be claimed once the level is
    // reached.
    if (record.reward() || record.times() < mission.count || player().level() < mission.levellimit) return {};
    // Marks the mission and adds its activeness at once, so a caller that gets rewards back must
    // hand them out; a second call returns nothing.
    record.set_reward(true);
    auto& daily = saved<pb::DseDailyMissionData>();
    daily.set_activeness(daily.activeness() + mission.activeness);
    return giftRewards(mission.giftid);
}

int claimMission(const pb::DceDailyMission& request, pb::DseDailyMission&) {
    const DailyMissionTemplate* mission = DailyMissionTemplate::find(request.id());
    const std::optional<Rewards> rewards = mission ? settleMission(*mission) : std::nullopt;
    if (!rewards) return kNotDue;
    giveAll(*rewards);
    resend<pb::DseDailyMissionData>();
    return kDone;
}

int claimAllMissions(const pb::DceDailyMissionAll&, pb::DseDailyMissionAll& reply) {
    for (const DailyMissionTemplate& mission : DailyMissionTemplate::all()) {
        // `mutable_droplist` creates the list only when a mission settles, so its presence
        // afterwards tells whether anything was claimed.
        if (const auto rewards = settleMission(mission)) giveAll(*rewards, *reply.mutable_droplist());
    }
    if (!reply.has_droplist()) return kNotDue;
    resend<pb::DseDailyMissionData>();
    return kDone;
}

int openChest(const pb::DceActivenessReward&, pb::DseActivenessReward&) {
    auto& daily = saved<pb::DseDailyMissionData>();
    // Chests open strictly in order, as the record holds only the id of the last one. After chest
    // 2 the next claim looks up 3, and past the last chest nothing is found. Activeness is
    // compared but not spent.
    const ActivenessRewardTemplate* chest = ActivenessRewardTemplate::find(daily.activenessreward() + 1);
    if (!chest || daily.activeness() < chest->activeness) return kNotDue;
    daily.set_activenessreward(chest->id);
    giveAll(activenessRewards(*chest, levelRow()));
    resend<pb::DseDailyMissionData>();
    return kDone;
}

// The table says which of two parameters is the target: the second when `selectpara` is 2,
// otherwise the first. The sciences group ignores both and needs a fixed five.
int targetOf(const AchievementDataTemplate& goal) {
    constexpr int kSciences = 5;
    if (AchieveGroup{goal.groupid} == AchieveGroup::Sciences) return kSciences;
    return goal.selectpara == 2 ? goal.para2 : goal.para1;
}

int claimAchievement(const pb::DceGetAchievement& request, pb::DseGetAchievement&) {
    const AchievementDataTemplate* goal = AchievementDataTemplate::find(request.taskid());
    if (!goal) return kNotDue;
    pb::AchievementData& record = achievementRecord(AchieveGroup{goal->groupid});
    // The record holds the last goal claimed in its group, so goals are claimed along the chain.
    // If the record holds 102, a goal whose `task_front` is 102 is due; once it is claimed the
    // record moves on, and the same goal no longer matches. The progress itself is not reduced.
    if (record.taskid() != goal->task_front || record.param() < targetOf(*goal)) return kNotDue;
    record.set_taskid(goal->ID);
    giveAll(achievementRewards(goal->gift));
    return kDone;
}

}  // namespace

void countMission(DailyMission mission, int times) {
    pb::DailyMissionData& record = missionRecord(mission);
    record.set_times(record.times() + times);
    // Saving alone sends nothing for missions, so a deed that the client cannot count must be
    // pushed here.
    if (isCountedByServerAlone(mission)) resend<pb::DseDailyMissionData>();
}

void countAchievement(AchieveGroup group, int times) {
    pb::AchievementData& record = achievementRecord(group);
    record.set_param(record.param() + times);
}

void reachAchievement(AchieveGroup group, int value) {
    pb::AchievementData& record = achievementRecord(group);
    record.set_param(std::max(record.param(), value));
}

// One record for each id: a missing one is added with no deeds and unclaimed, so callers need not
// check whether the mission is listed.
pb::DailyMissionData& missionRecord(DailyMission mission) {
    auto& records = *saved<pb::DseDailyMissionData>().mutable_dailymissionlist();
    const auto found = std::ranges::find(records, static_cast<int>(mission), &pb::DailyMissionData::id);
    if (found != records.end()) return *found;
    pb::DailyMissionData& record = *records.Add();
    record.set_id(static_cast<int>(mission));
    return record;
}

pb::AchievementData& achievementRecord(AchieveGroup group) {
    auto& records = *saved<pb::DseAchievementData>().mutable_achievementlist();
    const auto found = std::ranges::find(records, static_cast<int>(group), &pb::AchievementData::groupid);
    if (found != records.end()) return *found;
    pb::AchievementData& record = *records.Add();
    record.set_groupid(static_cast<int>(group));
    return record;
}

void installTasks() {
    // The day's missions go out at login, when asked for, after a claim and after a deed that the client does not count
    // itself, as the game server sends them: a push after every deed would come before its reply, which the client
    // then counts once more.
    publishChanges<pb::DseDailyMissionData>([](const pb::DseDailyMissionData&, const pb::DseDailyMissionData&) {});
    publish<pb::DseAchievementData>();

    onNewPlayer([] {
        listMissions();
        // Several goals share a group, and the lookup makes a record only for the first of them.
        for (const auto& row : AchievementDataTemplate::all())
            achievementRecord(static_cast<AchieveGroup>(row.groupid));
    });
    onVeteran([] {
        countMission(DailyMission::NormalStage, 10);
        countMission(DailyMission::Robbery, 4);
    });
    onNewDay(resetMissions);
    onRecompute(followPlayer);
    handle(claimMission);
    handle(claimAllMissions);
    handle(openChest);
    handle(claimAchievement);
}

}  // namespace zorvy::sandbox
