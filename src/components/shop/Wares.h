// What the shops have on sale, in one form for the standing goods and the random shop's offers, and buying it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/ShopTables.h"

namespace zorvy {

struct Ware {
    int id = 0;  ///< a row of ShopDataTemplate or, when `drawn`, of RandomShopDataTemplate
    bool drawn = false;
    std::string name{};
    Reward reward{};
    CostType currency = CostType::None;
    int price = 0;
    /// The units that its limit still allows.
    std::optional<int> left{};
    /// Its limit, or what is special about it, in a few words.
    std::string note{};
    /// What the player must first reach; empty once it is open.
    std::string lock{};
    bool inBatches = false;
};

std::vector<Ware> waresOf(ShopType shop);
std::vector<Ware> randomShopWares();

std::int64_t balanceOf(CostType currency);
/// The most units that the limit and the balance allow in one purchase.
int mostAffordable(const Ware& ware);
/// If not, tells the player why.
bool checkCanBuy(const Ware& ware);
void buy(const Ware& ware, int count);

}  // namespace zorvy
