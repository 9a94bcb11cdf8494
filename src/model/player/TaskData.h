#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "net/Model.h"
#include "protocol/PacketType.h"
#include "tables/TaskKinds.h"

namespace zorvy {

struct AchievementDataTemplate;
struct DailyMissionTemplate;

/// The daily missions with their activeness chests, and the achievements. Between the server's pushes it counts what
/// the player does; when a count reaches its goal it asks the server, which alone makes anything claimable.
class TaskData : public Model<TaskData> {
public:
    enum class TASK_TYPE { daily = 1, achieve = 2 };

    struct MissionState {
        int times = 0;
        bool reward = false;  ///< already claimed
    };

    /// The state of one group of achievements.
    struct Achievement {
        /// In the order in which the list shows them.
        enum class State { Claimable, Open, Finished };

        AchieveGroup groupid{};
        int taskid = 0;  ///< the last one claimed; 0 for none
        int param = 0;   ///< progress, in the group's own unit
        State state = State::Open;
        const AchievementDataTemplate* row = nullptr;  ///< the current achievement; null for a group without rows
    };

    struct Progress {
        int value = 0;
        int target = 0;
        bool yesOrNo = false;  ///< shown as done or not done, without numbers

        bool operator==(const Progress&) const = default;
    };

    void init();

    // Daily missions. The screen redraws on `event::TaskViewData`.

    /// Unless forced, it asks the server once a day and otherwise announces the state that it has.
    void reqDailyMissionData(bool force = false);
    /// Works out whether anything can be claimed, and sets the red dot.
    void checkTask();
    /// Counts actions of the player.
    void changeMissionData(DailyMission id, int times);
    MissionState getMissionState(int id) const;
    /// Whether the mission is on offer today, at the player's level.
    static bool isOpen(const DailyMissionTemplate& mission);
    /// The first open mission that is neither done nor claimed, or null.
    const DailyMissionTemplate* getNewTaskData() const;

    int activeness = 0;
    int lastactiveness = 0;    ///< yesterday's
    int activenessreward = 0;  ///< the highest chest claimed today
    bool bTaskCanGet = false;
    bool _bOpenUI = false;  ///< the mission screen sets it while it is open

    // Achievements. The screen redraws on `event::updateAchieveData`.

    /// The groups to list, in display order.
    std::vector<Achievement> getCurrentAchieveData() const;
    /// The id of the achievement that follows the claimed one; that id itself at the end of the chain.
    static int getNextIndexByGroupId(AchieveGroup groupid, int taskid);
    static Progress getprogress(const Achievement& record);
    /// How many achievements have been claimed.
    int getFinishNum() const;
    /// Whether the group is complete, or its current achievement can be claimed.
    bool IsAchieveIdFinished(AchieveGroup groupid) const;
    /// Sets a group's progress, or adds to it.
    void changeAchieveData(AchieveGroup groupid, int value, bool add = false);

    int getGuardOilMaxStage() const { return paramOr(AchieveGroup::GuardWave, 0); }
    int getMilitaryRank() const { return paramOr(AchieveGroup::MilitaryRank, 1); }
    int getNormalStageId() const { return paramOr(AchieveGroup::NormalStage, kBeforeFirstStage); }

    bool bAchieveMentCanGet = false;

private:
    static constexpr int kBeforeFirstStage = 100000;

    void onDseDailyMissionData(const pb::DseDailyMissionData& daily);
    void updateRedDot() const;

    void onDseAchievementData(const pb::DseAchievementData& list);
    void handleData();
    int paramOr(AchieveGroup groupid, int fallback) const;
    const AchievementDataTemplate* currentRow(AchieveGroup groupid) const;

    void startCounting();
    void countPlayer();
    void countTeamShips();
    void countTeamParts();
    void countTeamMedals();
    void countSciences(const std::vector<int>& levels);

    std::map<int, MissionState> missions_;
    std::int64_t dailyBoundary_ = 0;  ///< when the daily state is next asked for

    std::map<AchieveGroup, Achievement> achievements_;
    bool counting_ = false;
};

}  // namespace zorvy
