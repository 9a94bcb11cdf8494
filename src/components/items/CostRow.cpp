/*
 * Pairs a price with what the bag holds of it, and writes such pairs into the places of a row. The
 * held count is read when costOf runs and kept in the Cost, so both functions have to be called
 * again once the bag has changed.
 */
#include "components/items/CostRow.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/Utils.h"
#include "engine/layout/Layout.h"
#include "model/player/BagData.h"

namespace zorvy {

namespace {
constexpr int kPlaces = 3;
}

Cost costOf(const Reward& price) {
    return {price, BagData::get().getObjCount(price)};
}

void showCosts(Node& row, const std::vector<Cost>& costs) {
    for (int index = 0; index < kPlaces; ++index) {
        Node& place = row.child(fmt::format("cost_{}", index + 1));
        place.setVisible(index < std::ssize(costs));
        if (!place.isVisible()) continue;
        const Cost& cost = costs[index];
        itemIcon(place.child("cost_icon")).UpdateInfo(cost.price, true);
        // The top bar counts the currencies.
        const bool counted = cost.price.type == RewardKind::Gold || cost.price.type == RewardKind::Diamond;
        Label& figure = place.child<Label>("txt_cost");
        // With 5 held of a price of 20, an item reads "5/20" in the bad colour, while a gold price
        // of 20 shows just its own figure.
        figure.setString(counted ? formatNum(cost.price.count) : fmt::format("{}/{}", cost.held, cost.price.count));
        figure.setColor(cost.isCovered() ? palette::text : palette::bad);
    }
    row.child("txt_free").setVisible(costs.empty());
    reflow(row);
}

}  // namespace zorvy
