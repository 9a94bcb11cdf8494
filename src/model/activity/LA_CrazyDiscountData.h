#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "net/Model.h"
#include "protocol/ranking.pb.h"

namespace pb {
class DseDiscountShopData;
}

namespace zorvy {

struct DiscountShopItemTemplate;

/// The crazy-discount shop's offers and ranking. It hears the server only while the shop's screen is open.
class LA_CrazyDiscountData : public Model<LA_CrazyDiscountData> {
public:
    static constexpr int MIN_RANK_SCORE = 5000;
    static constexpr int kFullPrice = 1000;

    struct Offer {
        const DiscountShopItemTemplate* goods = nullptr;  ///< never null
        bool buy = false;                                 ///< already bought
    };

    struct State {
        int disrefreshtimes = 0;   ///< free refreshes of the discount left today
        int itemrefreshtimes = 0;  ///< and of the goods
        int curscore = 0;
        int currank = 0;
        int curdiscount = kFullPrice;
        bool curcost = false;  ///< today's score cap is not reached, so the player may refresh and buy
        int discountcost = 0;  ///< diamonds for the next paid refresh of the discount
        int itemcost = 0;      ///< and of the goods
        std::vector<Offer> itemList{};
    };

    // The shop's screen calls these when it opens and closes.
    void enter();
    void exit();

    /// Nothing before the first message, and after each change of day.
    const std::optional<State>& getData() const { return state_; }
    void setData(std::optional<State> state);
    static void requestRemoteData();

    const std::vector<pb::RankPlayer>& getRankData() const { return ranking_; }
    void setRankData(std::vector<pb::RankPlayer> ranking);
    static void requestRemoteRankData();

private:
    void onDseDiscountShopData(const pb::DseDiscountShopData& data);
    void onDseRankList(const pb::DseRankList& reply);
    void onNewDay();

    std::optional<State> state_;
    std::vector<pb::RankPlayer> ranking_;
    bool entered_ = false;
    /// Unlike the message listeners, it lasts from the first opening to the end of the run.
    std::optional<Subscription> newDay_;
};

}  // namespace zorvy
