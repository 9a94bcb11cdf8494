#include "tools/sandbox/features/Crews.h"

#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

void sendCrewChanges(const pb::DseCrewList& before, const pb::DseCrewList& now) {
    const ListChanges changes(before.crewlist(), now.crewlist());
    if (!changes.added.empty()) {
        pb::DseCrewAdd added;
        *added.mutable_crewlist() = changes.added;
        sendBeforeChanges(added);
    }
    if (!changes.changed.empty()) {
        pb::DseCrewUpdate updated;
        *updated.mutable_crewlist() = changes.changed;
        sendBeforeChanges(updated);
    }
    if (!changes.removed.empty()) {
        pb::DseCrewDelete removed;
        *removed.mutable_id() = changes.removedIds;
        sendBeforeChanges(removed);
    }
}

}  // namespace

List<pb::CrewData>& crews() {
    return *saved<pb::DseCrewList>().mutable_crewlist();
}

pb::CrewData& addCrew(int templateId) {
    pb::CrewData& crew = *crews().Add();
    crew.set_id(newId());
    crew.set_crewid(templateId);
    crew.set_level(1);
    return crew;
}

void installCrews() {
    keepAsRecords(RewardKind::Crew, crews, &pb::CrewData::crewid, addCrew);
    keepInStacks(RewardKind::CrewPiece, pb::DseCrewPieceList::default_instance());
    publishChanges(sendCrewChanges);
    publish<pb::DseCrewPieceList>();
}

}  // namespace zorvy::sandbox
