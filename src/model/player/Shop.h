#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "base/Signal.h"
#include "net/Model.h"
#include "protocol/captain.pb.h"
#include "protocol/engineer.pb.h"
#include "routes/ShopRoutes.h"

namespace pb {
class DseBuy;
class ShopData;
}  // namespace pb

namespace zorvy {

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
    /// From this player level on, the cheapest draw orders are no longer worth a red dot.
    static constexpr int _tipsLimitLevel = 60;
    static constexpr int kRecruitDiscount = 5000;

    void init();
    static void OpenShop(route::Shop::Page page);
    /// Buys that row of ShopDataTemplate. `event::Shop_BuySuccess` tells that it went through.
    static void sendBuyMessage(int goodsId, int count);

    int getShopItemCount(int itemId) const;
    /// Whether the bag holds an agent order that deserves the shop's red dot.
    bool holdsAgentOrder() const;
    /// The units of these goods bought within their limit's period, a day or a week.
    int getCountById(int goodsId) const;
    bool hasOnceById(int goodsId) const { return boughtOnce_.contains(goodsId); }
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

private:
    std::set<int> boughtOnce_;
    std::map<int, int> boughtCounts_;
    pb::DseEngineerData agentState_;
    pb::DseRecruitCaptainData recruitState_;
};

}  // namespace zorvy
