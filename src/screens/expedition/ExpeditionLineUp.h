#pragma once

#include <optional>
#include <vector>

#include "model/modes/ExpeditionData.h"
#include "screens/expedition/ExpeditionStep.h"
#include "screens/expedition/ExpeditionTankItem.h"

namespace zorvy {

/// A page that shows a fleet on its ten positions, which count from 0. It asks for the player's own as it opens.
class ExpeditionLineUp : public ExpeditionStep {
public:
    void onESCClicked() override { dismiss(); }

protected:
    ExpeditionLineUp();

    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void leaveForNewDay() override;

    /// As the close button does.
    void dismiss();
    virtual void Update() = 0;
    virtual void touchHandle(ExpeditionTankItem& ship, TouchPhase phase, const Touch& touch) = 0;

    void showFleet(const ExpeditionData::Formation& fleet, bool isEnemy);
    Vec2 getPos(int position);
    /// The positions that the player's level has opened.
    static int posNum();

    std::vector<Ref<ExpeditionTankItem>> _tankList;  ///< by position
};

}  // namespace zorvy
