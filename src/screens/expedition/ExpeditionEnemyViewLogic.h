#pragma once

#include "screens/expedition/ExpeditionStep.h"

namespace pb {
class ExpeditionEnemy;
}

namespace zorvy {

/// The choice among a stage's easy, normal and hard opponent. It stays open below the line-up.
class ExpeditionEnemyViewLogic : public ExpeditionStep {
public:
    ExpeditionEnemyViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void showOpponent(const pb::ExpeditionEnemy& enemy, const std::string& column);
};

}  // namespace zorvy
