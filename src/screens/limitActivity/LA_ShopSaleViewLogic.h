#pragma once

#include <string>

#include "routes/ActivityRoutes.h"
#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The shop sale: which shop's goods are cheaper while it runs, by how much, and a way into that shop.
class LA_ShopSaleViewLogic : public ViewBaseLogic {
public:
    /// The levels from which the exchange shops open.
    static constexpr int kArenaShopLevel = 15;
    static constexpr int kGuildShopLevel = 18;

    LA_ShopSaleViewLogic();

    /// "8" for a price of 80 %, "10" without a sale.
    static std::string discountFigure(int shownRatio);
    /// Opens the shop of the sale, or tells why it cannot.
    static void goToShop(int saleShopType);

private:
    void onOpen() override;

    Ref<TableViewLogic<Reward>> goods_;
};

/// Announces the orange ships of the spy shop (mode 1) or the orange commanders of the captain shop (mode 2), for
/// as long as the activity runs.
class LA_DailyOrangeViewLogic : public ViewBaseLogic {
public:
    explicit LA_DailyOrangeViewLogic(const route::LA_DailyOrange& wanted = {});

private:
    void onOpen() override;

    int mode_;
    TimerId endCheck_{};
};

/// Announces the raised drop of one ship in the spy shop.
class LA_TankDropViewLogic : public ViewBaseLogic {
public:
    LA_TankDropViewLogic();

private:
    void onOpen() override;

    TimerId endCheck_{};
};

}  // namespace zorvy
