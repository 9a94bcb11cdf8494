#pragma once

#include "base/Run.h"
#include "screens/shop/VipViewLogic.h"

namespace zorvy {

/// Opens the recharge and VIP page, and keeps it from piling up on itself.
class VipManager : public Service<VipManager> {
public:
    /// `level` is the one whose privileges are shown; 0 for the player's own.
    void OpenView(VipViewLogic::Page page, int level = 0);

private:
    Weak<VipViewLogic> view_;
};

}  // namespace zorvy
