#pragma once

#include <array>
#include <string>

#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

struct LimitShopTemplate;

/// One of the limited shop's three goods: its item, former and current price, and a buy button until it is bought.
class LA_ShopNode : public ViewBaseLogic {
public:
    LA_ShopNode();

    void UpdateInfo(int goodsId, bool bought);
    static const LimitShopTemplate* getShopDataByID(int goodsId);
    /// The strike line over a former price.
    static std::string strikeLine(int cost);

private:
    void onOpen() override;
    void buy();
    void showQuality(int quality);

    int price_ = 0;
    CostType costType_ = CostType::Diamond;
    int id_ = 0;
    bool bought_ = true;
    RewardKind type_ = RewardKind::None;
};

/// The limited shop: three goods at a discount, each bought once, and refreshes of which three a day are free.
class LA_ShopViewLogic : public ViewBaseLogic {
public:
    static constexpr int kSlots = 3;
    static constexpr int kFreeRefreshes = 3;

    LA_ShopViewLogic();

    void UpdateInfo();
    /// The diamonds of the k-th paid refresh, counted from 1.
    static int getFreshCashByID(int k);

private:
    void initEventListener() override;
    void onOpen() override;
    void refresh();

    std::array<Ref<LA_ShopNode>, kSlots> cells_{};
    std::string freeFormat_;
};

}  // namespace zorvy
