// The tech centre: sciences, talents and the army-credit track.

#include "protocol/exploits.pb.h"
#include "protocol/science.pb.h"
#include "protocol/talent.pb.h"
#include "tables/ResearchTables.h"
#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

void makeVeteran() {
    for (int science = 0; science < kScienceCount; ++science) {
        saved<pb::DseScienceList>().set_levels(science, 60 - 4 * science);
    }
    auto& talents = saved<pb::DseTalentData>();
    talents.set_talentpoint(120);
    for (const TalentTemplate& row : TalentTemplate::all()) talents.add_talentlevel(row.preTalent == 0 ? 1 : 0);

    auto& exploits = saved<pb::DseExploitsData>();
    exploits.set_juniorstar(90);
    exploits.set_seniorstar(30);
    exploits.set_medal(12);
}

}  // namespace

void installResearch() {
    publish<pb::DseScienceList>();
    publish<pb::DseTalentData>();
    publish<pb::DseExploitsData>();
    onNewPlayer([] { saved<pb::DseScienceList>().mutable_levels()->Resize(kScienceCount, 0); });
    onVeteran(makeVeteran);
}

}  // namespace zorvy::sandbox
