/*
 * Mirrors two things from the server: the ships of each team, and which team each formation uses.
 * Requests change nothing locally; the maps change when messages arrive. Finding a formation's
 * ships takes two steps, from formation to team and from team to its list.
 */
#include "model/fleet/FormationData.h"

#include "core/Utils.h"
#include "core/events/FleetEvents.h"
#include "protocol/formation.pb.h"

namespace zorvy {

void FormationData::init() {
    registerNetListener(&FormationData::onDseFormation);
    registerNetListener(&FormationData::onDseUpdateFormation);
    registerNetListener(&FormationData::onDseTeamInfo);
    registerNetListener(&FormationData::onDseSetTeam);
    registerNetListener<pb::DseTeamNameData>([this](const pb::DseTeamNameData& message) {
        names_.assign(message.name().begin(), message.name().end());
        postEvent(event::FormationRename{});
    });
}

void FormationData::sendInitData() {
    sendRequest(pb::DceFormation{});
}

void FormationData::sendRequestSetTeam(int formationid, int teamid) {
    pb::DceSetTeam request;
    request.set_formationid(formationid);
    request.set_teamid(teamid);
    sendRequest(request);
}

// The pointer leads into teams_, which a formation message may clear, so fetch it again rather
// than keep it.
const FormationData::Team* FormationData::GetData(int teamid) const {
    const auto found = teams_.find(teamid);
    return found == teams_.end() ? nullptr : &found->second;
}

// A formation without a binding uses kDefaultTeam, so the result can name a team whose list has
// not arrived.
int FormationData::getTeamIDByFormationID(int formationid) const {
    const auto found = teamByFormation_.find(formationid);
    return found == teamByFormation_.end() ? kDefaultTeam : found->second;
}

const FormationData::Team* FormationData::getTeamDataByFormationID(int formationid) const {
    return GetData(getTeamIDByFormationID(formationid));
}

bool FormationData::GetHasBattleByID(int teamid, const std::string& sid) const {
    const Team* team = GetData(teamid);
    return team && indexOf(*team, sid);
}

// A list with teams replaces all of them, and teams it does not name are dropped. An empty list
// keeps the present teams. The event is posted in both cases.
void FormationData::onDseFormation(const pb::DseFormation& message) {
    if (!message.formationlist().empty()) teams_.clear();
    for (const pb::Formation& team : message.formationlist()) {
        teams_[team.teamid()].assign(team.tanklist().begin(), team.tanklist().end());
    }
    postEvent(event::FormationChanged{});
}

// Replaces the list of one team and leaves the others alone. An id of 0 or less stores nothing,
// though the event still goes out.
void FormationData::onDseUpdateFormation(const pb::DseUpdateFormation& message) {
    if (message.teamid() > 0) teams_[message.teamid()].assign(message.tanklist().begin(), message.tanklist().end());
    postEvent(event::FormationChanged{});
}

// Bindings are merged: a formation the message does not name keeps its team, as does one sent
// without a team id. No event is posted here.
void FormationData::onDseTeamInfo(const pb::DseTeamInfo& message) {
    for (const pb::TeamInfo& binding : message.teamlist()) {
        if (binding.has_teamid()) teamByFormation_[binding.formationid()] = binding.teamid();
    }
}

// The event follows a refusal too, so listeners cannot take it as proof that the binding changed.
void FormationData::onDseSetTeam(const pb::DseSetTeam& reply) {
    // A reply that leaves its code out reports success, as the code 0 is the one a server may omit.
    if (reply.ret() == 0 && reply.has_teamid()) teamByFormation_[reply.formationid()] = reply.teamid();
    postEvent(event::FormationChanged{});
}

}  // namespace zorvy
