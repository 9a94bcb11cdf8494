#pragma once

#include "components/shop/ShopItem.h"
#include "tables/ShopTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A page of goods paid with prestige, the currency that the guild war pays out.
class GuildWar_Shop : public ViewBaseLogic {
public:
    explicit GuildWar_Shop(ShopType shopType = ShopType::GuildWar);

    void UpdateList();
    void updateDesc();

private:
    void initEventListener() override;
    void onOpen() override;

    ShopType shopType_;
    Ref<WareList> wares_;
};

}  // namespace zorvy
