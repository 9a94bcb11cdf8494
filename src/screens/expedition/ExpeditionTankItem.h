#pragma once

#include "protocol/expedition.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/PropgressBarForHP.h"

namespace zorvy {

/// A ship of the line-up, with its name and hit points. Positions count from 0.
class ExpeditionTankItem : public ViewBaseLogic {
public:
    ExpeditionTankItem();

    /// An entry without a ship shows nothing and takes no touches. An opponent's hit points are not shown.
    void Update(const pb::ExpeditionFormation& entry, bool isEnemy);
    /// Takes the size of the ships in that position's row.
    void updatePos(int position);
    /// Lights the ship up, and lets its bar grow by that share of its hit points.
    void select(float gainedShare);
    void deselect();

    const pb::ExpeditionFormation& getEntry() const { return entry_; }
    Node& getTouchPanel() { return node("Panel_1"); }

private:
    void onOpen() override;
    void showShip(bool isEnemy);
    void showWrecked(bool wrecked);
    float hpShare() const;

    pb::ExpeditionFormation entry_;
    PropgressBarForHP bar_;
};

}  // namespace zorvy
