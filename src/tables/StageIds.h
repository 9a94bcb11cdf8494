// How the ids of the campaign's stages are built.
//
// A normal stage's id is AACCSS: its area (10 to 29), its campaign (1 to 80, four to an area) and its place in that.
// An elite stage's id is 100000 plus its campaign.
#pragma once

namespace zorvy {

/// The `type` of the stage messages. The first two are also the battle types of their fights.
enum class StageKind { Normal = 1, Elite = 2, DailyEvent = 3 };

inline constexpr int kFirstArea = 10;
inline constexpr int kCampaignsPerArea = 4;
inline constexpr int kMostStagesInCampaign = 30;
inline constexpr int kStarsPerStage = 3;
inline constexpr int kChestsPerGroup = 3;

/// The progress of a player who has cleared nothing.
inline constexpr int kNoNormalStage = 100100;
inline constexpr int kNoEliteStage = 100000;
/// The daily events share the elite stages' table, from this key on.
inline constexpr int kDailyEventBase = 200000;

struct StageIdParts {
    int area = kFirstArea;
    int campaign = 1;
    int stage = 1;  ///< of an elite id: its campaign

    bool operator==(const StageIdParts&) const = default;
};

constexpr StageIdParts parserStageID(int stageId) {
    return {stageId / 10000, stageId / 100 % 100, stageId % 100};
}

constexpr int normalStageId(int area, int campaign, int stage) {
    return area * 10000 + campaign * 100 + stage;
}

constexpr int eliteStageId(int campaign) {
    return kNoEliteStage + campaign;
}

constexpr int areaOfCampaign(int campaign) {
    return kFirstArea + (campaign - 1) / kCampaignsPerArea;
}

/// The campaign at a place, from 1 to 4, of an area.
constexpr int campaignOf(int area, int place) {
    return (area - kFirstArea) * kCampaignsPerArea + place;
}

/// The group of star chests that a stage fills: AACC00 for a campaign, 101 to 120 for an area's elite stages.
/// A group's own id gives itself.
constexpr int formatStepID(StageKind kind, int stageId) {
    if (stageId < kNoEliteStage) return stageId;
    if (kind == StageKind::Normal) return stageId / 100 * 100;
    return 100 + (stageId - kNoEliteStage + kCampaignsPerArea - 1) / kCampaignsPerArea;
}

}  // namespace zorvy
