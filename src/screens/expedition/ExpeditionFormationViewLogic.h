#pragma once

#include "routes/ExpeditionRoutes.h"
#include "screens/expedition/ExpeditionLineUp.h"
#include "ui/toolkit/TabGroup.h"

namespace zorvy {

/// The line-up, whose ships change places by dragging. With an opponent it shows that one's fleet too, and attacks.
class ExpeditionFormationViewLogic : public ExpeditionLineUp {
public:
    explicit ExpeditionFormationViewLogic(const route::ExpeditionFormation& route);

private:
    void initEventListener() override;
    void onOpen() override;
    void Update() override;
    bool showsEnemy() const;

    void touchHandle(ExpeditionTankItem& ship, TouchPhase phase, const Touch& touch) override;
    std::optional<int> dropTarget(int from);
    void drop(ExpeditionTankItem& ship);

    void onAttackTapped();
    void confirmAttack();
    void sendAttack();

    std::optional<pb::ExpeditionEnemy> _enemyInfo;
    Ref<TabGroup> sides_;
    bool _canTouch = true;  ///< false from an attack's request until it is refused
    Vec2 lastTouch_;
    bool dragging_ = false;
};

}  // namespace zorvy
