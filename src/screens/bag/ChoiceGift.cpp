/*
 * Looks up choice gifts by item id in a fixed table and turns an entry into the rewards to
 * display, by reading the item's drop, sorting it for some kinds and cutting it to the slots.
 */
#include "screens/bag/ChoiceGift.h"

#include <algorithm>

#include "model/player/BagData.h"
#include "tables/ItemTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

using enum ChoiceGift::Kind;

constexpr ChoiceGift kGifts[] = {
    {1063, Ships, 8},    {1165, Ships, 4},   {1186, Ships, 8},  {1129, Captains, 8}, {1166, Captains, 4},
    {1187, Captains, 8}, {1135, Medals, 15}, {1151, Growth, 2}, {1177, Growth, 2},   {1178, Cards, 2},
};

}  // namespace

std::vector<DropInfo> ChoiceGift::candidates() const {
    std::vector<Reward> rewards = dropRewards(ItemTemplate::findOrBlank(itemId).randomId);
    if (kind == Captains || kind == Medals) std::ranges::sort(rewards, {}, &Reward::id);
    if (kind == Growth) std::ranges::sort(rewards, {}, &Reward::type);  // the ship, then the commander
    // Cut after sorting, so the highest keys go: of 17 medals for 15 slots, the two with the
    // largest ids are dropped.
    if (std::ssize(rewards) > slots) rewards.resize(slots);

    std::vector<DropInfo> described;
    std::ranges::transform(rewards, std::back_inserter(described), BagData::getDropInfo);
    return described;
}

const ChoiceGift* findChoiceGift(int itemId) {
    // The first match counts, so an id should stand in the table once.
    const ChoiceGift* gift = std::ranges::find(kGifts, itemId, &ChoiceGift::itemId);
    return gift == std::end(kGifts) ? nullptr : gift;
}

}  // namespace zorvy
