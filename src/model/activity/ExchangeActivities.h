#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "net/Model.h"
#include "protocol/activity_exchange.pb.h"
#include "tables/ShopTables.h"

namespace zorvy {

/// The state of the limited activities that sell goods: four exchanges of points, the limited shop and the shop sale.
class ExchangeActivities : public Model<ExchangeActivities> {
public:
    struct Exchange {
        int score = 0;
        std::map<int, int> times;  ///< by row of the exchange's table

        int timesOf(int id) const;
    };

    static constexpr int kFullPrice = 10000;

    void init();

    int GetExchangeTimesByID(int id) const { return _superExhangeData.timesOf(id); }
    int GetCaptainExchangeTimesByID(int id) const { return _captainExhangeData.timesOf(id); }
    int getBoxExchangeTimes(int id) const { return _boxExchangeData.timesOf(id); }
    int GetRechargeExchangeTimesByID(int id) const { return _limitChargeGiftScoreCaptain.timesOf(id); }
    /// Asks for the points of recharge for gifts.
    static void requestBaseScoreData();

    /// Reads the sale's goods and factors from its open switch.
    void saveShopSaleData();
    /// Whether a running sale covers these goods.
    bool checkShopSale(ShopType shop, int goodsId) const;
    /// What one unit costs now, sale or not.
    int priceOf(const ShopDataTemplate& goods) const;
    /// The goods of the sale, by id.
    std::vector<const ShopDataTemplate*> getShopSaleData() const;

    Exchange _superExhangeData;
    Exchange _captainExhangeData;
    Exchange _boxExchangeData;
    Exchange _limitChargeGiftScoreCaptain;
    std::optional<pb::DseLimitShopData> _LimitShopData;

    ShopType _shopSaleType = ShopType::None;
    // Both in 1/10000 of the full price: what is charged, and what the player is told.
    int _shopSale = kFullPrice;
    int _shopSaleShow = kFullPrice;
    /// The ids of the goods on sale, of the shop's table.
    std::set<int> _shopSaleData;

    /// Closes the quantity picker that an exchange has opened. It may be called when that has closed already.
    std::function<void()> _buyViewLogic;

private:
    void onExchanged();
};

}  // namespace zorvy
