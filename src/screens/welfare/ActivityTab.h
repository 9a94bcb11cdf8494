#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace pb {
class DseActivityData;
}

namespace zorvy {

class TableViewLogicBase;

/// Base of the welfare centre's tabs, which close when the centre shows another.
class ActivityTab : public ViewBaseLogic {
protected:
    explicit ActivityTab(std::string layout);

    /// A derived class calls it too.
    void initEventListener() override;
    /// Shows the present state.
    virtual void Update() {}
    /// Has `Update` run on each of these events.
    template <class... Events>
    void updateOn() {
        (registerEventListener<Events>([this] { Update(); }), ...);
    }
    /// Has it run on a successful claim of that activity.
    void updateOnClaim(int actID);
};

const pb::DseActivityData& welfareFlags();
/// Scrolls down until that row, counted from 1, is in full view. It never scrolls back.
void revealRow(TableViewLogicBase& list, int row);
/// Opens the details of a ship that the player need not own.
void showShipKind(int shipId);

}  // namespace zorvy
