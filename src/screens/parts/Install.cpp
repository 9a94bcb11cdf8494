#include "screens/parts/Install.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/gear/PartsData.h"
#include "routes/BagRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/RewardRoutes.h"
#include "screens/parts/PartsChooseViewLogic.h"
#include "screens/parts/PartsInfoViewLogic.h"
#include "screens/parts/PartsViewBreakEquipCommon.h"
#include "screens/parts/PartsViewLogic.h"

namespace zorvy {

namespace {

void showAdvancedPart(const route::PartsEvolutionSuccess& success) {
    showTips(getLang("进阶成功"));
    const pb::PartsData* part = PartsData::get().getPartByID(success.partSid);
    if (part) open(route::ItemDetail{{RewardKind::Part, part->partsid(), 1}});
}

}  // namespace

void installParts() {
    Router::get().add<route::PartsEvolutionSuccess>(showAdvancedPart);
    addRoute<route::Parts, PartsViewLogic>();
    addRoute<route::PartsChoose, PartsChooseViewLogic>();
    addRoute<route::PartsInfo, PartsInfoViewLogic>();
    addRoute<route::PartsViewBreakEquipCommon, PartsViewBreakEquipCommon>();
}

}  // namespace zorvy
