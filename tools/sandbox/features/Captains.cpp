#include "tools/sandbox/features/Captains.h"

#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

/// The meanings of a list's `nsignal`.
enum class ListSignal { Whole, AddedOrChanged, Removed };

void sendList(ListSignal signal, const List<pb::CaptainData>& records) {
    if (records.empty()) return;
    pb::DseCaptainList list;
    list.set_nsignal(static_cast<int>(signal));
    *list.mutable_captainlist() = records;
    sendBeforeChanges(list);
}

void sendCaptainChanges(const pb::DseCaptainList& before, const pb::DseCaptainList& now) {
    const ListChanges changes(before.captainlist(), now.captainlist());
    sendList(ListSignal::AddedOrChanged, changes.added);
    sendList(ListSignal::AddedOrChanged, changes.changed);
    sendList(ListSignal::Removed, changes.removed);
}

}  // namespace

List<pb::CaptainData>& captains() {
    return *saved<pb::DseCaptainList>().mutable_captainlist();
}

pb::CaptainData& addCaptain(int templateId) {
    pb::CaptainData& captain = *captains().Add();
    captain.set_id(newId());
    captain.set_captainid(templateId);
    captain.set_level(1);
    captain.set_militaryrank(templateId % 100);
    return captain;
}

void installCaptains() {
    keepAsRecords(RewardKind::Captain, captains, &pb::CaptainData::captainid, addCaptain);
    keepInStacks(RewardKind::CaptainPiece, pb::DseCaptainPieceList::default_instance());
    publishChanges(sendCaptainChanges);
    publish<pb::DseCaptainPieceList>();
    publish<pb::DseCaptainChargeCount>();
    publish<pb::DseRecruitCaptainData>();

    onNewPlayer([] {
        constexpr int kRecruitGrades = 4;
        saved<pb::DseCaptainPieceList>().set_isall(true);
        auto& recruiting = saved<pb::DseRecruitCaptainData>();
        recruiting.mutable_lasttimelist()->Resize(kRecruitGrades, 0);
        recruiting.mutable_vipchargedaylist()->Resize(kRecruitGrades, false);
        recruiting.mutable_ischargedlist()->Resize(kRecruitGrades, false);
    });
    onVeteran([] {
        saved<pb::DseCaptainChargeCount>().set_spirit(900);
        saved<pb::DseCaptainChargeCount>().set_advspirit(600);
    });
}

}  // namespace zorvy::sandbox
