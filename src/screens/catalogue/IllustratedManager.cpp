/*
 * Refuses a second or under-level opening, otherwise marks the catalogue open, creates its screen
 * and requests the data.
 */
#include "screens/catalogue/IllustratedManager.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/fleet/IllustratedData.h"
#include "model/gear/MedalManager.h"
#include "model/player/PlayerData.h"
#include "screens/catalogue/IllustratedViewLogic.h"

namespace zorvy {

void IllustratedManager::openView(int openType, bool isLink) {
    constexpr int kMedals = 2;
    if (open_) return;
    if (openType == kMedals && PlayerData::get().level < MedalManager::OPEN_MEDAL_LEVEL) {
        return showTips(getLang("勋章功能需要玩家等级%s级开启", MedalManager::OPEN_MEDAL_LEVEL));
    }
    // Set after both refusals, so a refused opening leaves the next one possible.
    open_ = true;
    openScreen<IllustratedViewLogic>(openType, isLink);
    IllustratedData::get().reqInitData();
}

}  // namespace zorvy
