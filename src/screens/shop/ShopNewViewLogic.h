#pragma once

#include "components/shop/ShopItem.h"
#include "routes/ShopRoutes.h"

namespace zorvy {

/// The shops that take a game mode's currency: those of the arena, the guild war, the camp war and the expedition.
class ShopNewViewLogic : public ViewBaseLogic {
public:
    explicit ShopNewViewLogic(const route::CurrencyShop& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    bool showTab(int tab);
    void showRefreshes();

    int tab_;
    Ref<WareList> wares_;
};

}  // namespace zorvy
