/*
 * Keeps the player's parts in the saved list and reports how it changes. Code elsewhere edits the
 * list directly through parts(), and the difference between two states becomes add, update and
 * delete messages. Part pieces are kept as stacks instead.
 */
#include "tools/sandbox/features/Parts.h"

#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

void sendPartChanges(const pb::DsePartsList& before, const pb::DsePartsList& now) {
    const ListChanges changes(before.parts().list(), now.parts().list());
    for (const pb::PartsData& part : changes.added) {
        pb::DseAddParts added;
        *added.mutable_parts() = part;
        sendBeforeChanges(added);
    }
    for (const pb::PartsData& part : changes.changed) {
        pb::DseUpdateParts updated;
        *updated.mutable_parts() = part;
        sendBeforeChanges(updated);
    }
    // Removals share one message of ids, while added and changed parts take one message each.
    if (!changes.removed.empty()) {
        pb::DseDelParts removed;
        *removed.mutable_delpartslist() = changes.removedIds;
        sendBeforeChanges(removed);
    }
}

}  // namespace

List<pb::PartsData>& parts() {
    return *saved<pb::DsePartsList>().mutable_parts()->mutable_list();
}

// The reference leads into the saved list, so the caller can go on filling the new part.
pb::PartsData& addPart(int templateId) {
    pb::PartsData& part = *parts().Add();
    part.set_id(newId());
    part.set_partsid(templateId);
    part.set_upgradelevel(1);
    return part;
}

void installParts() {
    keepAsRecords(RewardKind::Part, parts, &pb::PartsData::partsid, addPart);
    keepInStacks(RewardKind::PartPiece, pb::DsePartPieceList::default_instance());
    publishChanges(sendPartChanges);
    publish<pb::DsePartPieceList>();
    // The mutable accessor creates the inner list, so it is present even without parts.
    onNewPlayer([] { saved<pb::DsePartsList>().mutable_parts(); });
}

}  // namespace zorvy::sandbox
