#pragma once

#include "components/shop/ShopItem.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The hub's exchange: the guild shop's goods, bought with the player's guild contribution.
class Guild_ShopView : public ViewBaseLogic {
public:
    Guild_ShopView();
    void UpdateList();
    void UpdatePoint();

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    Ref<WareCardList> list_;
};

}  // namespace zorvy
