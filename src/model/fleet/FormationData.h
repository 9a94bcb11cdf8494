#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/Model.h"

namespace pb {
class DseFormation;
class DseSetTeam;
class DseTeamInfo;
class DseUpdateFormation;
}  // namespace pb

namespace zorvy {

/// The play modes that can each be bound to a team of their own.
enum FormationId : int {
    FORMATION_ID_0 = 0,    ///< every mode without an id of its own
    FORMATION_ID_1 = 1,    ///< oil-field guard
    FORMATION_ID_2 = 2,    ///< campaign
    FORMATION_ID_3 = 3,    ///< world boss
    FORMATION_ID_4 = 4,    ///< guild boss
    FORMATION_ID_5 = 5,    ///< cross-server arena
    FORMATION_ID_6 = 6,    ///< cross-server camp war
    FORMATION_ID_7 = 7,    ///< camp war
    FORMATION_ID_8 = 8,    ///< arena
    FORMATION_ID_9 = 9,    ///< guild war
    FORMATION_ID_10 = 10,  ///< expedition
    FORMATION_ID_11 = 11,  ///< gold island
    FORMATION_ID_12 = 12,  ///< knockout tournament
};

/// The player's teams, which order the ships of the battle line, and the team that each play mode uses.
class FormationData : public Model<FormationData> {
public:
    /// Ship unique ids in slot order, "0" for an empty slot: eight on the field, then two reserves. It may be shorter.
    using Team = std::vector<std::string>;

    /// Team ids count from 1.
    static constexpr int kDefaultTeam = 1;

    void init();
    /// The server also sends the teams unasked after login.
    void sendInitData();
    /// The binding changes only once the server has agreed.
    void sendRequestSetTeam(int formationid, int teamid);

    const Team* GetData(int teamid = kDefaultTeam) const;
    const std::map<int, Team>& getTeams() const { return teams_; }
    int getTeamIDByFormationID(int formationid = FORMATION_ID_0) const;
    const Team* getTeamDataByFormationID(int formationid = FORMATION_ID_0) const;
    /// Whether the ship stands in that team.
    bool GetHasBattleByID(int teamid, const std::string& sid) const;
    /// As the server sent them; the first is team 1's.
    const std::vector<std::string>& getTeamNames() const { return names_; }

    /// The team that the team screen has selected.
    int _formationSelectIndex = kDefaultTeam;

private:
    void onDseFormation(const pb::DseFormation& message);
    void onDseUpdateFormation(const pb::DseUpdateFormation& message);
    void onDseTeamInfo(const pb::DseTeamInfo& message);
    void onDseSetTeam(const pb::DseSetTeam& reply);

    std::map<int, Team> teams_;
    std::map<int, int> teamByFormation_;
    std::vector<std::string> names_;
};

}  // namespace zorvy
