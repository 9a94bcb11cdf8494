#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "base/Signal.h"
#include "net/Model.h"
#include "protocol/captain.pb.h"
#include "protocol/engineer.pb.h"
#include "protocol/shop.pb.h"
#include "routes/ShopRoutes.h"
#include "tables/ExchangeTables.h"
#include "tables/ShopTables.h"

namespace zorvy {

struct DropInfo;

/// What the quantity picker sells, which decides its caps, its checks and its request.
enum class SelectType : int {
    None = 0,
    SuperExchange = 1,
    BoxExchange = 2,
    GuildShop = 3,
    ArenaShop = 4,
    CampWarShop = 5,
    CaptainExchange = 6,
    TreasureExchange = 7,
    RechargeExchange = 8,
    PrestigeShop = 11,
    GlobalArena_Mine = static_cast<int>(CostType::NuclearFuel),
    ExpeditionRes = static_cast<int>(CostType::ExpeditionMoney),
};

/// The show type of the picker for batches of a shop's goods; nothing for a shop that sells one unit at a time.
std::optional<SelectType> selectTypeOf(ShopType shop);

/// A row of an exchange of points: the super, box, captain and recharge-for-gifts exchanges.
struct PointsOffer {
    int id = 0;
    int costscore = 0;   ///< points for one unit
    int timeslimit = 0;  ///< exchanges allowed during the activity; 0 or below for no limit
    std::string name{};
    Reward goods{};

    /// From a row of the super, captain or recharge-for-gifts exchange.
    template <class Row>
    static PointsOffer of(const Row& row) {
        return {row.id, row.costscore, row.timeslimit, row.desc, {row.type, row.item, row.count}};
    }
    static PointsOffer of(const BoxExchangeTemplate& row) {
        return {row.id, row.costscore, row.timeslimit, row.name, {row.itemtype, row.itemid, row.itemcount}};
    }
};

/// A row of the treasure exchange, with the most units that the player's relics and times allow.
struct TreasureOffer {
    const TreasureExchangeTemplate* row = nullptr;
    int max = 0;
};

/// What the quantity picker is given: an exchange's row, or shop goods.
using SelectOffer = std::variant<PointsOffer, TreasureOffer, const ShopDataTemplate*>;

/// The open screen that reveals recruited commanders, which shows further recruits in place.
class RecruitReveal {
public:
    virtual void clear() = 0;
    virtual void updateInfo(const route::RecruitResult& result) = 0;
    virtual void playAudio() = 0;

protected:
    ~RecruitReveal() = default;
};

/// The state that the shop's pages share: what has been bought, and when the draws are free. ShopData fills it.
class Shop : public Model<Shop> {
public:
    static constexpr auto _SPY = route::Shop::Page::Agents;
    static constexpr auto _COMMON = route::Shop::Page::Common;
    static constexpr auto _CAPTAIN = route::Shop::Page::Captains;
    static constexpr auto _VIP = route::Shop::Page::Vip;
    /// From this player level on, the cheapest draw orders are no longer worth a red dot.
    static constexpr int _tipsLimitLevel = 60;
    static constexpr int kRecruitDiscount = 5000;
    /// The cost codes of the shops that take the cross-server arena's fuel and the expedition's currency.
    static constexpr CostType GlobalArena_Mine = CostType::NuclearFuel;
    static constexpr CostType ExpeditionRes = CostType::ExpeditionMoney;

    void init();
    static void OpenShop(route::Shop::Page page);
    /// Shows, over the shop, what that agent's dispatch may bring back.
    static void openSelectView(int agent);
    /// Buys that row of ShopDataTemplate. `event::Shop_BuySuccess` tells that it went through.
    static void sendBuyMessage(int goodsId, int count);

    int getShopItemCount(int itemId) const;
    /// Whether the bag holds an agent order that deserves the shop's red dot.
    bool holdsAgentOrder() const;
    /// The units of these goods bought within their limit's period, a day or a week.
    int getCountById(int goodsId) const;
    bool hasOnceById(int goodsId) const { return boughtOnce_.contains(goodsId); }
    /// The units that the goods' limit still allows; nothing for goods without a limit.
    std::optional<int> remainingOf(const ShopDataTemplate& goods) const;
    static DropInfo getShopItemInfo(const ShopDataTemplate& goods);

    // The rules of the quantity picker.

    /// The times that the player has made the exchange of that row.
    static int timesExchanged(SelectType type, int id);
    /// The quantity, of at least 1, that the limits of the offer allow in place of the one wanted.
    int checkBuyLimit(const SelectOffer& offer, int wanted, SelectType type) const;
    /// 0 when the arena's shop may sell that many; else a code of the text "Arena_error_" and the code.
    int handleArenaBuy(const ShopDataTemplate& goods, int count) const;
    /// Whether the camp war's shop may sell that many; if not, tells the player why.
    bool checkCampWar(const ShopDataTemplate& goods, int count) const;
    const pb::DseEngineerData& agentState() const { return agentState_; }
    const pb::DseRecruitCaptainData& recruitState() const { return recruitState_; }

    // Commander recruiting, by the id of CaptainRecruitDataTemplate (1 junior, 2 middle, 3 senior, 4 ace).

    /// Seconds until the free recruit of that id; 0 or less when the next one is free. A kind without a free recruit
    /// is never free.
    std::int64_t getLastRecuritFreeTime(int recruitId) const;
    /// The price of a discounted recruit, in 1/10000 of the full one.
    static int getCaptainRecuritSale() { return kRecruitDiscount; }
    struct RecruitDiscounts {
        bool middle = false;
        bool senior = false;
    };
    /// Whether the next paid recruit of each kind is discounted: once a day, where the VIP level grants it.
    RecruitDiscounts getCaptainRecuritCanSale() const;
    /// Whether no senior recruit has yet been paid for, once or ten at a time.
    bool getIsFirstSeniorOnce() const;
    bool getIsFirstSeniorTen() const { return !recruitState_.seniorischargeten(); }
    /// Whether a senior ten-recruit has been made today.
    bool getCaptainRecuritHasTen() const { return recruitState_.seniorten(); }

    void setShopData(const pb::ShopData& record);
    /// The record of purchases as the client knows it: the server's last one, and what was bought since.
    const pb::ShopData& shopRecord() const { return record_; }
    void setCDTime(const pb::DseEngineerData& state) { agentState_ = state; }
    void setCaptainRecuritInfo(const pb::DseRecruitCaptainData& state) { recruitState_ = state; }
    void handleBuy(const pb::DseBuy& reply);
    void handleBuyItem(const pb::DseBuyEngineerItem& reply);
    void handleData(const pb::DseEngineer& reply);

    /// An agent has come back with ships.
    Signal<const pb::DseEngineer&> agentReturned;

    /// 1 asks the common page to open at its cheaper keys; the page resets it.
    int _openType = 0;
    /// The reveal sets this when it opens, and clears it when it closes.
    RecruitReveal* _bRecuritView = nullptr;
    /// Closes the quantity picker that a purchase came from; a purchase that goes through calls it.
    std::function<void()> _buyAlertLogic;

private:
    void readRecord();
    void countPurchase(int goodsId, int count);

    pb::ShopData record_;
    std::set<int> boughtOnce_;
    std::map<int, int> boughtCounts_;
    pb::DseEngineerData agentState_;
    pb::DseRecruitCaptainData recruitState_;
};

}  // namespace zorvy
