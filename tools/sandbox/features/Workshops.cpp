// The workshops, as a fixture: the veteran has opened the first, and placed no ship in it.
#include "protocol/workshop.pb.h"
#include "tables/WorkshopTables.h"
#include "tools/sandbox/Feature.h"

namespace zorvy::sandbox {
namespace {

void openFirstWorkshop() {
    const WorkshopTemplate& row = WorkshopTemplate::all().front();
    pb::DseWorkShopData& workshops = saved<pb::DseWorkShopData>();
    workshops.set_workshopid(row.id);
    pb::WorkShopData& workshop = *workshops.add_workshoplist();
    workshop.set_workshopid(row.id);
    workshop.set_commanderlevel(1);
    for (const int type : row.content) {
        pb::SubWorkShopData& slot = *workshop.add_subworkshoplist();
        slot.set_id(subWorkshopIdOf(row.id, workshop.subworkshoplist_size()));
        slot.set_type(type);
        slot.set_level(1);
    }
}

}  // namespace

void installWorkshops() {
    publish<pb::DseWorkShopData>();
    publish<pb::DseWorkShopAchievement>();
    onVeteran(openFirstWorkshop);
}

}  // namespace zorvy::sandbox
