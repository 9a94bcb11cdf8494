#pragma once

#include <optional>
#include <string>

#include "components/frame/GuidedViewLogic.h"
#include "model/fleet/TeamViewManager.h"
#include "routes/FleetRoutes.h"
#include "tables/Reward.h"

namespace pb {
class PartsData;
}

namespace zorvy {

/// The battle line, the player's own or a scouted one: its ten positions, and the selected ship with all that it
/// carries.
class TeamViewLogic : public GuidedViewLogic {
public:
    explicit TeamViewLogic(TeamViewManager::OpenType type = TeamViewManager::OpenType_Self);
    explicit TeamViewLogic(const route::Team& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void onRefresh() override;
    std::vector<Target> guideTargets() override;

    bool isOwn() const { return type_ == TeamViewManager::OpenType_Self; }
    std::optional<pb::TankData> shipAt(int position) const;
    Node& positionNode(int position) { return node(fmt::format("slot_{}", position + 1)); }
    void showPosition(int position);
    void tapPosition(int position);
    void step(int direction);
    void openDetail();
    void upgradeAll();
    /// The crews of the selected ship, in place of its gear.
    void showCrews(const std::optional<pb::TankData>& ship);
    void setCrewMode(bool crews);

    // TeamViewLogicGear.cpp
    void showParts(const pb::TankData& ship);
    void showSkills(const pb::TankData& ship);
    void showMedals(const pb::TankData& ship);
    void showOfficers(const pb::TankData& ship);
    const pb::PartsData* partIn(const pb::TankData& ship, int slot) const;
    void tapPart(const pb::TankData& ship, int slot);

    TeamViewManager::OpenType type_;
    /// Of the team screen below this one, if there is any.
    TeamViewManager::OpenType previousType_ = TeamViewManager::OpenType_Self;
    int selected_ = 0;
    bool crews_ = false;
    /// The ship that the crew panel shows, while it is open.
    std::string crewShip_;
};

}  // namespace zorvy
