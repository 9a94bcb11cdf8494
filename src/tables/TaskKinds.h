// The daily missions and the groups of achievements, by name.
#pragma once

namespace zorvy {

/// The rows of DailyMissionTemplate.
enum class DailyMission {
    NormalStage = 1,
    EliteStage,
    Robbery,
    Arena,
    GoldStage,
    TechStage,
    GuardReset,
    BuyOil,
    TankTrain,
    GuildDonation,
    GiveToken,
    MedalExplore,
    MineRobbery,
    Quiz,
    Expedition,
};

/// The groups of AchievementDataTemplate that the client knows by name. The server alone counts the others.
enum class AchieveGroup {
    Level = 1,
    NormalStage = 2,
    EliteStage = 3,
    Power = 4,
    TankLevels = 5,
    TankRemoulds = 6,
    TankSkills = 7,
    Parts = 8,
    Medals = 9,
    VipLevel = 10,
    MilitaryRank = 11,
    Robberies = 12,
    Friends = 13,
    TokensGiven = 14,
    Sciences = 15,
    GuardWave = 16,
    TankCatalogue = 17,
    MedalCatalogue = 18,
    GoldSupplies = 19,
    StrongGoldSupplies = 20,
    OilSupplies = 21,
    GoldStages = 22,
    TechStages = 23,
    MinesOccupied = 26,
    MinesRobbed = 27,
    CampWarFirst = 29,
    WorldBossRanks = 31,
    Talents = 34,
    Captains = 35,
    CaptainCatalogue = 36,
    GlobalArenaGrade = 39,
    VeteranLevel = 40,
};

}  // namespace zorvy
