#pragma once

#include "components/rewards/GeneralRewardNode.h"
#include "routes/RewardRoutes.h"

namespace zorvy {

/// A page of one tab that lists, six to a row, every kind of goods that the limited shop can offer, or the loot that
/// an expedition chest can hold.
class LA_ShopAwardPanel : public ViewBaseLogic {
public:
    static constexpr int kPerRow = 6;
    static constexpr const char* kLootPreview = "expedition";

    explicit LA_ShopAwardPanel(route::ShopAward preview = {});

    /// The rewards in rows of up to six.
    std::vector<std::vector<Reward>> getAwardData() const;
    /// Lists the rewards anew.
    void Update();

private:
    void onOpen() override;
    bool isLoot() const { return preview_.showType == kLootPreview; }

    route::ShopAward preview_;
    Ref<GeneralRewardHelper> list_;
};

}  // namespace zorvy
