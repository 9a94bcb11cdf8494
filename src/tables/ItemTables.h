// The design tables of stackable items.
#pragma once

#include <string>

#include "tables/Reward.h"
#include "tables/Table.h"

namespace zorvy {

enum class ItemType {
    Box = 1,       ///< opened, usually with a key
    Gift = 2,      ///< gives the rewards of its gift group
    Material = 3,  ///< not used from the bag
    Usable = 4,
    ChooseOne = 5,
    CrewBox = 6,
};

/// Twins are two ids of one thing (the found and the bought box), which the bag shows as one entry.
enum class TwinRole { None = 0, Merged = 1, Shown = 2 };

struct ItemTemplate : Table<ItemTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(ItemType, type);
    COLUMN(int, quality);
    COLUMN(int, randomId);  ///< a gift group for gifts and usable items, a drop group for the others
    COLUMN(bool, canStack);
    COLUMN(int, keyId, refersTo("ItemTemplate"));  ///< 0 for a box that needs no key
    COLUMN(int, keyCount);
    COLUMN(TwinRole, luckyBoxType);
    COLUMN(int, twinLukcyBoxId, refersTo("ItemTemplate"));
    COLUMN(std::string, icon, picture());
    COLUMN(std::string, desc);
    COLUMN(bool, iskey);
    COLUMN(bool, useten);     ///< may be used several times with one press
    COLUMN(int, gamblegold);  ///< gold that each opening adds
    COLUMN(int, rank);        ///< place in the bag, ascending

    bool isBox() const { return type == ItemType::Box || type == ItemType::CrewBox; }
};

/// Pick-ups that are sold on the spot.
struct VirtualDataTemplate : Table<VirtualDataTemplate> {
    COLUMN(int, id);
    COLUMN(std::string, name);
    COLUMN(int, quality);
    COLUMN(int, type);  ///< 1 gold, 3 technology points: not reward kinds
    COLUMN(int, value);
    COLUMN(std::string, icon, picture());
    COLUMN(std::string, desc);
};

/// What recycling pays: `num` of the currency `type` for `propnum` of a surplus thing.
struct RecyleExchangeTemplate : Table<RecyleExchangeTemplate> {
    COLUMN(int, index);
    COLUMN(RewardKind, type);
    COLUMN(int, num);
    COLUMN(std::string, name);
    COLUMN(std::string, des);
    COLUMN(RewardKind, proptype);
    COLUMN(int, propid, rewardIdOf("proptype"));
    COLUMN(int, propnum);
};

}  // namespace zorvy
