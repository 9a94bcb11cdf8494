#pragma once

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

struct ShopDataTemplate;

/// The hub's exchange: the guild shop's goods, bought with the player's guild contribution.
class Guild_ShopView : public ViewBaseLogic {
public:
    Guild_ShopView();
    void UpdateList();
    void UpdatePoint();

protected:
    void initEventListener() override;
    void onOpen() override;
};

}  // namespace zorvy
