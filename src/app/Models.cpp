#include "app/Models.h"

#include "model/player/AwardCenterData.h"
#include "model/player/BagData.h"
#include "model/player/MailData.h"
#include "model/player/NextFunctionData.h"
#include "model/player/OilRecoverManager.h"
#include "model/player/PlayerData.h"
#include "model/player/RandomShopData.h"
#include "model/player/Shop.h"
#include "model/player/TaskData.h"
#include "model/player/Timekeeping.h"

namespace zorvy {

void initModels() {
    // The player's own state comes first, since the other models read it.
    PlayerData::get().init();
    BagData::get().init();
    Shop::get().init();
    AwardCenterData::get().init();
    MailData::get().init();
    OilRecoverManager::get().init();
    Timekeeping::get().init();
    TaskData::get().init();
    RandomShopData::get().init();
    NextFunctionData::get().init();
}

}  // namespace zorvy
