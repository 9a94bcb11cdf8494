#pragma once

#include <optional>

#include "net/Model.h"

namespace zorvy {

/// Opens the first-recharge notice when a purchase has earned a tier.
class FirstChargeWatcher : public Model<FirstChargeWatcher> {
public:
    void init();

private:
    void onFlags();
    void openNotice();

    /// Nothing until the flags of the login have come.
    std::optional<std::ptrdiff_t> claimableTiers_;
    /// A tier has been earned and its notice is yet to open.
    bool noticeWaits_ = false;
};

}  // namespace zorvy
