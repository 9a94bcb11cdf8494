#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/Model.h"
#include "protocol/scout.pb.h"
#include "tables/CrewTables.h"

namespace zorvy {

struct ScoutedCrew {
    const pb::CrewData* crew = nullptr;
    CrewType type = CrewType::None;
};

/// Another player's fleet, as the last scouting found it. Whoever scouts sends `DceScoutPlayer` itself.
/// Positions count from 0, and records stay valid until the next successful scouting.
class ScoutPlayerData : public Model<ScoutPlayerData> {
public:
    void init();

    /// In battle-line order.
    const std::vector<pb::ScoutTank>& getTankList() const { return tanks_; }
    std::vector<std::string> GetData() const;
    /// In the slots of the team that was asked for, with an empty record for an empty slot.
    const std::vector<pb::ScoutTank>& getTankListByFormationOrder() const { return formation_; }
    void clearFormationList() { formation_.clear(); }

    const pb::ScoutTank* GetTankDataByPos(int pos) const;
    const pb::ScoutTank* GetTankDataByID(const std::string& sid) const;
    /// The template id.
    std::optional<int> GetTankIDByPos(int pos) const;
    std::optional<int> GetTankPosByTankID(const std::string& sid) const;

    /// The ship `dir` places on, wrapping at the ends. The empty text for an empty slot.
    std::string getNeighbourTankID(const std::string& sid, int dir) const;
    std::string getNeighbourFormationTankID(const std::string& sid, int dir) const;

    /// The commander of that ship.
    const pb::CaptainData* getCaptainDataByID(const std::string& sid) const;
    std::vector<const pb::CaptainData*> getAllCaptainData() const;
    /// By the commander's template id.
    const pb::ScoutTank* getTankDataByCaptain(int captainid) const;
    std::vector<ScoutedCrew> getCrewListByTankSid(const std::string& sid) const;

    /// Set by a screen that shows the result itself: `ScoutPlayerSuccessFromFormation` is then raised in place of
    /// `ScoutPlayerSuccess`, which opens the team screen.
    bool fromFormation = false;

private:
    void onDseScoutPlayer(const pb::DseScoutPlayer& reply);

    std::vector<pb::ScoutTank> tanks_;
    std::vector<pb::ScoutTank> formation_;
};

}  // namespace zorvy
