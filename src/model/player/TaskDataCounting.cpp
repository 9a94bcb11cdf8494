// Which events of the game move which achievements.
#include <algorithm>

#include "core/events/CampaignEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GrabEvents.h"
#include "core/events/MedalEvents.h"
#include "core/events/MineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ResearchEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/SocialEvents.h"
#include "model/player/AreaLinks.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/TaskData.h"
#include "tables/TaskTables.h"

namespace zorvy {
namespace {

using Group = AchieveGroup;

// Ranks 1 to 20 count, with 20 included.
constexpr int kLowestCountedBossRank = 20;

int countAtLeast(const std::vector<int>& values, int threshold) {
    return static_cast<int>(std::ranges::count_if(values, [threshold](int value) { return value >= threshold; }));
}

// The pointer to member picks the list of qualities, so parts and medals share one loop. The
// matches of all slots are summed: two slots with 2 and 3 fitting pieces give 5.
int countGear(std::vector<int> TeamSlot::*qualities, int lowestQuality) {
    int count = 0;
    for (const TeamSlot& slot : FleetLink::get().battleTeam()) count += countAtLeast(slot.*qualities, lowestQuality);
    return count;
}

// The minimum is taken over the levels but yields a skill id, hence the second lookup of its
// level. skillIds must not be empty, since std::ranges::min needs at least one element.
int lowestSkillLevel(const TeamSlot::Ship& ship) {
    return PropertyKey::getSkillLevel(std::ranges::min(ship.skillIds, {}, PropertyKey::getSkillLevel));
}

/// Whether a slot that holds a ship counts towards the goal of one of the team's groups.
bool meetsGoal(const TeamSlot& slot, Group group, const AchievementDataTemplate& goal) {
    // The first test keeps a quality of 0 from counting even when para1 is 0.
    if (group == Group::Captains) return slot.captainQuality > 0 && slot.captainQuality >= goal.para1;

    // Dereferenced without a test, so the caller must have made sure that the slot holds a ship.
    const TeamSlot::Ship& ship = *slot.ship;
    // Every group other than TankLevels and TankRemoulds is judged by its weakest skill here, so a
    // new team group needs its own branch.
    const int figure = group == Group::TankLevels     ? ship.level
                       : group == Group::TankRemoulds ? ship.transformLevel
                                                      : lowestSkillLevel(ship);
    // Both limits must be met by the same ship. With a para2 of 4 and a para3 of 30, a ship of
    // quality 4 and level 30 counts, but one of quality 5 and level 29 does not.
    return ship.quality >= goal.para2 && figure >= goal.para3;
}

}  // namespace

// The listeners follow two patterns. Those that know a total hand it over and replace the param,
// so a repeated event does no harm to the count. Those that only learn of a single deed go through
// `add`, where every event raises the figure.
void TaskData::startCounting() {
    counting_ = true;
    // The listeners below capture this by value, because they outlive the function and a reference
    // to the local would dangle.
    const auto add = [this](Group group, int amount = 1) { changeAchieveData(group, amount, true); };
    const auto countFriends = [this] { changeAchieveData(Group::Friends, SocialLink::get().friendCount()); };

    registerEventListener<event::UserDataUpdate>([this] { countPlayer(); });
    registerEventListener<event::changeBattleTank>([this] { countTeamShips(); });
    registerEventListener<event::changeBattlePart>([this] { countTeamParts(); });
    registerEventListener<event::changeBattleMedal>([this] { countTeamMedals(); });
    registerEventListener<event::Friend_Fix_Update>(countFriends);
    registerEventListener<event::Friend_Update>(countFriends);
    registerEventListener<event::TechLevelUpdate>([this](const event::TechLevelUpdate& e) { countSciences(e.levels); });
    registerEventListener<event::GuardMaxStage>(
        [this](const event::GuardMaxStage& best) { changeAchieveData(Group::GuardWave, best.stage); });
    registerEventListener<event::TalentLevelUp>(
        [this] { changeAchieveData(Group::Talents, FleetLink::get().countOfTalentMaxLevel()); });
    registerEventListener<event::StageListUpdate>([this] {
        // Without campaign progress neither group is touched. Otherwise only the one that fits the
        // kind of stage is.
        if (const auto progress = ModeLink::get().campaignProgress()) {
            changeAchieveData(progress->elite ? Group::EliteStage : Group::NormalStage, progress->lastStageId);
        }
    });
    // The event does not say which catalogue grew, so all three totals are read anew.
    registerEventListener<event::IllustratedTankUpdate>([this] {
        changeAchieveData(Group::TankCatalogue, FleetLink::get().unlockedTankCount());
        changeAchieveData(Group::MedalCatalogue, FleetLink::get().unlockedMedalCount());
        changeAchieveData(Group::CaptainCatalogue, FleetLink::get().unlockedCaptainCount());
    });

    registerEventListener<event::BatteRobberySweep>(
        [add](const event::BatteRobberySweep& robberies) { add(Group::Robberies, robberies.count); });
    registerEventListener<event::Friend_SendRobTimes>(
        [add](const event::Friend_SendRobTimes& tokens) { add(Group::TokensGiven, tokens.count); });
    registerEventListener<event::GoldSupplyNormal>([add](const event::GoldSupplyNormal& supply) {
        // Type 1 is the plain supply; any other type goes to the strong one.
        add(supply.type == 1 ? Group::GoldSupplies : Group::StrongGoldSupplies);
    });
    registerEventListener<event::OilSupplyNormal>([add](const event::OilSupplyNormal& supply) {
        // Only an event with a count of exactly 1 adds to the group; one with a count of 2 is
        // passed over.
        if (supply.count == 1) add(Group::OilSupplies);
    });
    registerEventListener<event::GetGoldByPVE>([add] { add(Group::GoldStages); });
    registerEventListener<event::GetTechByPVE>([add] { add(Group::TechStages); });
    registerEventListener<event::MineDataCount>([add] { add(Group::MinesOccupied); });
    registerEventListener<event::MineDataRobCount>([add] { add(Group::MinesRobbed); });
    // The event brings no rank, so it is read from ModeLink at that moment. A rank of 0 or less
    // does not count.
    registerEventListener<event::WorldBossIsKilled>([add] {
        const int rank = ModeLink::get().worldBossRank();
        if (rank > 0 && rank <= kLowestCountedBossRank) add(Group::WorldBossRanks);
    });
}

// One event refreshes five groups, two of which follow the same level. Each call ends in
// handleData or in a request, so a single player update can post several achievement events.
void TaskData::countPlayer() {
    const PlayerData& player = PlayerData::get();
    changeAchieveData(Group::Level, player.level);
    changeAchieveData(Group::Power, player.power);
    changeAchieveData(Group::VipLevel, player.viplevel);
    changeAchieveData(Group::MilitaryRank, player.militaryrank);
    changeAchieveData(Group::VeteranLevel, player.level);
}

void TaskData::countTeamShips() {
    // Fetched once, so that all four groups are judged by the same team.
    const std::vector<TeamSlot> team = FleetLink::get().battleTeam();
    for (const Group group : {Group::TankLevels, Group::TankRemoulds, Group::TankSkills, Group::Captains}) {
        // The goal belongs to the row now being worked on. When a group moves on to its next row,
        // the team is measured by the new limits at the next count.
        const AchievementDataTemplate* goal = currentRow(group);
        if (!goal) continue;
        // The ship is tested first, because meetsGoal dereferences it. A captain in a slot without
        // a ship therefore does not count either.
        const auto counts = [&](const TeamSlot& slot) { return slot.ship && meetsGoal(slot, group, *goal); };
        changeAchieveData(group, static_cast<int>(std::ranges::count_if(team, counts)));
    }
}

void TaskData::countTeamParts() {
    // A group without a row has no lowest quality to compare with, so its count is left alone.
    if (const AchievementDataTemplate* goal = currentRow(Group::Parts)) {
        changeAchieveData(Group::Parts, countGear(&TeamSlot::partQualities, goal->para1));
    }
}

void TaskData::countTeamMedals() {
    if (const AchievementDataTemplate* goal = currentRow(Group::Medals)) {
        changeAchieveData(Group::Medals, countGear(&TeamSlot::medalQualities, goal->type));
    }
}

void TaskData::countSciences(const std::vector<int>& levels) {
    if (const AchievementDataTemplate* goal = currentRow(Group::Sciences)) {
        // Here para1 is the level to reach, while getprogress supplies the number of sciences
        // needed. Levels of 10, 12 and 8 with a para1 of 10 give a count of 2.
        changeAchieveData(Group::Sciences, countAtLeast(levels, goal->para1));
    }
}

}  // namespace zorvy
