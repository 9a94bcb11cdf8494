#pragma once

#include <string>
#include <utility>
#include <vector>

#include "net/Model.h"
#include "protocol/PacketType.h"

namespace zorvy {

struct RandomShopDataTemplate;

/// The expedition's shop, whose offers the server draws. Its screen redraws on `event::RandomShop_Refresh`.
class RandomShopData : public Model<RandomShopData> {
public:
    static constexpr int RANDOM_SHOP_EXPEDITION = 1;

    struct Offer {
        int itemid = 0;  ///< a row of RandomShopDataTemplate
        int buycount = 0;
    };

    void init();
    /// Asks for the offers and the free refreshes.
    void sendRequestList();
    /// The refresh button: it may first ask the player, or offer a recharge.
    void canRefresh();

    const std::vector<Offer>& getItemList() const { return offers_; }
    /// Counted from 0; null beyond the list.
    const Offer* getItemByIndex(std::size_t index) const { return index < offers_.size() ? &offers_[index] : nullptr; }
    static const RandomShopDataTemplate* getItemInfoByItemId(int itemid);

    int getOwnFreeCount() const { return freeRefreshes_; }
    /// The most free refreshes that the player may hold.
    int getFreeCountByVip() const;
    /// The server's countdown to the next free refresh.
    int getServerTime() const { return countdown_; }
    /// The seconds between two free refreshes.
    int getTempTime() const;

    /// Remembers the name of the goods about to be bought, for the text of the success.
    void setNameTmp(std::string name = "") { pendingName_ = std::move(name); }
    const std::string& getNameTmp() const { return pendingName_; }

private:
    bool hasUnsoldSpecial() const;
    void refresh();
    void onDseRandomShopItemList(const pb::DseRandomShopItemList& list);
    void onDseRandomShopReqRefresh(const pb::DseRandomShopReqRefresh& reply);
    void onDseRandomShopReqRefreshCount(const pb::DseRandomShopReqRefreshCount& reply);
    void onDseRandomShopReqBuyItem(const pb::DseRandomShopReqBuyItem& reply);

    std::vector<Offer> offers_;
    int freeRefreshes_ = 0;
    int countdown_ = 0;
    std::string pendingName_;
    bool refreshAsked_ = false;
};

}  // namespace zorvy
