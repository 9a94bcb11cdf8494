#include "tools/sandbox/features/Medals.h"

#include "tables/MedalTables.h"
#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {

List<pb::MedalData>& medals() {
    return *saved<pb::DseMedalList>().mutable_medal()->mutable_list();
}

pb::MedalData& addMedal(int templateId) {
    const MedalDataTemplate& row = MedalDataTemplate::findOrBlank(templateId);
    pb::MedalData& medal = *medals().Add();
    medal.set_id(newId());
    medal.set_medalid(templateId);
    medal.set_level(1);
    medal.set_point(row.medalType == MedalType::Experience ? row.exp : 0);
    medal.set_equipedtankid(kNoId);
    return medal;
}

void installMedals() {
    keepAsRecords(RewardKind::Medal, medals, &pb::MedalData::medalid, addMedal);
    keepInStacks(RewardKind::MedalPiece, pb::DseMedalPieceList::default_instance());
    publish<pb::DseMedalList>();
    publish<pb::DseMedalPieceList>();
    onNewPlayer([] { saved<pb::DseMedalList>().mutable_medal(); });
}

}  // namespace zorvy::sandbox
