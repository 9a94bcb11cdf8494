#pragma once

// Events about the bag, the shops, card draws and supplies.

#include <string>

namespace pb {
class DseSupplyData;
}  // namespace pb

namespace zorvy::event {

struct Bag_Close {};
struct Shop_Close {};

struct Shop_BuySuccess {
    int id = 0;  ///< The row bought.
};

struct ShopDataPkg_Update {};
struct BagRefresh {};

struct BagListRefresh {
    bool keepOffset = false;
};

struct ShopNewView {};

struct SupplyData {
    const pb::DseSupplyData* reply = nullptr;  ///< Null after a return from the background.
};

struct FlashCard_Enter {};
struct FlashCard_Exit {};
struct FlashCard_View_Show_End {};
struct FlashCard_Show_Card_Start {};

struct FlashCard_Show_Card {
    std::string frameEvent{};
};

struct Shop_List_Refresh {};
struct Bag_UseSuccess {};
struct Shop_Update_Buy {};
struct CloseTankBox {};

struct GoldSupplyNormal {
    int type = 1;  ///< 1 for the ordinary supply, else the strengthened one.
};

struct OilSupplyNormal {
    int count = 1;
};

struct GoldSupplyMutipleUpdate {};
struct GoldSupplyItemMotion {};
struct RandomShop_Refresh {};
struct RandomShop_Refresh_Time {};

}  // namespace zorvy::event
