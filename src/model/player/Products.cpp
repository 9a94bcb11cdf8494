/*
 * Sends a purchase to the store's SDK after checking the days left on the month cards.
 */
#include "model/player/Products.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "model/player/PlayerData.h"
#include "tables/ProductTables.h"

namespace zorvy::Products {

std::int64_t cardDaysLeft(int card) {
    const PlayerData& player = PlayerData::get();
    if (card == kNormalCard) return player.monthCardLeftTime;
    return player.superCardTimeList.empty() ? 0 : player.superCardTimeList.front();
}

void buy(int product) {
    const CashDataTemplate& row = CashDataTemplate::findOrBlank(product);
    // Only rows with days are cards. With a `dayLimit` of 180, a player with 179 days is refused
    // and one with 178 may buy.
    if (row.dayCount > 0 && cardDaysLeft(product) >= row.dayLimit - 1) {
        return showTips(getLang("可领取天数少于179天时可再次购买"));
    }
    SDKManager::get().buy(product);
}

}  // namespace zorvy::Products
