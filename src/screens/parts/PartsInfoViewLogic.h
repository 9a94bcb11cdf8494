#pragma once

#include <string>

#include "components/frame/GuidedViewLogic.h"
#include "components/items/CostRow.h"
#include "protocol/parts.pb.h"
#include "routes/FleetRoutes.h"

namespace zorvy {

/// One owned part, with a tab each for what it is, its level, its remould level and its advance into red.
class PartsInfoViewLogic : public GuidedViewLogic {
public:
    explicit PartsInfoViewLogic(const route::PartsInfo& wanted);

private:
    /// The first three are numbered like the route's.
    enum class Tab { Info, Upgrade, Remould, Advance };

    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;
    std::vector<Target> guideTargets() override;

    void showInfo();
    void showUpgrade();
    void showRemould();
    void showAdvance();
    /// Nothing at the limit that the player's level sets.
    std::optional<int> upgradePrice() const;
    std::vector<Cost> advanceCosts() const;

    void step(int direction);
    void change();
    void upgrade(bool all);
    void remould();
    void advance();

    int from_;
    Tab tab_;
    std::string sid_;
    pb::PartsData part_;
};

}  // namespace zorvy
