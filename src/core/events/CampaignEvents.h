/*
 * Signals between the campaign's screens and its data, most of them empty, so that a listener has
 * to fetch the current state elsewhere; the others name a stage or point to a reply.
 */
#pragma once

// Events about the campaign.

namespace pb {
// A forward declaration is enough for a pointer member and keeps the protobuf header out of every
// file that includes this one. Code that reads the reply must include that header itself.
class DseStageStarResData;
}  // namespace pb

namespace zorvy::event {

struct Campaing_EnterCam {};
struct Campaing_ResetType {};
struct Campaing_SwitchPage {};
struct Campaing_EnterType {};

struct StageListUpdate {
    int stageId = 0;
};

struct StageLastStageId {};

struct StageReseted {
    int stageID = 0;
};

struct Campaing_Back {};

struct changeHardStage {
    int stageId = 0;
};

struct GetGoldByPVE {};
struct GetTechByPVE {};
struct LockCampaignNormal {};
struct Select_Normal_Campaign {};
struct Update_Select_Normal_Campaign_Info {};

struct BattleStarGetAwardCal {
    // Not owned: copies of the event share this one message, so the pointer is valid only as long
    // as the message lives.
    const pb::DseStageStarResData* reply = nullptr;
};

struct Stage_onUpdate_Star {
    int stageId = 0;
};

}  // namespace zorvy::event
