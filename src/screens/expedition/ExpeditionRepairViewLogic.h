#pragma once

#include "screens/expedition/ExpeditionLineUp.h"

namespace zorvy {

/// The line-up as the choice of the ships that a healing or a repairing bonus goes to.
class ExpeditionRepairViewLogic : public ExpeditionLineUp {
public:
    explicit ExpeditionRepairViewLogic(int buffId);

private:
    void onOpen() override;
    void Update() override;
    void touchHandle(ExpeditionTankItem& ship, TouchPhase phase, const Touch& touch) override;

    /// Why the ship cannot be picked; empty if it can.
    std::string refusalOf(const pb::ExpeditionFormation& ship) const;
    void refreshBuffEffect();
    void confirm();
    void buy();

    const int _buffId;
    const bool heals_;
    const int mostShips_;
    std::vector<std::string> _selectedTankList;
};

}  // namespace zorvy
