// The bag's items.

#include "protocol/bag.pb.h"
#include "tables/ItemTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"

namespace zorvy::sandbox {
namespace {

void stockVeteran() {
    constexpr int kBlueprint = 1001;
    constexpr int kSkillManual = 1006;
    constexpr int kTrainingAmmunition = 1007;
    for (const ItemTemplate& row : ItemTemplate::all()) give(item(row.id, row.type == ItemType::Material ? 60 : 12));
    giveAll({item(kBlueprint, 2000), item(kSkillManual, 2000), item(kTrainingAmmunition, 5000)});
}

}  // namespace

void installBag() {
    keepInStacks(RewardKind::Item, pb::DsePropList::default_instance());
    publish<pb::DsePropList>();
    onVeteran(stockVeteran);
}

}  // namespace zorvy::sandbox
