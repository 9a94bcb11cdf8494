#pragma once

// The progress of daily missions and achievements.

#include "tables/TaskKinds.h"

namespace pb {
class AchievementData;
class DailyMissionData;
}  // namespace pb

namespace zorvy::sandbox {

void countMission(DailyMission mission, int times = 1);
/// For a group that counts deeds.
void countAchievement(AchieveGroup group, int times = 1);
/// For a group that keeps the best value reached.
void reachAchievement(AchieveGroup group, int value);

/// The records, made on first use.
pb::DailyMissionData& missionRecord(DailyMission mission);
pb::AchievementData& achievementRecord(AchieveGroup group);

}  // namespace zorvy::sandbox
