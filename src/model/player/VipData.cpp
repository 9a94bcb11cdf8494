/*
 * Looks up the table of VIP gifts by level or by item, passing over rows not in use.
 */
#include "model/player/VipData.h"

#include "tables/RewardTables.h"

namespace zorvy::VipData {

std::vector<const VipGiftBlingBlingTemplate*> getGiftDataByLv(int lv) {
    auto rows = VipGiftBlingBlingTemplate::where(&VipGiftBlingBlingTemplate::vipLv, lv);
    std::erase_if(rows, [](const VipGiftBlingBlingTemplate* row) { return !row->use; });
    return rows;
}

// The first used row with the item decides, even if later rows differ.
bool isShowBlingByItemID(int itemID) {
    for (const VipGiftBlingBlingTemplate& row : VipGiftBlingBlingTemplate::all()) {
        if (row.use && row.itemid == itemID) return row.bling;
    }
    return false;
}

}  // namespace zorvy::VipData
