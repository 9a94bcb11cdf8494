#pragma once

#include <string>

#include "components/frame/GuidedViewLogic.h"
#include "protocol/ship.pb.h"
#include "tables/ShipTables.h"

namespace zorvy {

/// A page about one ship: the ship lies on the left, between arrows that lead to its neighbours, and follows every
/// change of its record. The page closes if the ship is lost.
class ShipPage : public GuidedViewLogic {
protected:
    /// For an owned ship; `from` is a `ShipListSource`.
    ShipPage(std::string layout, int from, std::string sid);
    /// For a ship that is only looked at.
    ShipPage(std::string layout, pb::TankData ship);

    virtual void bindControls() = 0;
    virtual void showShip() = 0;

    bool isOwned() const { return !sid_.empty(); }
    int from() const { return from_; }
    const pb::TankData& ship() const { return ship_; }
    const TankDataTemplate& row() const { return TankDataTemplate::findOrBlank(ship_.tankid()); }

    /// Celebrates a success, or says why not. `refusals` are the texts of the codes from 1.
    static void report(int code, const char* success, std::initializer_list<const char*> refusals);

private:
    void initEventListener() final;
    void onOpen() final;
    void onRefresh() final;
    void step(int direction);

    int from_ = 0;
    std::string sid_;
    pb::TankData ship_;
};

}  // namespace zorvy
