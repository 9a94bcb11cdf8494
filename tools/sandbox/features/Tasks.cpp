#include "tools/sandbox/features/Tasks.h"

#include "protocol/catalogue.pb.h"
#include "protocol/task.pb.h"
#include "tables/TaskTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Player.h"

namespace zorvy::sandbox {
namespace {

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

void resetMissions() {
    auto& daily = saved<pb::DseDailyMissionData>();
    const int activeness = daily.activeness();
    daily.Clear();
    daily.set_lastactiveness(activeness);
}

}  // namespace

void countMission(DailyMission mission, int times) {
    pb::DailyMissionData& record = missionRecord(mission);
    record.set_times(record.times() + times);
}

void countAchievement(AchieveGroup group, int times) {
    pb::AchievementData& record = achievementRecord(group);
    record.set_param(record.param() + times);
}

void reachAchievement(AchieveGroup group, int value) {
    pb::AchievementData& record = achievementRecord(group);
    record.set_param(std::max(record.param(), value));
}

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
    publish<pb::DseDailyMissionData>();
    publish<pb::DseAchievementData>();

    onNewPlayer([] {
        for (const auto& row : AchievementDataTemplate::all())
            achievementRecord(static_cast<AchieveGroup>(row.groupid));
    });
    onVeteran([] {
        countMission(DailyMission::NormalStage, 10);
        countMission(DailyMission::Robbery, 4);
    });
    onNewDay(resetMissions);
    onRecompute(followPlayer);
}

}  // namespace zorvy::sandbox
