#pragma once

#include "routes/ShopRoutes.h"
#include "tables/DrawTables.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One agent of the agents' page, opened over the shop: the ships that its dispatch may bring back, best first, and
/// its dispatch once or, for the senior agent, ten times.
class AgentSelectViewLogic : public ViewBaseLogic {
public:
    static constexpr int kShipsARow = 5;

    explicit AgentSelectViewLogic(const route::AgentSelect& wanted);

    /// The ships of the pool of a paid dispatch of that grade, by quality from the highest, then by id.
    static std::vector<int> shipsOf(EngineerGrade grade);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    EngineerGrade grade_;
    Ref<TableViewLogic<std::vector<Reward>>> rows_;
};

}  // namespace zorvy
